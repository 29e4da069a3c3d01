// Which success comment each rule shows next; counts for the whole run of the program.
#pragma once

#include <array>

namespace tessaro {

inline constexpr int CommentedRules = 18;

struct CommentCounters {
    std::array<int, CommentedRules> next{};  // one per rule table, all 0 at start
};

}  // namespace tessaro
