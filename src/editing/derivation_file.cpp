/*
 * Writes the proof sheet as a derivation file, reads one back, and runs the save and load
 * commands. The file holds the line count, then seven values for each line: availability,
 * performator, formula, rule and three application-line numbers, each ended by CR LF. Reading
 * splits the bytes into words at blanks, tabs and line ends. It refuses the whole file at the
 * first fault, with a German message naming the file line. Saving writes a temporary file and
 * renames it over the target; loading replaces the sheet and rebuilds the three list columns only
 * after a faultless read.
 */
#include "editing/derivation_file.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

#include "formula/codepage.h"
#include "formula/notation.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"
#include "window/tessaro_state.h"

namespace tessaro {
namespace {

// The reader accepts any run of separators, so files that use LF alone or blanks read as well.
const std::string LineEnd = "\r\n";

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Hands out one word after another and knows the file line each one stands on.
class WordReader {
  public:
    explicit WordReader(std::string_view bytes) : bytes_(bytes) {}

    // The next word; empty at the end of the bytes.
    std::string_view next() {
        // Separators are skipped while lines are counted. A LF counts, and a CR counts only when
        // no LF follows it, so CR LF, LF and a lone CR each end one line.
        while (pos_ < bytes_.size() && isSeparator(bytes_[pos_])) {
            const char c = bytes_[pos_++];
            const bool crAlone = c == '\r' && (pos_ == bytes_.size() || bytes_[pos_] != '\n');
            if (c == '\n' || crAlone) ++line_;
        }
        // Set even when no word follows, so at the end it holds the line reached after the
        // trailing separators.
        wordLine_ = line_;
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && !isSeparator(bytes_[pos_])) ++pos_;
        // Moves only when a word was found; its start value of 0 stands for no word yet.
        if (pos_ > start) lastWordLine_ = line_;
        return bytes_.substr(start, pos_ - start);
    }

    int wordLine() const { return wordLine_; }  // the line of the word last handed out

