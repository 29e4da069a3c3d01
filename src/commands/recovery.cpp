#include "commands/recovery.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "collections/level_progress.h"
#include "commands/collect.h"
#include "commands/command_texts.h"
#include "commands/event_table.h"
#include "commands/game_mode.h"
#include "commands/line_entry.h"
#include "commands/list_commands.h"
#include "commands/reset.h"
#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "files/text_file.h"
#include "formula/codepage.h"
#include "formula/notation.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

constexpr std::string_view VersionLine = "Tessaro-Sitzung 1";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view FilePrefix = "sitzung-";
constexpr std::string_view FileSuffix = ".txt";

// The fields the file keeps, in its order.
constexpr std::array<int, 7> Fields = {
    ids::Performator,      ids::Formula,          ids::Rule,           ids::ApplicationLine1,
    ids::ApplicationLine2, ids::ApplicationLine3, ids::ConcreteFormula};

// What a recovery file holds, read in full before any of it counts.
struct Session {
    std::array<int, 6> state{};  // proof unsaved, collections unsaved, game mode, current
                                 // level, schema and theorem collect buttons shown
    std::array<std::string, Fields.size()> fields;
    DerivationRows rows;
    ListFileContent lists;
};

// The file's lines, ended by CR LF, and its counted parts.
class SessionReader {
  public:
    explicit SessionReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::string_view> line() {
        const std::size_t end = bytes_.find(LineEnd, pos_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = bytes_.substr(pos_, end - pos_);
        pos_ = end + LineEnd.size();
        return text;
    }

    std::optional<std::string_view> counted() {
        const std::optional<std::string_view> count = line();
        int size = 0;
        if (!count || !parseNumberText(*count, size) || size < 0 ||
            static_cast<std::size_t>(size) > bytes_.size() - pos_)
            return std::nullopt;
        const std::string_view part = bytes_.substr(pos_, static_cast<std::size_t>(size));
        pos_ += part.size();
        return part;
    }

    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool readStateLine(std::string_view line, std::array<int, 6>& values) {
    WordReader words(line);
    for (int& value : values)
        if (!parseNumberText(words.next(), value)) return false;
    return words.next().empty();
}

std::optional<Session> readSession(std::string_view bytes) {
    SessionReader in(bytes);
    Session session;
    if (in.line() != VersionLine) return std::nullopt;
    const std::optional<std::string_view> stateLine = in.line();
    if (!stateLine || !readStateLine(*stateLine, session.state)) return std::nullopt;
    for (std::string& field : session.fields) {
        const std::optional<std::string_view> text = in.line();
        if (!text) return std::nullopt;
        field = *text;
    }
    const std::optional<std::string_view> derivation = in.counted();
    if (!derivation) return std::nullopt;
    FileReading<DerivationRows> rows = parseDerivationFile(*derivation);
    const std::optional<std::string_view> lists = in.counted();
    if (!rows.ok() || !lists) return std::nullopt;
    FileReading<ListFileContent> content = parseListFile(*lists);
    if (!content.ok() || !in.atEnd()) return std::nullopt;
    session.rows = std::move(rows.content);
    session.lists = std::move(content.content);
    return session;
}

// A field holds one line; a line break, which no field takes, would end the file's line.
std::string fieldLine(std::u16string_view text) {
    std::string bytes = utf16ToWindows1252(text);
    std::replace(bytes.begin(), bytes.end(), '\r', ' ');
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    return bytes;
}

std::string countedPart(const std::string& bytes) {
    return numberText(static_cast<long long>(bytes.size())) + std::string(LineEnd) + bytes;
}

// As the student would type it: the rule opens its fields before the numbers go in.
bool enterRow(TessaroState& state, const ProofLine& row) {
    ControlModel& window = state.window;
    window.setText(ids::Performator, windows1252ToUtf16(row.performator));
    window.setText(ids::Formula, windows1252ToUtf16(row.formula));
    window.setText(ids::Rule, windows1252ToUtf16(row.rule));
    settle(state);
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot)
        if (window.isEnabled(ids::ApplicationLines[slot]))
            window.setText(ids::ApplicationLines[slot],
                           windows1252ToUtf16(numberText(row.applicationLines[slot])));
    const int before = state.sheet.lineCount;
    enterLine(state);
    settle(state);
    return state.sheet.lineCount > before;
}

void restoreCollections(TessaroState& state, const ListFileContent& lists) {
    state.schemaCollection = {};
    for (const FormulaText& schema : lists.schemas) addEntry(state.schemaCollection, schema);
    state.theoremCollection = {};
    for (const FormulaText& theorem : lists.theorems) addEntry(state.theoremCollection, theorem);
    restoreProgress(state.game, lists.levelPoints);
    showCollections(state);
    showLoadedGame(state);
}

// The game view opens at the highest level reached; the level the student was on lies at or
// below it.
void restoreGameMode(TessaroState& state, int currentLevel) {
    state.window.setChecked(ids::GameMode, true);
    toggleGameMode(state);
    while (state.game.currentLevel > std::max(currentLevel, 1)) previousLevel(state);
}

std::filesystem::path fileOfThisRun(const std::filesystem::path& folder) {
    return folder / (std::string(FilePrefix) + std::to_string(getpid()) + std::string(FileSuffix));
}

// The process id in a recovery file's name; 0 for any other name.
int writerOf(const std::filesystem::path& file) {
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

}  // namespace

std::filesystem::path recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "tessaro";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "state" / "tessaro";
    return {};
}

