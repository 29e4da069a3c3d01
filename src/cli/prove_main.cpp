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
#include "commands/line_entry.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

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

    // Line 0 goes through the line entry command, so a wrong statement gets the window's words.
    TessaroState state;
    state.window.setText(ids::Performator, u"Es-gilt");
    state.window.setText(ids::Formula, utf8ToUtf16(argv[1]));
    state.window.setText(ids::Rule, u"Beh");
    enterLine(state);
    if (state.sheet.lineCount != 1)
        return fail(2, utf16ToWindows1252(state.window.text(ids::Message)));
    if (state.sheet.lines[0].performator != "Es-gilt" || state.sheet.lines[0].available)
        return fail(2, "Zeile 0 ist keine Behauptung."_w1252);

    const auto steps = findContinuation(state.sheet);
    if (!steps || !assistant::enterSteps(state.sheet, *steps)) {
        const auto counterexample = counterexampleText(state.sheet.lines[0].formula);
        return fail(1, counterexample ? *counterexample : "Kein Beweis gefunden."_w1252);
    }
    const std::string file = derivationFileText(state.sheet);
    std::fwrite(file.data(), 1, file.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