    // The line a value missing at the end would have stood on: the last line, unless a word
    // already stands on it.
    int missingLine() const { return lastWordLine_ == line_ ? line_ + 1 : line_; }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int wordLine_ = 1;
    int lastWordLine_ = 0;
};

// Only a word that is an int from end to end passes. from_chars stops at a non-digit, refuses a
// leading plus and reports overflow, so "12a", "+3" and a value past int all fail, and so does an
// empty word.
bool readInteger(std::string_view word, int& value) {
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

// A word as quoted in a message: cut short, so a long broken line cannot flood the notice.
std::string quoted(std::string_view word) {
    // A 40-byte word shows as its first 30 bytes and an ellipsis, inside German quotation marks.
    constexpr std::size_t Shown = 30;
    std::string text = "„"_w1252 + std::string(word.substr(0, Shown));
    if (word.size() > Shown) text += "…"_w1252;
    return text + "“"_w1252;
}

// What the k-th value of a row holds, for the messages.
const std::string& valueName(int k) {
    // k runs from 0 to 6 in the order of a row's values in the file.
    static const std::array<std::string, 7> names = {"die Verfügbarkeit"_w1252,
                                                     "der Performator"_w1252,
                                                     "die Formel"_w1252,
                                                     "die Regel"_w1252,
                                                     "die 1. Anwendungszeile"_w1252,
                                                     "die 2. Anwendungszeile"_w1252,
                                                     "die 3. Anwendungszeile"_w1252};
    return names[k];
}

std::string ofRow(int k, int row) {
    // For example, ofRow(2, 4) gives " (die Formel von Ableitungszeile 4)."; the row is the
    // zero-based index.
    return " (" + valueName(k) + " von Ableitungszeile " + numberText(row) + ").";
}

std::string missing(int line, int k, int row) {
    return "Zeile " + numberText(line) + " fehlt" + ofRow(k, row);
}

std::u16string pathText(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace

std::string derivationFileText(const ProofSheet& sheet) {
    // For two lines the text is the count, then 14 value lines: 15 lines in all.
    std::string text = numberText(sheet.lineCount) + LineEnd;
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        text += (line.available ? "1" : "0") + LineEnd;
        text += line.performator + LineEnd;
        text += line.formula + LineEnd;
        text += line.rule + LineEnd;
        for (int slot : line.applicationLines) text += numberText(slot) + LineEnd;
    }
    return text;
}

DerivationReading parseDerivationFile(std::string_view bytes) {
    DerivationReading reading;
    // Drops any rows read so far, so a refused reading holds only the problem and no partial
    // sheet.
    auto refuse = [&reading](std::string problem) {
        reading.rows.clear();
        reading.problem = std::move(problem);
        return reading;
    };
    WordReader words(bytes);

    const std::string_view countWord = words.next();
    // An empty file, or one made only of separators.
    if (countWord.empty()) return refuse("Sie ist leer.");
    int count = 0;
    // The count is checked against MaxLines before the rows are sized, so the rows never outgrow
    // the sheet.
    if (!readInteger(countWord, count) || count < 0 || count > MaxLines)
        return refuse("Zeile " + numberText(words.wordLine()) + " enthält "_w1252 +
                      quoted(countWord) + " statt einer Zeilenzahl von 0 bis 99.");

    reading.rows.resize(count);
    for (int row = 0; row < count; ++row) {
        ProofLine& line = reading.rows[row];
        // Values 1 to 3 go to these targets through texts[k - 1].
        std::array<std::string*, 3> texts = {&line.performator, &line.formula, &line.rule};
        for (int k = 0; k < 7; ++k) {
            const std::string_view word = words.next();
            if (word.empty()) return refuse(missing(words.missingLine(), k, row));
            // The line of this word itself, not of the separators skipped before it.
            const std::string at = "Zeile " + numberText(words.wordLine());
            const std::string found = at + " enthält "_w1252 + quoted(word);
            if (k == 0) {
                // Only the exact words "0" and "1" pass; "01" is refused.
                if (word != "0" && word != "1")
                    return refuse(found + " statt 0 oder 1" + ofRow(k, row));
                line.available = word == "1";
            } else if (k <= 3) {
                // A text longer than MaxDerivationTextBytes bytes refuses the whole file.
                if (word.size() > MaxDerivationTextBytes)
                    return refuse(at + " ist länger als 32.767 Zeichen"_w1252 + ofRow(k, row));
                texts[k - 1]->assign(word);
            } else if (!readInteger(word, line.applicationLines[k - 4])) {
                return refuse(found + " statt einer ganzen Zahl" + ofRow(k, row));
            }
        }
    }

    // Any word left after the counted rows refuses the file, so a count smaller than the rows
    // written is caught.
    const std::string_view rest = words.next();
    if (!rest.empty())
        return refuse("Zeile " + numberText(words.wordLine()) + " enthält "_w1252 + quoted(rest) +
                      " nach dem Ende der Ableitung.");
    return reading;
}

// The problem in the words of the load notice. A device or a pipe is no file, and a file far
// larger than any the program writes is not read at all.
std::string readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code error;
    // With an error_code, a missing path gives false instead of throwing. A missing file, a
    // folder, a device and a pipe therefore all get the same message.
    if (!std::filesystem::is_regular_file(path, error)) return "Sie lässt sich nicht öffnen."_w1252;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return "Sie lässt sich nicht öffnen."_w1252;
    // The size is checked before the buffer is sized, so the buffer never grows past MaxFileBytes.
    if (size > MaxFileBytes) return "Sie ist größer als 16 MB."_w1252;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "Sie lässt sich nicht öffnen."_w1252;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank between the size check and the read leaves gcount short.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return "Sie lässt sich nicht lesen."_w1252;
    return {};
}

DerivationReading readDerivationFile(const std::filesystem::path& path) {
    std::string bytes;
    std::string problem = readWholeFile(path, bytes);
    // A file problem gives a reading with no rows and only the problem.
    if (!problem.empty()) return {{}, std::move(problem)};
    return parseDerivationFile(bytes);
}

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    // Written beside the target and renamed over it, so the old file is never half replaced.
    std::filesystem::path temporary = path;
    // The temporary name is the target's full name plus a suffix, so it lands in the same folder
    // as the target.
    temporary += ".tessaro-tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "Im Ordner der Datei lässt sich nicht schreiben."_w1252;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the bytes; a failed write shows in out's state, which is checked next.
    out.close();
    std::error_code error;
    if (!out) {
        // The target has not been touched yet. The error of the removal itself is ignored.
        std::filesystem::remove(temporary, error);
        return "Beim Schreiben ist ein Fehler aufgetreten."_w1252;
    }
    // rename replaces a target that already exists.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "Die Datei lässt sich nicht ersetzen."_w1252;
    }
    return {};
}

