// The preview line 1018 shows the formula field 1002 with its logic glyphs as it is typed.
#pragma once

namespace tessaro {

struct TessaroState;

// Runs on every change of field 1002; checks, stores and reports nothing.
void updateFormulaPreview(TessaroState& state);

}  // namespace tessaro
