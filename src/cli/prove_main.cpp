// tessaro-prove: writes a derivation file with a proof of a statement to standard output, or,
// with --erklaeren, the proof's lines with the idea of each step.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "cli/sheet_prove.h"
#include "files/derivation_file.h"
#include "proof/line_check.h"
#include "rules/rule_table.h"
#include "sheet/performators.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace {

using namespace tessaro;

// Printed only when --help or -h is the sole argument.
constexpr const char* Help =
    "Aufruf: tessaro-prove [--erklaeren] FORMEL\n"
    "        tessaro-prove --blatt BLATT [--latex]\n"
    "\n"
    "Sucht einen Beweis der Aussage FORMEL (in der internen Notation, z. B. \"(AsA)\" oder\n"
    "\"(QxF(x)sqxF(x))\") und schreibt ihn als Ableitungsdatei, wie sie \"Ableitung speichern\"\n"
    "schreibt (Windows-1252, CR LF), auf die Standardausgabe.\n"
    "\n"
    "  --erklaeren  schreibt statt der Datei jede Zeile des Beweises mit der Idee ihres\n"
    "               Schritts, eine Zeile je Beweiszeile (UTF-8).\n"
    "\n"
    "Ist die Aussage nicht beweisbar, nennt tessaro-prove eine Zeile der Wahrheitstafel oder\n"
    "einen Bereich von 1 bis 4 Dingen, in dem sie falsch ist. Eine allgemeingültige\n"
    "aussagenlogische Aussage wird immer bewiesen (zur Not durch Fallunterscheidung nach der\n"
    "Wahrheitstafel); passt ihr Beweis nicht auf das Beweisblatt (99 Zeilen), sagt\n"
    "tessaro-prove das. Findet die Suche bei einer prädikatenlogischen Aussage in ihren\n"
    "Grenzen weder einen Beweis noch ein Gegenbeispiel, sagt sie, dass sie aufgegeben hat.\n"
    "\n"
    "Mit --blatt BLATT prüft tessaro-prove jede Aufgabe eines Übungsblatts, bevor es\n"
    "ausgegeben wird: eine Zeile je Aufgabe, \"bewiesen\" oder \"abgeleitet\" (eine\n"
    "Ableitungsaufgabe aus ihren Prämissen) oder warum nicht. --latex schreibt stattdessen die\n"
    "Musterlösung, den Beweis jeder Aufgabe, als ein LaTeX-Dokument; Aufgaben ohne Beweis stehen\n"
    "dann auf der Standardfehlerausgabe. Exit-Status: 0 jede Aufgabe bewiesen, 1 eine nicht,\n"
    "2 das Blatt ist nicht lesbar.\n"
    "\n"
    "Exit-Status: 0 Beweis geschrieben, 1 kein Beweis gefunden oder die Aussage ist nicht\n"
    "beweisbar, 2 keine geschlossene korrekte Formel oder falscher Aufruf.\n";

// Converts the Windows-1252 message to UTF-8 for the terminal and returns the given status, so
// callers can return the call directly.
int fail(int status, const std::string& windows1252) {
    std::cerr << "tessaro-prove: " << windows1252ToUtf8(windows1252) << "\n";
    return status;
}

// "2 Also A KB 1": number, performator, formula, rule and the application lines it cites.
std::string lineText(const ProofLine& line, int number) {
    std::string text =
        numberText(number) + " " + line.performator + " " + line.formula + " " + line.rule;
    // A rule not found in the table cites no lines; otherwise its first citedFields application
    // line slots are appended.
    const Rule* rule = findRule(line.rule);
    for (int slot = 0; rule != nullptr && slot < rule->citedFields; ++slot)
        text += " " + numberText(line.applicationLines[slot]);
    return text;
}

// Line 0, then each step with its idea: "1 Sei A AR: Nimm das Antezedens an ...".
std::string explainedProof(const ProofLine& statement, const std::vector<ProofStep>& steps) {
    std::string text = lineText(statement, 0) + "\n";
    int number = 1;
    for (const ProofStep& step : steps)
        text += lineText(step.line, number++) + ": " + step.idea + "\n";
    return windows1252ToUtf8(text);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A --blatt anywhere hands the whole command line to the sheet proof, even before --help is
    // looked at.
    if (tessaro::cli::asksForSheet(arguments)) return tessaro::cli::runSheetProof(arguments);
    // --help counts only as the sole argument; next to other arguments it is collected as a
    // formula.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << Help;
        return 0;
    }
    bool explain = false;
    std::vector<std::string> formulas;
    // Every argument other than --erklaeren counts as a formula, so unknown options also land
    // here, and exactly one must remain.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--erklaeren")
            explain = true;
        else
            formulas.push_back(argv[i]);
    }
    if (formulas.size() != 1) {
        std::cerr << "tessaro-prove: genau eine Formel angeben (--help zeigt die Hilfe)\n";
        return 2;
    }

    // Line 0 goes through the line check, so a wrong statement gets the window's words.
    ProofSheet sheet;
    sheet.clearSheet();
    ProofLine statement;
    statement.performator = performators::EsGilt;
    statement.formula = utf8ToWindows1252(formulas.front());
    statement.rule = "Beh";
    const LineVerdict verdict = checkLine(sheet, statement, 0);
    // A refused statement exits with 2 and the line check's own message.
    if (!verdict.admitted) return fail(2, verdict.message);
    putOnSheet(sheet, 0, verdict);
    if (sheet.lines[0].available) return fail(2, "Zeile 0 ist keine Behauptung."_w1252);

    const auto steps = findContinuation(sheet);
    if (!steps || !assistant::enterSteps(sheet, *steps))
        return fail(1, noProofText(sheet.lines[0].formula));
    const std::string output =
        explain ? explainedProof(sheet.lines[0], *steps) : derivationFileText(sheet);
    // fwrite passes the Windows-1252 file text through byte for byte; a failing flush turns into
    // status 1.
    std::fwrite(output.data(), 1, output.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
