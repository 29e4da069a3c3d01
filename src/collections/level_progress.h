// The points of the game: which formulas the current level asks for and how far it is done.
#pragma once

#include "collections/game_state.h"
#include "formula/notation.h"

namespace tessaro {

void loadLevelFormulas(GameState& game);  // the formulas of currentLevel, in table order
int levelPercent(const GameState& game);  // points x 130 / (n(n+1)/2), truncated; 100 is done
int levelFormulaIndex(const GameState& game, const FormulaText& formula);  // -1: not asked for
void addLevelPoints(GameState& game, int points);  // to currentLevel; saturates, never wraps

}  // namespace tessaro
