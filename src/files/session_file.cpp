/*
 * Writes a session as one file of CR LF lines and length-prefixed parts, and reads such a file
 * back only when every part reads. SessionReader walks the bytes once. Its line() takes the
 * version, state and field lines, and its counted() takes each embedded file, which goes whole to
 * that file's own parser. fieldsOf gives writer and reader the same field order, and the exercise
 * parts follow the list part only from version 2 on. Any byte left over after the last part makes
 * the whole file fail.
 */
#include "files/session_file.h"

#include <algorithm>

#include "files/text_file.h"
#include "formula/notation.h"

namespace tessaro {
namespace {

// Files are always written with this version; both versions are read.
constexpr std::string_view VersionLine = "Tessaro-Sitzung 2";
constexpr std::string_view FirstVersionLine = "Tessaro-Sitzung 1";  // no exercise sheet
constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t StateValues = 6;

// The file's lines, ended by CR LF, and its counted parts.
class SessionReader {
  public:
    explicit SessionReader(std::string_view bytes) : bytes_(bytes) {}

    // The bytes up to the next CR LF, which is consumed. It gives nothing when no CR LF follows,
    // so a last line without its line end counts as cut short. A lone LF or CR stays inside the
    // line.
    std::optional<std::string_view> line() {
        const std::size_t end = bytes_.find(LineEnd, pos_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = bytes_.substr(pos_, end - pos_);
        pos_ = end + LineEnd.size();
        return text;
    }

    // A decimal byte count on its own line, then exactly that many bytes, with no line end of
    // their own after them. The count may not reach past the end: with 10 bytes left, 11 fails and
    // 10 takes the rest. pos_ never passes the size, so the subtraction cannot wrap.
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

    // Checked last, so that bytes behind the final part reject the file.
    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Exactly six numbers: fewer, or anything after the sixth, rejects the line. Any number other than
// 0 sets a flag, so 2 reads as set, while currentLevel keeps its value as it stands.
std::optional<SessionState> readStateLine(std::string_view line) {
    WordReader words(line);
    std::array<int, StateValues> values{};
    for (int& value : values)
        if (!parseNumberText(words.next(), value)) return std::nullopt;
    if (!words.next().empty()) return std::nullopt;
    return SessionState{.proofUnsaved = values[0] != 0,
                        .collectionsUnsaved = values[1] != 0,
                        .gameMode = values[2] != 0,
                        .currentLevel = values[3],
                        .schemaCollectShown = values[4] != 0,
                        .theoremCollectShown = values[5] != 0};
}

// The flags widen to 0 or 1, so proof unsaved, level 3 and schema shown give "1 0 0 3 1 0", with
// no blank at the end.
std::string stateLine(const SessionState& state) {
    const std::array<long long, StateValues> values = {
        state.proofUnsaved, state.collectionsUnsaved, state.gameMode,
        state.currentLevel, state.schemaCollectShown, state.theoremCollectShown};
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += numberText(values[i]) + (i + 1 < values.size() ? " " : "");
    return text;
}

// The fields in the file's order.
template <typename Fields>  // SessionFields, const or not
auto fieldsOf(Fields& fields) {
    // One list for writing and reading keeps both in the same order; a const Session gives const
    // pointers.
    return std::array{&fields.performator,
                      &fields.formula,
                      &fields.rule,
                      &fields.applicationLines[0],
                      &fields.applicationLines[1],
                      &fields.applicationLines[2],
                      &fields.concreteFormula};
}

// A field holds one line; a line break would end the file's line.
std::string fieldLine(std::string text) {
    // Each CR and each LF becomes one blank, so "a\r\nb" is written as "a  b" and reads back with
    // two blanks.
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string countedPart(const std::string& bytes) {
    // "abc" becomes "3\r\nabc"; the next part starts right after the last byte.
    return numberText(static_cast<long long>(bytes.size())) + std::string(LineEnd) + bytes;
}

ProofSheet sheetOf(const DerivationRows& rows) {
    ProofSheet sheet;
    // Rows beyond MaxLines are not written.
    sheet.lineCount = static_cast<int>(std::min<std::size_t>(rows.size(), MaxLines));
    std::copy_n(rows.begin(), sheet.lineCount, sheet.lines.begin());
    return sheet;
}

// The work on a sheet belongs to that sheet, task for task, and shows one of its tasks.
std::optional<SessionExercise> readExercise(std::string_view sheetBytes, SessionReader& in) {
    // The caller has already taken the sheet's counted part; this reads the work part and the
    // shown task line behind it. The work must carry the fingerprint computed from this sheet and
    // one entry per task. The shown task must lie in 1 to the task count: with 3 tasks, 0 and 4
    // both fail.
    FileReading<ExerciseSheet> sheet = parseExerciseSheet(sheetBytes);
    const std::optional<std::string_view> workBytes = in.counted();
    if (!sheet.ok() || !workBytes) return std::nullopt;
    FileReading<Submission> work = parseSubmission(*workBytes);
    const std::optional<std::string_view> shown = in.line();
    int shownTask = 0;
    if (!work.ok() || !shown || !parseNumberText(*shown, shownTask)) return std::nullopt;
    const std::size_t tasks = sheet.content.tasks.size();
    if (work.content.fingerprint != sheetFingerprint(sheet.content) ||
        work.content.tasks.size() != tasks || shownTask < 1 ||
        static_cast<std::size_t>(shownTask) > tasks)
        return std::nullopt;
    return SessionExercise{std::move(sheet.content), std::move(work.content), shownTask};
}

}  // namespace

std::string sessionFileText(const Session& session) {
    std::string text = std::string(VersionLine) + std::string(LineEnd);
    text += stateLine(session.state) + std::string(LineEnd);
    for (const std::string* field : fieldsOf(session.fields))
        text += fieldLine(*field) + std::string(LineEnd);
    text += countedPart(derivationFileText(sheetOf(session.rows)));
    text += countedPart(listFileText(session.lists));
    // No sheet is written as "0\r\n", an empty counted part, which the reader takes as no
    // exercise.
    if (!session.exercise) return text + countedPart("");
    const SessionExercise& exercise = *session.exercise;
    text += countedPart(exerciseSheetFileText(exercise.sheet));
    text += countedPart(submissionFileText(exercise.work));
    return text + numberText(exercise.shownTask) + std::string(LineEnd);
}

std::optional<Session> parseSessionFile(std::string_view bytes) {
    SessionReader in(bytes);
    Session session;
    const std::optional<std::string_view> version = in.line();
    // A missing first line compares unequal to both versions and fails too.
    if (version != VersionLine && version != FirstVersionLine) return std::nullopt;
    const std::optional<std::string_view> line = in.line();
    const std::optional<SessionState> state = line ? readStateLine(*line) : std::nullopt;
    if (!state) return std::nullopt;
    session.state = *state;
    for (std::string* field : fieldsOf(session.fields)) {
        const std::optional<std::string_view> text = in.line();
        if (!text) return std::nullopt;
        field->assign(*text);
    }
    const std::optional<std::string_view> derivation = in.counted();
    if (!derivation) return std::nullopt;
    FileReading<DerivationRows> rows = parseDerivationFile(*derivation);
    const std::optional<std::string_view> lists = in.counted();
    if (!rows.ok() || !lists) return std::nullopt;
    FileReading<ListFileContent> content = parseListFile(*lists);
    if (!content.ok()) return std::nullopt;
    session.rows = std::move(rows.content);
    session.lists = std::move(content.content);
    // A version 1 file ends after the list part.
    if (version == VersionLine) {
        const std::optional<std::string_view> sheet = in.counted();
        if (!sheet) return std::nullopt;
        // A non-empty sheet part without a valid work part and task line fails the whole file, not
        // just the exercise.
        if (!sheet->empty()) {
            session.exercise = readExercise(*sheet, in);
            if (!session.exercise) return std::nullopt;
        }
    }
    if (!in.atEnd()) return std::nullopt;
    return session;
}

}  // namespace tessaro
