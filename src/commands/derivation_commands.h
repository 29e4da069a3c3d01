// The buttons "Ableitung speichern" (1013) and "Ableitung laden" (1014).
#pragma once

#include "files/derivation_file.h"
#include "proof/replay.h"

namespace tessaro {

struct TessaroState;

void saveDerivation(TessaroState& state);  // ask for a path, write the sheet
// Asks for a path; the rows of a file read in full replace the proof, entered one by one
// through the line check. A refused row waits in the entry fields, the rows behind it are not
// taken, and a notice says so.
void loadDerivation(TessaroState& state);

// The rows replace the proof, entered one by one through the line check as the window checks
// them; a refused row waits in the entry fields with its message, the rows behind it are not
// taken.
ReplayOutcome showRows(TessaroState& state, const DerivationRows& rows);

}  // namespace tessaro
