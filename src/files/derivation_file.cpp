/*
 * Writes one proof sheet's lines as a derivation file and reads such a file back into rows.
 * derivationFileText puts the line count first, then for each line the availability flag,
 * performator, formula, rule and each application slot, each followed by CR LF.
 * parseDerivationFile turns the bytes into Windows-1252 text, walks its words in that same order,
 * and refuses the whole file at the first bad, missing or surplus word.
 */
#include "files/derivation_file.h"

#include <array>

#include "files/file_encoding.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "formula/notation.h"

namespace tessaro {
namespace {

const std::string LineEnd = "\r\n";

// The values of a row, in file order.
enum RowValue { Available, Performator, Formula, Rule, FirstSlot, ValuesPerRow = FirstSlot + 3 };

}  // namespace

std::string derivationFileText(const ProofSheet& sheet) {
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

FileReading<DerivationRows> parseDerivationFile(std::string_view bytes) {
    auto refuse = [](std::string problem) {
        return FileReading<DerivationRows>{{}, std::move(problem)};
    };
    const FileReading<std::string> text = windows1252FileText(bytes);
    if (!text.ok()) return refuse(text.problem);
    WordReader words(text.content);

    const std::string_view countWord = words.next();
    // An empty word means no words remain; here it means the file held nothing.
    if (countWord.empty()) return refuse(file_texts::Empty);
    int count = 0;
    // The count is checked against 0 to MaxLines before resize, so the vector never holds more
    // than MaxLines rows.
    if (!parseNumberText(countWord, count) || count < 0 || count > MaxLines)
        return refuse(file_texts::notALineCount(words.wordLine(), countWord));

    FileReading<DerivationRows> reading;
    reading.content.resize(count);
    for (int row = 0; row < count; ++row) {
        ProofLine& line = reading.content[row];
        // texts maps Performator, Formula and Rule (values 1 to 3) to indexes 0 to 2 through value
        // - Performator.
        const std::array<std::string*, 3> texts = {&line.performator, &line.formula, &line.rule};
        for (int value = Available; value < ValuesPerRow; ++value) {
            const std::string_view word = words.next();
            const std::string what = file_texts::rowValue(value, row);
            // Each message names the row and the value; missingLine and wordLine give the line
            // where the word was expected or found.
            if (word.empty()) return refuse(file_texts::lineMissing(words.missingLine(), what));
            const int at = words.wordLine();
            if (value == Available) {
                if (word != "0" && word != "1")
                    return refuse(file_texts::lineHolds(at, word, file_texts::ZeroOrOne, what));
                line.available = word == "1";
            } else if (value < FirstSlot) {
                if (word.size() > MaxFormulaBytes) return refuse(file_texts::lineTooLong(at, what));
                texts[value - Performator]->assign(word);
            } else if (!parseNumberText(word, line.applicationLines[value - FirstSlot])) {
                return refuse(file_texts::lineHolds(at, word, file_texts::AnInteger, what));
            }
        }
    }

    // A word after the last row refuses the file, so a file holding more rows than its count is
    // not taken in part.
    const std::string_view rest = words.next();
    if (!rest.empty()) return refuse(file_texts::afterTheDerivation(words.wordLine(), rest));
    return reading;
}

FileReading<DerivationRows> readDerivationFile(const std::filesystem::path& path) {
    FileReading<std::string> file = readWholeFile(path);
    if (!file.ok()) return {{}, std::move(file.problem)};
    return parseDerivationFile(file.content);
}

}  // namespace tessaro
