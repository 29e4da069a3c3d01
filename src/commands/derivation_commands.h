// The buttons "Ableitung speichern" (1013) and "Ableitung laden" (1014).
#pragma once

namespace tessaro {

struct TessaroState;

void saveDerivation(TessaroState& state);  // ask for a path, write the sheet
void loadDerivation(TessaroState& state);  // ask for a path; a file read in full replaces the proof

}  // namespace tessaro