std::optional<std::filesystem::path> leftoverRecoveryFile(const std::filesystem::path& folder) {
    std::optional<std::filesystem::path> newest;
    std::filesystem::file_time_type newestTime;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const int writer = writerOf(entry->path());
        if (writer == 0 || stillRuns(writer) || !entry->is_regular_file(error)) continue;
        const std::filesystem::file_time_type time = entry->last_write_time(error);
        if (error) continue;
        if (!newest || time > newestTime) {
            newest = entry->path();
            newestTime = time;
        }
    }
    return newest;
}

std::string recoveryText(const TessaroState& state) {
    const ControlModel& window = state.window;
    const std::array<int, 6> values = {state.proofUnsaved,
                                       state.collectionsUnsaved,
                                       window.isChecked(ids::GameMode),
                                       state.game.currentLevel,
                                       window.isVisible(ids::CollectSchemaButton),
                                       window.isVisible(ids::CollectTheoremButton)};
    std::string text = std::string(VersionLine) + std::string(LineEnd);
    for (std::size_t i = 0; i < values.size(); ++i)
        text += numberText(values[i]) + (i + 1 < values.size() ? " " : "\r\n");
    for (int id : Fields) text += fieldLine(window.text(id)) + std::string(LineEnd);
    text += countedPart(derivationFileText(state.sheet));
    text += countedPart(
        listFileText(listFileContent(state.schemaCollection, state.theoremCollection, state.game)));
    return text;
}

bool restoreRecoveryText(TessaroState& state, std::string_view bytes) {
    const std::optional<Session> session = readSession(bytes);
    if (!session) return false;
    const auto [proofUnsaved, collectionsUnsaved, gameMode, currentLevel, schemaButton,
                theoremButton] = session->state;

    resetProof(state);
    bool allEntered = true;
    for (const ProofLine& row : session->rows)
        if (!(allEntered = enterRow(state, row))) break;
    restoreCollections(state, session->lists);
    if (gameMode != 0) restoreGameMode(state, currentLevel);

    // A refused line stays in the fields with its message, as a load leaves it.
    if (allEntered) {
        for (std::size_t i = 0; i < Fields.size(); ++i)
            state.window.setText(Fields[i], windows1252ToUtf16(session->fields[i]));
        settle(state);
        state.window.show(ids::CollectSchemaButton, schemaButton != 0);
        state.window.show(ids::CollectTheoremButton, theoremButton != 0);
    }
    state.window.setFocus(ids::Performator);
    state.proofUnsaved = proofUnsaved != 0 || !allEntered;
    state.collectionsUnsaved = collectionsUnsaved != 0;
    state.history.restart(state);
    return true;
}

void startRecoveryFile(TessaroState& state, const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);  // a failure shows at the first write
    state.recovery.path = fileOfThisRun(folder);
    state.recovery.written = recoveryText(state);
}

void keepRecoveryFile(TessaroState& state) {
    RecoveryFile& file = state.recovery;
    if (file.path.empty()) return;
    std::string text = recoveryText(state);
    if (text == file.written) return;
    const std::string problem = replaceFileContents(file.path, text);
    if (problem.empty()) {
        file.written = std::move(text);
    } else if (!file.failureReported) {
        state.notices.push_back(command_texts::recoveryNotKept(file.path, problem));
        file.failureReported = true;
    }
}

void endRecoveryFile(TessaroState& state) {
    if (state.recovery.path.empty()) return;
    std::error_code error;
    std::filesystem::remove(state.recovery.path, error);
    state.recovery = {};
}

bool restoreRecoveryFile(TessaroState& state, const std::filesystem::path& leftover) {
    const FileReading<std::string> reading = readWholeFile(leftover);
    const bool restored = reading.ok() && restoreRecoveryText(state, reading.content);
    if (restored)
        keepRecoveryFile(state);  // this window's file holds the work before the leftover goes
    else
        state.notices.push_back(command_texts::recoveryNotRestored(
            leftover, reading.ok() ? command_texts::RecoveryDamaged : reading.problem));
    discardRecoveryFile(leftover);
    return restored;
}

void discardRecoveryFile(const std::filesystem::path& leftover) {
    std::error_code error;
    std::filesystem::remove(leftover, error);
}

}  // namespace tessaro
