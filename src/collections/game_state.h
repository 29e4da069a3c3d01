// The progress of the game: levels, their formulas and the points earned.
#pragma once

#include <array>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MaxLevel = 8;
inline constexpr int MaxLevelFormulas = 20;

struct GameState {
    int currentLevel = 1;                                        // 1 to MaxLevel
    int highestLevel = 1;                                        // 1 to MaxLevel
    std::array<FormulaText, MaxLevelFormulas> levelFormulas{};   // of currentLevel, once loaded
    int levelFormulaCount = 8;                                   // size of level 1 at start
    std::array<int, MaxLevel + 1> levelPoints{};                 // indexed by level; [0] unused
};

}  // namespace tessaro
