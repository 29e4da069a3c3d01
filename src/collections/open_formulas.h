// Which formulas of the current level are still to prove: the rows of the level list.
//
// A level formula counts as proven when a collected statement, as the window shows it, begins
// with the formula as shown, letters compared without regard to case. This is how the level
// list has always matched, and it stays so that a hand-made list file (whose entries nobody
// checks) gives the same level list as before. For well-formed statements it is plain equality.
#pragma once

#include "collections/formula_collection.h"
#include "collections/game_state.h"

namespace tessaro {

// The formulas of the loaded level, in table order, that neither collection holds.
void listOpenFormulas(GameState& game, const FormulaCollection& schemas,
                      const FormulaCollection& theorems);

// Strikes off the first open formula that begins, as shown, with the proven statement. Returns
// the row it stood in, or -1 when none does; an empty statement strikes off nothing.
int strikeOpenFormula(GameState& game, const FormulaText& proven);

}  // namespace tessaro
