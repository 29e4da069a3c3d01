// The schema and theorem collections: collecting a proven statement, taking a collected one
// back into the entry fields, and the two list boxes that show them.
#pragma once

#include "collections/formula_collection.h"

namespace tessaro {

struct TessaroState;

// Collecting
void collectStatement(TessaroState& state, CollectionKind kind);  // line 0's statement
void collectIntoSchemaCollection(TessaroState& state);            // button 1028: schemas, bonus 5
void collectIntoTheoremCollection(TessaroState& state);           // button 1029: theorems, bonus 1

// Taking a collected statement as a ready line
void takeTheorem(TessaroState& state);  // "Da", theorem, "Anz"
void takeSchema(TessaroState& state);   // "Also", schema, "ZR1"; instantiated in a concrete proof

// The list boxes 1023 and 1024, rebuilt from the collections
void showCollections(TessaroState& state);

}  // namespace tessaro
