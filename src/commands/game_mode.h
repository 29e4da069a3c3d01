// Game mode: the level view below the settings, the level buttons and the credit for collecting.
// The game state decides (collections/level_progress.h, collections/open_formulas.h); these
// commands show what it says.
#pragma once

#include "formula/notation.h"

namespace tessaro {

struct TessaroState;

// Window start and the game view
void initLevelList(TessaroState& state);     // the hidden level list gets its first rows
void refreshLevelView(TessaroState& state);  // level list, hint or title, percentage, name
void showGameView(TessaroState& state);      // at the highest level reached, game captions
void hideGameView(TessaroState& state);      // every game control hidden, ordinary captions
void showLoadedGame(TessaroState& state);    // after a list file is loaded: no formula listed,
                                             // and in game mode the view at the highest level

// Points
void creditLevelFormula(TessaroState& state, const FormulaText& formula, int bonus);

// Event handlers
void toggleGameMode(TessaroState& state);     // check box "Spielmodus"
void nextLevel(TessaroState& state);          // ">>"; never beyond the last level
void previousLevel(TessaroState& state);      // "<<"; never below level 1
void startLevelFormula(TessaroState& state);  // the chosen level formula as statement line

}  // namespace tessaro
