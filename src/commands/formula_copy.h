// Copying a line of the proof list: the line's formula goes to the clipboard in the textbook
// glyphs, which any other program shows as logic and which glyph input turns back into exactly
// the same letters. The classic display could not be pasted back: its "V" and "v" are letters.
#pragma once

namespace tessaro {

struct TessaroState;

// Copy on the formula list 1000: the selected row's formula, from the sheet; no row, no copy.
void copyFormulaListRow(TessaroState& state);

}  // namespace tessaro
