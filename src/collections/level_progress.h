// The arithmetic of the game: which formulas the current level asks for, the points they earn,
// how far a level is done, and the moves from level to level.
#pragma once

#include <span>

#include "collections/game_state.h"
#include "formula/notation.h"

namespace tessaro {

// Points
void loadLevelFormulas(GameState& game);  // the formulas of currentLevel, in table order
int levelFormulaIndex(const GameState& game, const FormulaText& formula);  // -1: not asked for

// A collected formula asked for at index i earns i + bonus for currentLevel, whichever level
// that is, once per collection, saturating at INT_MAX; false when it is not asked for.
bool creditFormula(GameState& game, const FormulaText& formula, int bonus);

// How far the current level is done
int levelPercent(const GameState& game);  // points x 130 / (n(n+1)/2), truncated; 100 is done
bool levelDone(const GameState& game);    // 100 per cent or more
int shownPercent(const GameState& game);  // levelPercent, but never above 100

// Moving between levels
void enterHighestLevel(GameState& game);      // the game view opens at the highest level reached
bool goUpLevel(GameState& game);              // ">>": false at the last level; raises highestLevel
bool goDownLevel(GameState& game);            // "<<": false at level 1
bool offersNextLevel(const GameState& game);  // ">>" leads on: below the highest level reached
                                              // or done, and never past the last
bool offersPreviousLevel(const GameState& game);  // "<<" leads back: above level 1

// A loaded list file: the points of levels 1 to H, H = points.size() from 1 to MaxLevel,
// become the progress; H is the highest level, the levels above keep their points, and no
// formula is open until the level view is rebuilt.
void restoreProgress(GameState& game, std::span<const int> points);

}  // namespace tessaro
