// "Zeile löschen": one line leaves the proof and the lines behind it are checked again.
#pragma once

namespace tessaro {

struct TessaroState;

// Deletes the line selected in the formula list 1000 (never line 0), renumbers the citations
// behind it and re-checks lines 1 onwards (strictly while strict checking is on, as Enter
// checks) up to the first that fails; that line, or the empty row under entry, goes into the
// entry fields, and every line behind it is gone.
void deleteLine(TessaroState& state);

}  // namespace tessaro
