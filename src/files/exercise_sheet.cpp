/*
 * Reads an exercise sheet, a text made of a title line, numbered task lines and optional hint
 * lines, into an ExerciseSheet, and writes such a sheet back as text. The bytes become UTF-16
 * characters and are split into lines, which SheetReader takes one by one. SheetReader requires
 * the title first, tasks numbered 1, 2, 3 in order and at most one hint per task, and it converts
 * every kept text to Windows-1252. Each task's formulas are replayed as starting lines before the
 * task is kept. sheetText writes the sheet as UTF-8; its normalised form, without hints and with
 * bare point counts, feeds the SHA-256 fingerprint.
 */
#include "files/exercise_sheet.h"

#include <algorithm>
#include <optional>

#include "files/file_encoding.h"
#include "files/file_texts.h"
#include "files/sha256.h"
#include "files/text_file.h"
#include "formula/glyph_input.h"
#include "proof/replay.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

using Problem = std::optional<std::string>;

constexpr std::u16string_view TitleKeyword = u"\u00DCbungsblatt:";
constexpr std::u16string_view TaskKeyword = u"Aufgabe";
constexpr std::u16string_view HintKeyword = u"Hinweis:";
constexpr std::u16string_view Turnstile = u"\u22A2";
constexpr std::u16string_view AsciiTurnstile = u"|-";
constexpr int MaxPremises = MaxLines - 1;  // the conclusion needs a line of its own

// The file as characters: UTF-8 when the bytes are valid UTF-8 (a byte order mark dropped),
// Windows-1252 otherwise.
std::u16string sheetCharacters(std::string_view bytes) {
    // Valid UTF-8 wins and any other byte sequence is read as Windows-1252; the byte order mark is
    // dropped only on the UTF-8 path.
    if (!isUtf8FileText(bytes)) return windows1252ToUtf16(bytes);
    std::u16string text = utf8ToUtf16(bytes);
    if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
    return text;
}

// The lines as the readers count them: LF, CR LF and a lone CR end a line.
std::vector<std::u16string_view> sheetLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// A letter that would make "Aufgabe" the start of another word, such as "Aufgaben".
bool isLetter(char16_t c) {
    // Every code unit from 0xC0 up counts as a letter, so "Aufgaben 1" and "Aufgabeü" are not task
    // lines, while "Aufgabe1" is.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0;
}

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text in Windows-1252, or the first character the code page lacks.
Problem toWindows1252(std::u16string_view text, int line, std::string& bytes) {
    // Checked by round trip: converting back and comparing finds the first character the
    // conversion did not keep.
    bytes = utf16ToWindows1252(text);
    const std::u16string back = windows1252ToUtf16(bytes);
    if (back == text) return std::nullopt;
    const std::size_t at =
        std::mismatch(back.begin(), back.end(), text.begin(), text.end()).second - text.begin();
    char32_t c = text[at];
    // A high surrogate is joined with the next unit so the message names the whole character: D83D
    // DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && at + 1 < text.size())
        c = 0x10000 + ((c - 0xD800) << 10) + (text[at + 1] - 0xDC00);
    return file_texts::notInWindows1252(line, c);
}

