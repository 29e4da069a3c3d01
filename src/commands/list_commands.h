// The buttons "Schema- / Theoremliste speichern" (1022) and "... laden" (1017).
#pragma once

#include "collections/formula_collection.h"
#include "collections/game_state.h"
#include "files/list_file.h"

namespace tessaro {

struct TessaroState;

void saveCollections(TessaroState& state);  // written beside, then renamed over the target
void loadCollections(TessaroState& state);  // a faulty file changes nothing and is reported

// What the list file holds of these collections and this game: the entries in use, the
// highest level and the points of levels 1 to it.
ListFileContent listFileContent(const FormulaCollection& schemas, const FormulaCollection& theorems,
                                const GameState& game);

}  // namespace tessaro
