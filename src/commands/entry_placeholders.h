// What the empty entry fields show greyed, a first hint of what to type: before line 0 the
// statement's performator, an example and "Beh", afterwards the performators of later lines
// and an example rule. They follow the line under entry and the display glyphs; the fields'
// texts never change for them.
#pragma once

namespace tessaro {

struct TessaroState;

void showEntryPlaceholders(TessaroState& state);

}  // namespace tessaro
