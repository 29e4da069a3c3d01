#include "commands/window_questions.h"

#include "commands/command_texts.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"

namespace tessaro {

bool hasUnsavedWork(const TessaroState& state) {
    // The work on an exercise sheet stays on the sheet shelf whatever happens to the window.
    return (!state.exercise && state.proofUnsaved && state.sheet.lineCount > 0) ||
           state.collectionsUnsaved;
}

std::optional<YesNoQuestion> closingQuestion(const TessaroState& state) {
    if (!hasUnsavedWork(state)) return std::nullopt;
    return YesNoQuestion{windows1252ToUtf16(command_texts::UnsavedWorkQuestion), false};
}

YesNoQuestion recoveryQuestion() {
    return YesNoQuestion{windows1252ToUtf16(command_texts::RecoveryQuestion), true};
}

}  // namespace tessaro
