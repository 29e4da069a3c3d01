/*
 * Edits and formats single rows of a ProofSheet. It offers two ways to report a fault, resets of
 * one row or of every row, and the column texts.
 */
#include "sheet/proof_sheet.h"

#include <cassert>

namespace tessaro {

void refuseLine(ProofLine& line, const std::string& message) {
    line.available = false;
    line.message = message;
}

// Unlike refuseLine, this keeps earlier texts, so several faults of one check read one after
// another.
void addFault(ProofLine& line, const std::string& message) {
    line.available = false;
    line.message += message;
}

void ProofSheet::clearLine(int i) {
    assert(i >= 0 && i < MaxLines);
    // Repeats the assert's test, so builds with NDEBUG still never index outside lines.
    if (i < 0 || i >= MaxLines) return;
    ProofLine& line = lines[i];
    line.performator.clear();
    line.formula.clear();
    line.rule.clear();
    line.message.clear();
    line.available = true;
}

void ProofSheet::clearSheet() {
    lineCount = 0;
    for (ProofLine& line : lines) {
        // A fresh ProofLine has NoLine slots but is unavailable, hence the next line.
        line = ProofLine{};
        line.available = true;
    }
}

std::string numberColumnText(const ProofSheet& sheet, int i) {
    assert(i >= 0 && i < MaxLines);
    const ProofLine& line = sheet.lines[i];
    return numberText(i) + ". " + (line.available ? "|" : " ") + "  " + line.performator;
}

std::string ruleColumnText(const ProofSheet& sheet, int i) {
    assert(i >= 0 && i < MaxLines);
    const ProofLine& line = sheet.lines[i];
    std::string text = "| " + line.rule + " ";
    for (int slot : line.applicationLines)
        if (slot != NoLine) text += numberText(slot) + " ";
    return text;
}

}  // namespace tessaro
