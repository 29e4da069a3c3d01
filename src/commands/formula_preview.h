// The two formula fields as they are typed: logic glyphs typed or pasted into the formula field
// 1002 or the concrete-formula field 1039 become letters at once, and the preview line 1018
// shows the formula field with the display glyphs.
#pragma once

namespace tessaro {

struct TessaroState;

// Runs on every change of field 1002; checks, stores and reports nothing.
void updateFormulaPreview(TessaroState& state);

// Runs on every change of field 1039.
void watchConcreteFormulaField(TessaroState& state);

}  // namespace tessaro