// The formulas of a task, split at the commas outside brackets.
std::vector<std::u16string_view> splitAtCommas(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    // depth counts open brackets, so "A, f(B, C)" splits into "A" and "f(B, C)"; text without a
    // top-level comma, empty text included, gives one part.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') ++depth;
        if (text[i] == u')') --depth;
        if (text[i] == u',' && depth == 0) {
            parts.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    parts.push_back(trimmed(text.substr(start)));
    return parts;
}

std::size_t countOf(std::u16string_view text, std::u16string_view word) {
    std::size_t count = 0;
    // Searching again from at + 1 also counts overlapping matches.
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++count;
    return count;
}

// The digits at the front of the text, taken off it.
std::u16string_view takeDigits(std::u16string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= u'0' && text[n] <= u'9') ++n;
    const std::u16string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// A number of at most a few digits; larger ones are out of every range here anyway.
int smallNumber(std::u16string_view digits) {
    int value = 0;
    // Only the first six digits are summed, which keeps value within int; a longer run such as
    // "1234567" returns 1,000,000 instead.
    for (char16_t d : digits.substr(0, 6)) value = value * 10 + (d - u'0');
    return digits.size() > 6 ? 1'000'000 : value;
}

// read calls readLine for each line. line_ holds the 1-based line for messages and titled_ records
// whether the title came. hinted_ runs parallel to sheet.tasks and sheet.hints, with one flag per
// task.
class SheetReader {
  public:
    Problem read(std::u16string_view text);
    ExerciseSheet sheet;

  private:
    Problem readLine(std::u16string_view line);
    Problem readTitle(std::u16string_view rest);
    Problem readTask(std::u16string_view rest);
    Problem readHint(std::u16string_view rest);
    Problem readFormulas(std::u16string_view rest, ExerciseTask& task);
    Problem formula(std::u16string_view text, FormulaText& formula);
    Problem checkAsStartingLines(const ExerciseTask& task);
    std::string here(std::string_view what) const { return file_texts::sheetLine(line_, what); }

    int line_ = 0;
    bool titled_ = false;
    std::vector<bool> hinted_;
};

Problem SheetReader::read(std::u16string_view text) {
    const std::vector<std::u16string_view> lines = sheetLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line_ = static_cast<int>(i) + 1;
        const std::u16string_view line = trimmed(lines[i]);
        // Blank lines and lines starting with # are skipped but still counted, since line_ comes
        // from the index.
        if (line.empty() || line.front() == u'#') continue;
        // The length is counted in UTF-16 units, after trimming.
        if (line.size() > MaxFormulaBytes)
            return file_texts::lineTooLong(line_, "Übungsblatt"_w1252);
        if (Problem problem = readLine(line)) return problem;
    }
    // A text with no title line, even one with only comments, counts as empty; a title with no
    // task is refused separately.
    if (!titled_) return file_texts::Empty;
    if (sheet.tasks.empty()) return file_texts::SheetHasNoTask;
    return std::nullopt;
}

Problem SheetReader::readLine(std::u16string_view line) {
    // The title keyword is matched before the titled_ check, so a second title line reaches
    // readTitle and is reported as repeated rather than out of place.
    if (line.starts_with(TitleKeyword)) return readTitle(line.substr(TitleKeyword.size()));
    if (!titled_) return here(file_texts::SheetTitleFirst);
    if (line.starts_with(HintKeyword)) return readHint(line.substr(HintKeyword.size()));
    // afterTask is cut safely even when the line is shorter than the keyword; the letter test then
    // rejects words like "Aufgaben".
    const std::u16string_view afterTask = line.substr(std::min(line.size(), TaskKeyword.size()));
    if (line.starts_with(TaskKeyword) && (afterTask.empty() || !isLetter(afterTask.front())))
        return readTask(afterTask);
    // Any other line is refused, quoting its first blank-separated word.
    const std::u16string_view word =
        line.substr(0, std::find_if(line.begin(), line.end(), isBlank) - line.begin());
    return file_texts::sheetUnknownKeyword(line_, utf16ToWindows1252(word));
}

Problem SheetReader::readTitle(std::u16string_view rest) {
    if (titled_) return here(file_texts::SheetTitleRepeated);
    rest = trimmed(rest);
    if (rest.empty()) return here(file_texts::SheetTitleMissing);
    titled_ = true;
    return toWindows1252(rest, line_, sheet.title);
}

Problem SheetReader::readHint(std::u16string_view rest) {
    if (sheet.tasks.empty()) return here(file_texts::HintWithoutTask);
    // A hint always belongs to the latest task, and hinted_ allows only one per task.
    if (hinted_.back()) return here(file_texts::hintRepeated(sheet.tasks.back().number));
    hinted_.back() = true;
    return toWindows1252(trimmed(rest), line_, sheet.hints.back());
}

