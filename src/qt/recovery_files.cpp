#include "qt/recovery_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "commands/command_texts.h"
#include "commands/tessaro_state.h"
#include "files/text_file.h"
#include "formula/notation.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FilePrefix = "sitzung-";
constexpr std::string_view FileSuffix = ".txt";
// A leftover that did not come back in full: its name holds no process id, so no start offers
// it again.
constexpr std::string_view AsideSuffix = "-beiseite";

// The process id in a recovery file's name; 0 for any other name.
int writerOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(FilePrefix) || !name.ends_with(FileSuffix)) return 0;
    const std::string_view digits = std::string_view(name).substr(
        FilePrefix.size(), name.size() - FilePrefix.size() - FileSuffix.size());
    int id = 0;
    return parseNumberText(digits, id) && id > 0 ? id : 0;
}

// A file with this process's own id was left by an earlier run that had the same id.
bool stillRuns(int writer) {
    if (writer == getpid()) return false;
    return kill(writer, 0) == 0 || errno == EPERM;
}

// The leftover under a name of its own beside it; where it cannot be renamed, it stays as it is.
fs::path keepAside(const fs::path& leftover) {
    const std::string stem = leftover.stem().string() + std::string(AsideSuffix);
    for (int n = 1; n < 100; ++n) {
        const fs::path aside =
            leftover.parent_path() /
            (stem + (n > 1 ? "-" + std::to_string(n) : "") + leftover.extension().string());
        std::error_code error;
        if (fs::exists(aside, error) || error) continue;
        fs::rename(leftover, aside, error);
        return error ? leftover : aside;
    }
    return leftover;
}

}  // namespace

fs::path recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && fs::path(state).is_absolute()) return fs::path(state) / "tessaro";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "state" / "tessaro";
    return {};
}

fs::path recoveryFileOfThisRun(const fs::path& folder) {
    if (folder.empty()) return {};
    return folder / (std::string(FilePrefix) + std::to_string(getpid()) + std::string(FileSuffix));
}

std::optional<fs::path> leftoverRecoveryFile(const fs::path& folder) {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const int writer = writerOf(entry->path());
        if (writer == 0 || stillRuns(writer) || !entry->is_regular_file(error)) continue;
        const fs::file_time_type time = entry->last_write_time(error);
        if (error) continue;
        if (!newest || time > newestTime) {
            newest = entry->path();
            newestTime = time;
        }
    }
    return newest;
}

Restoration restoreRecoveryFile(TessaroState& state, const fs::path& leftover) {
    const FileReading<std::string> reading = readWholeFile(leftover);
    const Restoration restoration =
        reading.ok() ? restoreRecoveryText(state, reading.content) : Restoration{};
    if (!restoration.read) {
        state.notices.push_back(command_texts::recoveryNotRestored(
            leftover, reading.ok() ? command_texts::RecoveryDamaged : reading.problem));
        discardRecoveryFile(leftover);
        return restoration;
    }
    keepRecoveryFile(state);  // this window's file holds the work before the leftover goes
    if (const auto& refused = restoration.refused) {
        state.notices.push_back(
            command_texts::recoveryRowRefused(keepAside(leftover), refused->row, refused->later));
        return restoration;
    }
    discardRecoveryFile(leftover);
    return restoration;
}

void discardRecoveryFile(const fs::path& leftover) {
    std::error_code error;
    fs::remove(leftover, error);
}

}  // namespace tessaro
