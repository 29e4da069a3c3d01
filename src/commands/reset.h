// "Reset": the proof is discarded and the proof area looks as it did at start.
#pragma once

namespace tessaro {

struct TessaroState;

// Empties the sheet, the proof lists, the entry fields, message, preview, comment and kind
// headings; hides "FEHLER:" and the collect buttons; ends a running instantiation without
// preparing a line. Collections, game and the comment counters are left alone. Inside a task of
// an exercise sheet the task's starting lines are entered again.
void resetProof(TessaroState& state);

}  // namespace tessaro
