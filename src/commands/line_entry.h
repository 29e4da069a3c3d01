// The "Enter" button: the typed line is checked and either extends the proof or is refused.
#pragma once

namespace tessaro {

struct TessaroState;

// Stores the entry fields as row lineCount, checks it (with the statement treatment of line 0)
// and admits it (lists, message, comment, collect buttons, lineCount + 1) or refuses it
// ("FEHLER:", message, row emptied). A full sheet or a field without an integer refuses the
// Enter before anything is stored.
void enterLine(TessaroState& state);

}  // namespace tessaro
