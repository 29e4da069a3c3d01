/*
 * Writes a submission, a student's rows for every task of an exercise sheet, as text, and reads it
 * back with a message for the first thing that does not fit. The file is a version line, keyed
 * lines for title, fingerprint, name and number, the task count, then per task a heading and its
 * rows, and an end line. LineReader splits the text into numbered lines, and SubmissionReader
 * takes them in order. Its helpers leave their message in problem_, and read returns that message
 * or an empty string. Values are written on one line and trimmed, matching how the reader hands
 * them back.
 */
#include "files/submission_file.h"

#include <algorithm>
#include <array>

#include "files/exercise_sheet.h"
#include "files/file_encoding.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

const std::string LineEnd = "\r\n";
const std::string VersionWord = "Tessaro-Abgabe";
const std::string Version = "1";
// The literal is split so that the "b" is not read as a further hex digit of the \xDC escape.
const std::string TitleKey =
    "\xDC"
    "bungsblatt: ";  // "Übungsblatt: " in Windows-1252
const std::string FingerprintKey = "Fingerabdruck: ";
const std::string NameKey = "Name: ";
const std::string NumberKey = "Matrikelnummer: ";
const std::string TaskCountKey = "Aufgaben: ";
const std::string TaskWord = "Aufgabe ";
const std::string EndWord = "Ende";

// The values of a row, in file order, as in the derivation file.
enum RowValue { Available, Performator, Formula, Rule, FirstSlot, ValuesPerRow = FirstSlot + 3 };

// Only blanks and tabs count; other control bytes stay.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A value as the reader gives it back: on one line, without blanks around it.
std::string oneLine(std::string text) {
    // Values are trimmed on reading, so writing them trimmed and without breaks lets them read
    // back unchanged: " a\nb " becomes "a b".
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return std::string(trimmed(text));
}

bool isFingerprint(std::string_view text) {
    // Exactly 64 lowercase hex digits; an uppercase digit fails.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The file's lines, LF, CR LF and a lone CR ending one; handed out with their numbers.
class LineReader {
  public:
    // "a\r\nb\rc\n" gives "a", "b", "c": a CR directly followed by LF ends one line, not two. A
    // text ending in a line end adds no empty last line, and an empty text has no lines.
    explicit LineReader(std::string_view text) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n' && text[i] != '\r') continue;
            lines_.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < text.size()) lines_.push_back(text.substr(start));
    }
    bool atEnd() const { return next_ >= lines_.size(); }
    std::string_view next() { return atEnd() ? std::string_view() : lines_[next_++]; }
    // Line numbers start at 1: after the first next(), next_ is already 1.
    int line() const { return static_cast<int>(next_); }  // of the line last handed out
    // The number a line would have that is expected but not there.
    int missingLine() const { return static_cast<int>(lines_.size()) + 1; }
    // Blank lines at the end are no content.
    bool onlyBlankLeft() const {
        // Starts at next_, so lines already handed out are not looked at.
        return std::all_of(lines_.begin() + static_cast<long>(next_), lines_.end(),
                           [](std::string_view l) { return trimmed(l).empty(); });
    }

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

class SubmissionReader {
  public:
    explicit SubmissionReader(std::string_view text) : lines_(text) {}
    std::string read(Submission& submission);

  private:
    // The next line's value after its key; false with problem_ set when it is missing or the
    // line holds something else.
    bool keyed(const std::string& key, const std::string& what, std::string_view& value);
    bool number(int low, int high, const std::string& instead, const std::string& what, int& value);
    bool rows(int task, DerivationRows& rows);

    LineReader lines_;
    std::string problem_;
};

bool SubmissionReader::keyed(const std::string& key, const std::string& what,
                             std::string_view& value) {
    if (lines_.atEnd()) {
        problem_ = file_texts::lineMissing(lines_.missingLine(), what);
        return false;
    }
    const std::string_view line = lines_.next();
    // The key is matched without its trailing blank, so "Name:" alone is accepted with an empty
    // value, and "Name:Ann" gives "Ann".
    const std::string_view bareKey = trimmed(key);
    if (!line.starts_with(bareKey)) {
        problem_ = file_texts::lineHolds(lines_.line(), line, "„"_w1252 + key + "…“"_w1252, what);
        return false;
    }
    value = trimmed(line.substr(bareKey.size()));
    return true;
}

