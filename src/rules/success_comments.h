// The jokes of game mode: one table of comments per rule, walked through by a counter per rule.
#pragma once

#include <string>
#include <string_view>

#include "rules/comment_counters.h"

namespace tessaro {

// The comment a correct line with this rule earns now, moving the rule's counter on;
// nullptr for a rule without comment ("Anz", "Beh", anything unknown).
const std::string* takeSuccessComment(CommentCounters& counters, const std::string& rule);

std::string_view commentTableRule(int table);  // the rule a comment table is written for

}  // namespace tessaro
