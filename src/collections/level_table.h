// The eight levels of the game: name, title and the formulas to prove, in table order.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "collections/game_state.h"

namespace tessaro {

struct Level {
    std::string name;                            // shown beside the level number
    std::string title;                           // awarded once every formula is collected
    std::span<const std::string_view> formulas;  // internal notation; the index decides the points
};

using LevelTable = std::array<Level, MaxLevel>;

const LevelTable& levelTable();   // index 0 holds level 1
const Level& levelOf(int level);  // level 1 to MaxLevel

}  // namespace tessaro