bool SubmissionReader::number(int low, int high, const std::string& instead,
                              const std::string& what, int& value) {
    if (lines_.atEnd()) {
        problem_ = file_texts::lineMissing(lines_.missingLine(), what);
        return false;
    }
    const std::string_view word = trimmed(lines_.next());
    // Both bounds are inclusive; the message quotes the trimmed word.
    if (!parseNumberText(word, value) || value < low || value > high) {
        problem_ = file_texts::lineHolds(lines_.line(), word, instead, what);
        return false;
    }
    return true;
}

bool SubmissionReader::rows(int task, DerivationRows& rows) {
    int count = 0;
    // Zero rows are allowed; a count above MaxLines fails before anything is resized.
    if (!number(0, MaxLines, file_texts::ARowCount, file_texts::submissionRowCount(task), count))
        return false;
    rows.resize(count);
    for (int row = 0; row < count; ++row) {
        ProofLine& line = rows[row];
        const std::array<std::string*, 3> texts = {&line.performator, &line.formula, &line.rule};
        // Seven lines per row, in RowValue order: the flag, three texts, three application slots.
        // Performator, Formula and Rule are 1 to 3, so value - Performator picks texts[0] to
        // texts[2]; slots 4 to 6 fill applicationLines[0] to applicationLines[2].
        for (int value = Available; value < ValuesPerRow; ++value) {
            const std::string what = file_texts::submissionRowValue(task, value, row);
            if (lines_.atEnd()) {
                problem_ = file_texts::lineMissing(lines_.missingLine(), what);
                return false;
            }
            const std::string_view word = trimmed(lines_.next());
            // Taken after next(), so messages name the line just read.
            const int at = lines_.line();
            if (value == Available) {
                // Only the exact words 0 and 1 are accepted here.
                if (word != "0" && word != "1") {
                    problem_ = file_texts::lineHolds(at, word, file_texts::ZeroOrOne, what);
                    return false;
                }
                line.available = word == "1";
            } else if (value < FirstSlot) {
                // The limit applies to the bytes left after trimming.
                if (word.size() > MaxFormulaBytes) {
                    problem_ = file_texts::lineTooLong(at, what);
                    return false;
                }
                texts[value - Performator]->assign(word);
            } else if (!parseNumberText(word, line.applicationLines[value - FirstSlot])) {
                problem_ = file_texts::lineHolds(at, word, file_texts::AnInteger, what);
                return false;
            }
        }
    }
    return true;
}