Problem SheetReader::readTask(std::u16string_view rest) {
    rest = trimmed(rest);
    const std::u16string_view digits = takeDigits(rest);
    if (digits.empty()) return here(file_texts::TaskNumberMissing);
    const int number = smallNumber(digits);
    const int expected = static_cast<int>(sheet.tasks.size()) + 1;
    // The checks run in this order: with two tasks read, expected is 3, so "Aufgabe 2" is
    // repeated; once MaxSheetTasks tasks are read, any new number is too many; "Aufgabe 5" or
    // "Aufgabe 0" is out of order.
    if (number >= 1 && number < expected) return here(file_texts::taskNumberRepeated(number));
    if (expected > MaxSheetTasks) return here(file_texts::SheetTooManyTasks);
    if (number != expected) return here(file_texts::taskNumberOutOfOrder(number, expected));

    // "(2 Punkte):"
    rest = trimmed(rest);
    const std::size_t close = rest.find(u')');
    // The points must be bracketed and followed by a colon: "(2 Punkte):" gives points "2 Punkte",
    // which splits at its first blank into count "2" and unit "Punkte".
    if (!rest.starts_with(u'(') || close == rest.npos) return here(file_texts::TaskPointsMissing);
    std::u16string_view points = trimmed(rest.substr(1, close - 1));
    rest = trimmed(rest.substr(close + 1));
    if (!rest.starts_with(u':')) return here(file_texts::TaskPointsMissing);
    rest.remove_prefix(1);
    const std::size_t unitAt = std::find_if(points.begin(), points.end(), isBlank) - points.begin();
    const std::u16string_view count = points.substr(0, unitAt);
    const std::u16string_view unit = trimmed(points.substr(unitAt));
    if (unit != u"Punkt" && unit != u"Punkte") return here(file_texts::TaskPointsMissing);
    std::u16string_view countDigits = count;
    // The count must be digits only: "2a" leaves countDigits non-empty, and an empty count yields
    // no digits.
    if (takeDigits(countDigits).empty() || !countDigits.empty() ||
        smallNumber(count) > MaxTaskPoints)
        return here(file_texts::notAPointCount(utf16ToWindows1252(count)));

    // The task, its empty hint slot and its hinted_ flag are added together, and only after its
    // formulas pass, which keeps the three vectors aligned.
    ExerciseTask task;
    task.number = number;
    task.points = smallNumber(count);
    if (Problem problem = readFormulas(trimmed(rest), task)) return problem;
    if (Problem problem = checkAsStartingLines(task)) return problem;
    sheet.tasks.push_back(std::move(task));
    sheet.hints.emplace_back();
    hinted_.push_back(false);
    return std::nullopt;
}

Problem SheetReader::readFormulas(std::u16string_view rest, ExerciseTask& task) {
    if (rest.empty()) return here(file_texts::TaskFormulaMissing);
    // Both turnstile spellings count together, so a line holding one of each is refused as having
    // two.
    const std::size_t turnstiles = countOf(rest, Turnstile) + countOf(rest, AsciiTurnstile);
    if (turnstiles > 1) return here(file_texts::TaskTwoTurnstiles);
    if (turnstiles == 0) {
        // Without a turnstile the line holds only a conclusion, so a top-level comma there would
        // mean premises with no conclusion.
        if (splitAtCommas(rest).size() > 1) return here(file_texts::TaskNoConclusion);
        return formula(rest, task.conclusion);
    }
    std::size_t at = rest.find(Turnstile);
    std::size_t length = Turnstile.size();
    // Exactly one turnstile exists here, so whichever spelling is found is the one.
    if (at == rest.npos) {
        at = rest.find(AsciiTurnstile);
        length = AsciiTurnstile.size();
    }
    const std::u16string_view conclusion = trimmed(rest.substr(at + length));
    if (conclusion.empty()) return here(file_texts::TaskConclusionMissing);
    // Text before the turnstile is split into premises: "A, B ⊢ C" gives A and B, while "⊢ C"
    // leaves one empty part and is refused as a missing premise.
    const std::vector<std::u16string_view> premises = splitAtCommas(rest.substr(0, at));
    if (premises.size() > static_cast<std::size_t>(MaxPremises))
        return here(file_texts::TaskTooManyPremises);
    for (std::u16string_view premise : premises) {
        if (premise.empty()) return here(file_texts::TaskPremiseMissing);
        if (Problem problem = formula(premise, task.premises.emplace_back())) return problem;
    }
    return formula(conclusion, task.conclusion);
}