std::u16string derivationLoadNotice(const std::filesystem::path& path, std::string_view problem) {
    // The path is converted from UTF-8 and the fixed texts from Windows-1252, each on its own,
    // before they are joined.
    return windows1252ToUtf16("Die Datei „"_w1252) + pathText(path) +
           windows1252ToUtf16("“ kann nicht als Ableitung geladen werden: "_w1252 +
                              std::string(problem));
}

std::u16string derivationSaveNotice(const std::filesystem::path& path, std::string_view problem) {
    return windows1252ToUtf16("Die Ableitung kann nicht in der Datei „"_w1252) + pathText(path) +
           windows1252ToUtf16(
               "“ gespeichert werden: "_w1252 + std::string(problem) +
               " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

void saveDerivation(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath();
    // A cancelled dialog changes nothing, not even proofUnsaved.
    if (!path) return;
    const std::string problem = replaceFileContents(*path, derivationFileText(state.sheet));
    if (!problem.empty()) {
        // On failure proofUnsaved keeps its value, so the work still counts as unsaved.
        state.notices.push_back(derivationSaveNotice(*path, problem));
        return;
    }
    // Reached only after the rename has succeeded.
    state.proofUnsaved = false;
}

void loadDerivation(TessaroState& state) {
    // The current proof is replaced only by a file read in full; a cancellation or a broken
    // file leaves it as it is.
    const auto path = state.fileDialogs->askOpenPath();
    if (!path) return;
    DerivationReading reading = readDerivationFile(*path);
    // A fault is reported before anything on the sheet or in the window has changed.
    if (!reading.ok()) {
        state.notices.push_back(derivationLoadNotice(*path, reading.problem));
        return;
    }

    ProofSheet& sheet = state.sheet;
    sheet.clearSheet();
    for (std::size_t i = 0; i < reading.rows.size(); ++i)
        sheet.lines[i] = std::move(reading.rows[i]);
    // Set after all the lines are in place, from the number of rows read.
    sheet.lineCount = static_cast<int>(reading.rows.size());

    ControlModel& window = state.window;
    // The three columns are emptied, then refilled with one row per loaded line in each.
    for (int id : {ids::NumberList, ids::FormulaList, ids::RuleList}) window.clearList(id);
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        // Two blanks after the full stop: the loaded rows look so until the list is rebuilt.
        window.appendRow(ids::NumberList,
                         windows1252ToUtf16(numberText(i) + ".  " + (line.available ? "|" : " ") +
                                            "  " + line.performator));
        // The formula column shows the display form of the formula, not its file text.
        window.appendRow(ids::FormulaList, toDisplayText(line.formula));
        // The sheet already holds every loaded line, so the rule text can draw on any of them.
        window.appendRow(ids::RuleList, windows1252ToUtf16(ruleColumnText(sheet, i)));
    }
    window.setText(ids::Message, u"");
    // The entry fields and their copies in window.data are emptied together, so the record matches
    // the controls.
    for (int id : {ids::Performator, ids::Formula, ids::Rule}) window.setText(id, u"");
    window.data.performator.clear();
    window.data.formula.clear();
    window.data.rule.clear();
    // The sheet no longer holds the proof a collect button would take.
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    // The loaded proof counts as saved, so hasUnsavedWork finds no unsaved proof right after a
    // load.
    state.proofUnsaved = false;
}

}  // namespace tessaro
