// The desktop's recovery files: each running window keeps its session file in the user's state
// folder, named with its process id ("sitzung-4711.txt"); a normal end removes it. A file whose
// writer no longer runs was therefore left by a run that did not end normally, and two windows
// at once never share one.
#pragma once

#include <filesystem>
#include <optional>

#include "commands/recovery.h"

namespace tessaro {

struct TessaroState;

// $XDG_STATE_HOME/tessaro, or ~/.local/state/tessaro; empty when neither can be told.
std::filesystem::path recoveryFolder();

// This process's file in the folder; empty when the folder is.
std::filesystem::path recoveryFileOfThisRun(const std::filesystem::path& folder);

// The newest recovery file in the folder whose writer no longer runs.
std::optional<std::filesystem::path> leftoverRecoveryFile(const std::filesystem::path& folder);

// The leftover's work into the state and into this window's file. A leftover that cannot be
// read, or is no whole session file, is a notice and is removed. One that gives back only some
// of its lines is kept aside, under a name no later start offers, and a notice names it; one
// that gives back everything is removed.
Restoration restoreRecoveryFile(TessaroState& state, const std::filesystem::path& leftover);
// The answer "Nein": the leftover is removed.
void discardRecoveryFile(const std::filesystem::path& leftover);

}  // namespace tessaro
