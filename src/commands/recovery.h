// The recovery file: the work of a running window, written after every command that changed
// it, so that a run that ends without the window being closed (a crash, a power cut, a kill)
// loses nothing.
//
// Each running window keeps its own file in the user's state folder, named with its process
// id ("sitzung-4711.txt"); a normal end removes it. A file whose writer no longer runs was
// therefore left by a run that did not end normally, and two windows at once never share one.
//
// The file, Windows-1252, each line ended by CR LF:
//   "Tessaro-Sitzung 1" (the version)
//   proof unsaved, collections unsaved, game mode (each 0 or 1), current level, and whether
//   the schema and the theorem collect button are shown (0 or 1), separated by blanks
//   the texts of the fields 1001, 1002, 1003, 1004, 1008, 1009 and 1039, one per line
//   the byte count of the derivation file, then the derivation file as "Ableitung speichern"
//   writes it
//   the byte count of the list file, then the list file as "... speichern" writes it
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

struct TessaroState;

struct RecoveryFile {
    std::filesystem::path path;  // empty: no file is kept (tests, a front end without files)
    std::string written;         // the bytes it holds
    bool failureReported = false;
};

// $XDG_STATE_HOME/tessaro, or ~/.local/state/tessaro; empty when neither can be told.
std::filesystem::path recoveryFolder();

// The newest recovery file in the folder whose writer no longer runs.
std::optional<std::filesystem::path> leftoverRecoveryFile(const std::filesystem::path& folder);

// The file's bytes for this state, and the state from them: the lines are entered again
// through the line check, up to a line it refuses, which then waits in the fields. False
// when the bytes are no whole recovery file; the state is then untouched. The restored state
// is the start of the undo history.
std::string recoveryText(const TessaroState& state);
bool restoreRecoveryText(TessaroState& state, std::string_view bytes);

// This window's file in the folder (created when missing); written from the next change on.
void startRecoveryFile(TessaroState& state, const std::filesystem::path& folder);
// After every command: written when the work differs from what the file holds. The first
// failure of a run is a notice.
void keepRecoveryFile(TessaroState& state);
// The run ends normally: the file is removed.
void endRecoveryFile(TessaroState& state);

// The leftover's work into the state and into this window's file; the leftover is removed
// either way. False, with a notice, when it cannot be read or restored.
bool restoreRecoveryFile(TessaroState& state, const std::filesystem::path& leftover);
// The answer "Nein": the leftover is removed.
void discardRecoveryFile(const std::filesystem::path& leftover);

}  // namespace tessaro
