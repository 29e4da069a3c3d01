// tessaro-prove: writes a derivation file with a proof of a statement to standard output.
#include <cstdio>
#include <iostream>
#include <string>

#include "assistant/counterexample.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "files/derivation_file.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"
#include "proof/line_check.h"
#include "sheet/performators.h"

namespace {

using tessaro::operator""_w1252;

constexpr const char* Help =
    "Aufruf: tessaro-prove FORMEL\n"
    "\n"
    "Sucht einen Beweis der Aussage FORMEL (in der internen Notation, z. B. \"(AsA)\" oder\n"
    "\"(QxF(x)sqxF(x))\") und schreibt ihn als Ableitungsdatei, wie sie \"Ableitung speichern\"\n"
    "schreibt (Windows-1252, CR LF), auf die Standardausgabe.\n"
    "\n"
    "Exit-Status: 0 Beweis geschrieben, 1 kein Beweis gefunden oder die Aussage ist nicht\n"
    "beweisbar, 2 keine geschlossene korrekte Formel oder falscher Aufruf.\n";

int fail(int status, const std::string& windows1252) {
    std::cerr << "tessaro-prove: " << tessaro::windows1252ToUtf8(windows1252) << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaro;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << Help;
        return 0;
    }
    if (argc != 2) {
        std::cerr << "tessaro-prove: genau eine Formel angeben (--help zeigt die Hilfe)\n";
        return 2;
    }

    // Line 0 goes through the line check, so a wrong statement gets the window's words.
    ProofSheet sheet;
    sheet.clearSheet();
    ProofLine statement;
    statement.performator = performators::EsGilt;
    statement.formula = utf8ToWindows1252(argv[1]);
    statement.rule = "Beh";
    const LineVerdict verdict = checkLine(sheet, statement, 0);
    if (!verdict.admitted) return fail(2, verdict.message);
    putOnSheet(sheet, 0, verdict);
    if (sheet.lines[0].available) return fail(2, "Zeile 0 ist keine Behauptung."_w1252);

    const auto steps = findContinuation(sheet);
    if (!steps || !assistant::enterSteps(sheet, *steps)) {
        const auto counterexample = counterexampleText(sheet.lines[0].formula);
        return fail(1, counterexample ? *counterexample : "Kein Beweis gefunden."_w1252);
    }
    const std::string file = derivationFileText(sheet);
    std::fwrite(file.data(), 1, file.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