// Glyphs become letters as in the formula field.
Problem SheetReader::formula(std::u16string_view text, FormulaText& formula) {
    return toWindows1252(withGlyphsAsLetters(text), line_, formula);
}

// Each formula as the student's window would take it: the starting lines one after another
// through the line check, and then the conclusion of a derivation as a line drawn in below
// them, which refuses what no line of the derivation could state.
Problem SheetReader::checkAsStartingLines(const ExerciseTask& task) {
    // For a derivation, a copy of the first starting line with the conclusion as its formula is
    // appended, so replayRows checks the conclusion in the row after the premises; the refusal's
    // row picks which formula the message quotes.
    std::vector<ProofLine> lines = taskStartingLines(task);
    if (task.isDerivation()) {
        ProofLine conclusion = lines.front();
        conclusion.formula = task.conclusion;
        lines.push_back(conclusion);
    }
    const Replay replay = replayRows(lines);
    if (!replay.refusal) return std::nullopt;
    return here(file_texts::formulaRefused(lines[replay.refusal->row].formula,
                                           replay.refusal->verdict.message));
}

}  // namespace

FileReading<ExerciseSheet> parseExerciseSheet(std::string_view bytes) {
    SheetReader reader;
    // The sheet is returned only when reading found no problem; otherwise the result is empty and
    // carries the message.
    if (Problem problem = reader.read(sheetCharacters(bytes))) return {{}, *std::move(problem)};
    return {std::move(reader.sheet), {}};
}

FileReading<ExerciseSheet> readExerciseSheet(const std::filesystem::path& path) {
    FileReading<std::string> file = readWholeFile(path);
    if (!file.ok()) return {{}, std::move(file.problem)};
    return parseExerciseSheet(file.content);
}

namespace {

// The title line and each task's line, the points as `points` spells them; `hints` adds each
// task's hint under it.
std::string sheetText(const ExerciseSheet& sheet, std::string (*points)(int), bool hints) {
    // The stored Windows-1252 texts are converted with windows1252ToUtf8; lines end with LF alone.
    std::string text =
        "\xC3\x9C"
        "bungsblatt: " +
        windows1252ToUtf8(sheet.title) + "\n";
    for (std::size_t t = 0; t < sheet.tasks.size(); ++t) {
        const ExerciseTask& task = sheet.tasks[t];
        text += "Aufgabe " + numberText(task.number) + " (" + points(task.points) + "): ";
        // A task with premises writes "A, B |- C" using the ASCII turnstile; a task without
        // premises writes its conclusion alone.
        for (std::size_t i = 0; i < task.premises.size(); ++i)
            text += windows1252ToUtf8(task.premises[i]) +
                    (i + 1 < task.premises.size() ? ", " : " |- ");
        text += windows1252ToUtf8(task.conclusion) + "\n";
        // The bound on t covers a hints vector shorter than tasks; an empty hint writes no line.
        if (hints && t < sheet.hints.size() && !sheet.hints[t].empty())
            text += "Hinweis: " + windows1252ToUtf8(sheet.hints[t]) + "\n";
    }
    return text;
}

std::string bareCount(int points) { return numberText(points); }
std::string countedPoints(int points) { return numberText(points) + " Punkte"; }

}  // namespace

std::string exerciseSheetFileText(const ExerciseSheet& sheet) {
    return sheetText(sheet, countedPoints, true);
}

// Example: task 2 with 3 points, premises A and B and conclusion C reads "Aufgabe 2 (3): A, B |-
// C" here and "Aufgabe 2 (3 Punkte): A, B |- C" in the file text.
std::string normalisedSheetText(const ExerciseSheet& sheet) {
    return sheetText(sheet, bareCount, false);
}

// Hints are left out of the hashed text, so changing a hint keeps the fingerprint. Sources that
// differ only in blanks, turnstile spelling or "Punkt" versus "Punkte" give the same sheet, and so
// the same fingerprint.
std::string sheetFingerprint(const ExerciseSheet& sheet) {
    return sha256Hex(normalisedSheetText(sheet));
}

}  // namespace tessaro