std::string SubmissionReader::read(Submission& submission) {
    const std::string_view version = trimmed(lines_.next());
    // An empty text, or one of only blank lines, reports an empty file rather than a wrong version
    // line.
    if (version.empty() && lines_.onlyBlankLeft()) return file_texts::Empty;
    // The word needs a blank after it, so "Tessaro-Abgabe" alone is no submission, while
    // "Tessaro-Abgabe 2" names an unknown version "2".
    if (!version.starts_with(VersionWord + " ")) return file_texts::NotASubmission;
    if (trimmed(version.substr(VersionWord.size())) != Version)
        return file_texts::submissionVersionUnknown(trimmed(version.substr(VersionWord.size())));

    std::string_view value;
    if (!keyed(TitleKey, file_texts::SubmissionTitle, value)) return problem_;
    submission.title = value;
    if (!keyed(FingerprintKey, file_texts::SubmissionFingerprint, value)) return problem_;
    // lines_.line() still names the fingerprint line, which keyed just read.
    if (!isFingerprint(value))
        return file_texts::lineHolds(lines_.line(), value, file_texts::AFingerprint,
                                     file_texts::SubmissionFingerprint);
    submission.fingerprint = value;
    if (!keyed(NameKey, file_texts::SubmissionName, value)) return problem_;
    submission.name = value;
    if (!keyed(NumberKey, file_texts::SubmissionNumber, value)) return problem_;
    submission.number = value;
    if (!keyed(TaskCountKey, file_texts::SubmissionTaskCount, value)) return problem_;
    int taskCount = 0;
    // The count must lie in 1 to MaxSheetTasks, both inclusive.
    if (!parseNumberText(value, taskCount) || taskCount < 1 || taskCount > MaxSheetTasks)
        return file_texts::lineHolds(lines_.line(), value, file_texts::ATaskCount,
                                     file_texts::SubmissionTaskCount);

    submission.tasks.resize(taskCount);
    // Headings must come in order and are compared after trimming: the second task must open with
    // "Aufgabe 2".
    for (int task = 1; task <= taskCount; ++task) {
        const std::string heading = TaskWord + numberText(task);
        const std::string what = file_texts::submissionTask(task);
        if (lines_.atEnd()) return file_texts::lineMissing(lines_.missingLine(), what);
        const std::string_view line = trimmed(lines_.next());
        if (line != heading)
            return file_texts::lineHolds(lines_.line(), line, file_texts::aTaskHeading(task), what);
        if (!rows(task, submission.tasks[task - 1])) return problem_;
    }

    if (lines_.atEnd())
        return file_texts::lineMissing(lines_.missingLine(), file_texts::SubmissionEnd);
    const std::string_view end = trimmed(lines_.next());
    if (end != EndWord)
        return file_texts::lineHolds(lines_.line(), end, file_texts::AnEndLine,
                                     file_texts::SubmissionEnd);
    // Only blank lines may follow the end line; the first other line is quoted with its number.
    while (!lines_.atEnd()) {
        const std::string_view rest = trimmed(lines_.next());
        if (!rest.empty()) return file_texts::afterTheSubmission(lines_.line(), rest);
    }
    // An empty message means the submission read.
    return {};
}

}  // namespace

std::string submissionFileText(const Submission& submission) {
    std::string text = VersionWord + " " + Version + LineEnd;
    text += TitleKey + oneLine(submission.title) + LineEnd;
    text += FingerprintKey + oneLine(submission.fingerprint) + LineEnd;
    text += NameKey + oneLine(submission.name) + LineEnd;
    text += NumberKey + oneLine(submission.number) + LineEnd;
    text += TaskCountKey + numberText(static_cast<long long>(submission.tasks.size())) + LineEnd;
    for (std::size_t task = 0; task < submission.tasks.size(); ++task) {
        text += TaskWord + numberText(static_cast<long long>(task + 1)) + LineEnd;
        ProofSheet sheet;
        sheet.clearSheet();
        const DerivationRows& rows = submission.tasks[task];
        // Rows past MaxLines are dropped, matching the reader's limit on the row count.
        sheet.lineCount = static_cast<int>(std::min<std::size_t>(rows.size(), MaxLines));
        for (int i = 0; i < sheet.lineCount; ++i) {
            sheet.lines[i] = rows[i];
            // Each text is put on one line, so a break cannot add lines that the reader would take
            // as further values.
            for (std::string* value :
                 {&sheet.lines[i].performator, &sheet.lines[i].formula, &sheet.lines[i].rule})
                *value = oneLine(*value);
        }
        text += derivationFileText(sheet);
    }
    text += EndWord + LineEnd;
    // The text is built whole in Windows-1252 and converted in one step at the end.
    return windows1252ToUtf8(text);
}

FileReading<Submission> parseSubmission(std::string_view bytes) {
    FileReading<std::string> text = windows1252FileText(bytes);
    // Bytes that do not decode give that problem and an empty submission.
    if (!text.ok()) return {{}, std::move(text.problem)};
    FileReading<Submission> reading;
    SubmissionReader reader(text.content);
    reading.problem = reader.read(reading.content);
    // Nothing read before the problem is kept.
    if (!reading.ok()) reading.content = {};
    return reading;
}

FileReading<Submission> readSubmission(const std::filesystem::path& path) {
    FileReading<std::string> file = readWholeFile(path);
    if (!file.ok()) return {{}, std::move(file.problem)};
    return parseSubmission(file.content);
}

}  // namespace tessaro
