// The progress of the game: levels, their formulas, the points earned and the formulas of the
// current level still to prove.
#pragma once

#include <array>
#include <vector>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MaxLevel = 8;
inline constexpr int MaxLevelFormulas = 20;

struct GameState {
    int currentLevel = 1;                                       // 1 to MaxLevel
    int highestLevel = 1;                                       // 1 to MaxLevel
    std::array<FormulaText, MaxLevelFormulas> levelFormulas{};  // of currentLevel, once loaded
    int levelFormulaCount = 8;                                  // size of level 1 at start
    std::array<int, MaxLevel + 1> levelPoints{};                // indexed by level; [0] unused

    // The level list: the formulas of currentLevel still to prove, in table order. Worked out
    // afresh whenever the level view is rebuilt, one struck off per collected level formula,
    // none after a list file is loaded. Before the first level is loaded it holds the eight
    // unfilled, empty slots of level 1.
    std::vector<FormulaText> openFormulas = std::vector<FormulaText>(8);
    bool operator==(const GameState&) const = default;
};

}  // namespace tessaro
