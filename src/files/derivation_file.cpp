#include "files/derivation_file.h"

#include <array>

#include "files/text_file.h"
#include "formula/codepage.h"
#include "formula/notation.h"
#include "formula/windows1252_literal.h"

namespace tessaro {
namespace {

const std::string LineEnd = "\r\n";

// What the k-th value of a row holds, for the messages.
const std::string& valueName(int k) {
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
    return " (" + valueName(k) + " von Ableitungszeile " + numberText(row) + ").";
}

std::string missing(int line, int k, int row) {
    return "Zeile " + numberText(line) + " fehlt" + ofRow(k, row);
}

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

DerivationReading parseDerivationFile(std::string_view bytes) {
    DerivationReading reading;
    auto refuse = [&reading](std::string problem) {
        reading.rows.clear();
        reading.problem = std::move(problem);
        return reading;
    };
    WordReader words(bytes);

    const std::string_view countWord = words.next();
    if (countWord.empty()) return refuse("Sie ist leer.");
    int count = 0;
    if (!readInteger(countWord, count) || count < 0 || count > MaxLines)
        return refuse("Zeile " + numberText(words.wordLine()) + " enthält "_w1252 +
                      quoted(countWord) + " statt einer Zeilenzahl von 0 bis 99.");

    reading.rows.resize(count);
    for (int row = 0; row < count; ++row) {
        ProofLine& line = reading.rows[row];
        std::array<std::string*, 3> texts = {&line.performator, &line.formula, &line.rule};
        for (int k = 0; k < 7; ++k) {
            const std::string_view word = words.next();
            if (word.empty()) return refuse(missing(words.missingLine(), k, row));
            const std::string at = "Zeile " + numberText(words.wordLine());
            const std::string found = at + " enthält "_w1252 + quoted(word);
            if (k == 0) {
                if (word != "0" && word != "1")
                    return refuse(found + " statt 0 oder 1" + ofRow(k, row));
                line.available = word == "1";
            } else if (k <= 3) {
                if (word.size() > MaxDerivationTextBytes)
                    return refuse(at + " ist länger als 32.767 Zeichen"_w1252 + ofRow(k, row));
                texts[k - 1]->assign(word);
            } else if (!readInteger(word, line.applicationLines[k - 4])) {
                return refuse(found + " statt einer ganzen Zahl" + ofRow(k, row));
            }
        }
    }

    const std::string_view rest = words.next();
    if (!rest.empty())
        return refuse("Zeile " + numberText(words.wordLine()) + " enthält "_w1252 + quoted(rest) +
                      " nach dem Ende der Ableitung.");
    return reading;
}

DerivationReading readDerivationFile(const std::filesystem::path& path) {
    std::string bytes;
    std::string problem = readWholeFile(path, bytes);
    if (!problem.empty()) return {{}, std::move(problem)};
    return parseDerivationFile(bytes);
}

std::u16string derivationLoadNotice(const std::filesystem::path& path, std::string_view problem) {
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

}  // namespace tessaro
