// The jokes of game mode: one table of comments per rule, walked through by a counter per rule.
#pragma once

#include <string>

#include "proof/comment_counters.h"

namespace tessaro {

struct TessaroState;

// The comment a correct line with this rule earns now, moving the rule's counter on;
// nullptr for a rule without comment ("Anz", "Beh", anything unknown).
const std::string* takeSuccessComment(CommentCounters& counters, const std::string& rule);

// Shows the comment for the admitted line (row lineCount) in 1019; leaves it for no comment.
void showSuccessComment(TessaroState& state);

}  // namespace tessaro
