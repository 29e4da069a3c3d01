/*
 * Backs tessaro-prove --blatt: reads an exercise sheet, searches a proof for each task, and
 * reports the result per task or writes a LaTeX model solution. proveTask continues a statement
 * task's sheet with findContinuation, and replays findDerivation's steps onto the premise sheet
 * for a derivation task. In both cases a proof counts only when isTaskSolved agrees; otherwise a
 * Windows-1252 reason is kept. runSheetProof parses its own arguments and returns 1 if any task
 * lacks a proof.
 */
#include "cli/sheet_prove.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "assistant/derivation_search.h"
#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "files/exercise_sheet.h"
#include "files/file_texts.h"
#include "files/proof_export.h"
#include "proof/exercise_task.h"
#include "proof/replay.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace tessaro::cli {
namespace {

struct TaskProof {
    std::optional<ProofSheet> sheet;  // the task's starting lines and the lines found
    std::string why;                  // Windows-1252, when there is none
};

// The steps entered below the sheet's lines as the line entry enters them.
ProofSheet withSteps(ProofSheet sheet, const std::vector<ProofStep>& steps) {
    // Only the steps' lines are replayed; their ideas are dropped.
    std::vector<ProofLine> rows;
    for (const ProofStep& step : steps) rows.push_back(step.line);
    replayOnto(sheet, rows);
    return sheet;
}

TaskProof proveTask(const ExerciseTask& task) {
    TaskProof proof;
    if (!task.isDerivation()) {
        ProofSheet sheet = statementSheet(task.conclusion);
        const auto steps = findContinuation(sheet);
        // The sheet is kept only when the search found steps, all of them were entered and the
        // task counts as solved; otherwise the reason is noProofText of the conclusion.
        if (steps && assistant::enterSteps(sheet, *steps) && isTaskSolved(sheet, task))
            proof.sheet = sheet;
        else
            proof.why = noProofText(task.conclusion);
        return proof;
    }
    const auto steps = findDerivation(task.premises, task.conclusion);
    // An empty premise sheet fails the task just as a failed search does.
    const std::optional<ProofSheet> premises = premiseSheet(task.premises);
    if (steps && premises) {
        ProofSheet sheet = withSteps(*premises, *steps);
        if (isTaskSolved(sheet, task)) proof.sheet = sheet;
    }
    if (!proof.sheet) {
        // The reason names the statement formed from premises and conclusion and adds noProofText
        // for that statement.
        const FormulaText statement = derivationStatement(task.premises, task.conclusion);
        proof.why = "Keine Ableitung gefunden; für die Aussage "_w1252 + statement +
                    " gilt: " + noProofText(statement);
    }
    return proof;
}

// "Aufgabe 2 (3 Punkte)", the model solution's heading of the task.
std::string taskHeading(const ExerciseTask& task) {
    return "Aufgabe " + numberText(task.number) + " (" + numberText(task.points) +
           (task.points == 1 ? " Punkt)" : " Punkte)");
}

// The heading and the task's formulas: "Aufgabe 2 (3 Punkte): (AsB), nB |- nA".
std::string taskLine(const ExerciseTask& task) {
    std::string heading = taskHeading(task) + ": ";
    // Premises are joined by ", " with " |- " after the last; a task without premises gives just
    // the heading and the conclusion.
    for (std::size_t i = 0; i < task.premises.size(); ++i)
        heading += task.premises[i] + (i + 1 < task.premises.size() ? ", " : " |- ");
    return heading + task.conclusion;
}

int usageError(const std::string& problem) {
    std::cerr << "tessaro-prove: " << problem << "\n"
              << "Aufruf: tessaro-prove --blatt BLATT [--latex]\n";
    return 2;
}

}  // namespace

bool asksForSheet(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--blatt") != arguments.end();
}

int runSheetProof(const std::vector<std::string>& arguments) {
    std::optional<std::string> sheetFile;
    bool latex = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Only the first --blatt takes a value, and only if one follows. A second --blatt, or one
        // at the end, falls through to the unexpected-argument error.
        if (arguments[i] == "--blatt" && !sheetFile && i + 1 < arguments.size())
            sheetFile = arguments[++i];
        else if (arguments[i] == "--latex")
            latex = true;
        else
            return usageError("unerwartetes Argument „" + arguments[i] + "“");
    }
    if (!sheetFile) return usageError("--blatt ohne BLATT");
    const FileReading<ExerciseSheet> reading = readExerciseSheet(*sheetFile);
    if (!reading.ok()) {
        std::cerr << "tessaro-prove: "
                  << utf16ToUtf8(file_texts::sheetOpenNotice(*sheetFile, reading.problem)) << "\n";
        return 2;
    }

    int status = 0;
    std::vector<LatexProof> document;
    for (const ExerciseTask& task : reading.content.tasks) {
        const TaskProof proof = proveTask(task);
        const std::string heading = taskHeading(task);
        std::string line = windows1252ToUtf8(taskLine(task)) + ": ";
        if (proof.sheet) {
            line += (task.isDerivation() ? "abgeleitet in " : "bewiesen in ") +
                    std::to_string(proof.sheet->lineCount) + " Zeilen";
            // Every task enters the document, carrying either its proof sheet or its reason.
            document.push_back({heading, *proof.sheet, {}});
        } else {
            status = 1;
            line += windows1252ToUtf8(proof.why);
            document.push_back({heading, {}, proof.why});
        }
        // With --latex, only unproved tasks are reported, on standard error, so standard output
        // holds the document alone.
        if (!latex)
            std::cout << line << "\n";
        else if (!proof.sheet)
            std::cerr << "tessaro-prove: " << line << "\n";
    }
    if (latex) std::cout << proofsLatexDocument(reading.content.title, document);
    std::cout.flush();
    return status;
}

}  // namespace tessaro::cli
