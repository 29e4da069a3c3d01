// Recovery: the work of a running window kept as a session file (files/session_file.h),
// written after every command that changed it, and the work given back from such a file after
// a run that did not end normally. Where the file lives is the front end's affair: the desktop
// keeps one per running window in the user's state folder, the page keeps the bytes in the
// browser's storage.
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

// What a restore gave back.
struct Restoration {
    struct RefusedRow {
        int row = 0;    // the row of the sheet the line would have become
        int later = 0;  // how many lines of the session followed it
    };
    bool read = false;                  // the bytes were a whole session file
    std::optional<RefusedRow> refused;  // a line the check refused: not every line came back

    bool whole() const { return read && !refused; }
};

// The session file's bytes for this state.
std::string recoveryText(const TessaroState& state);

// The state from a session file's bytes. Settings stay as the window has them; the collections
// and the game come back first, and then the lines are entered again through the line check,
// as strictly as the window checks, up to a line it refuses, which then waits in the fields.
// Bytes that are no whole session file leave the state untouched. The restored state is the
// start of the undo history.
Restoration restoreRecoveryText(TessaroState& state, std::string_view bytes);

// This window's file (its folder created when missing); written from the next change on.
void startRecoveryFile(TessaroState& state, const std::filesystem::path& file);
// After every command: written when the work differs from what the file holds. The first
// failure of a run is a notice.
void keepRecoveryFile(TessaroState& state);
// The run ends normally: the file is removed.
void endRecoveryFile(TessaroState& state);

}  // namespace tessaro
