// The questions the window asks with "Ja" and "Nein", and when: the work a student would lose
// by closing, and the work a run left that did not end normally. Every front end that can ask
// them asks them as they stand here.
#pragma once

#include <optional>
#include <string>

#include "window/file_dialogs.h"

namespace tessaro {

struct TessaroState;

inline const std::u16string YesCaption = u"Ja";
inline const std::u16string NoCaption = u"Nein";

// Lines of free work entered or deleted since the proof was saved or loaded, or collections or
// a game changed since they were: closing would lose them.
bool hasUnsavedWork(const TessaroState& state);

// Before the window closes: "Ja" closes all the same. Nothing to ask without unsaved work.
std::optional<YesNoQuestion> closingQuestion(const TessaroState& state);

// At start-up, when a run left its recovery file: "Ja" restores the work.
YesNoQuestion recoveryQuestion();

}  // namespace tessaro
