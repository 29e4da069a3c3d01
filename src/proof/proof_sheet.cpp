/*
 * Resets the rows of a proof sheet and builds the text of its number and rule columns. A cleared
 * row is left available.
 */
#include "proof/proof_sheet.h"

namespace tessaro {

void ProofSheet::clearLine(int i) {
    ProofLine& line = lines.at(i);
    line.performator.clear();
    line.formula.clear();
    line.rule.clear();
    line.message.clear();
    line.available = true;
}

void ProofSheet::clearSheet() {
    lineCount = 0;
    for (ProofLine& line : lines) {
        line = ProofLine{};
        line.available = true;
    }
}

std::string numberColumnText(const ProofSheet& sheet, int i) {
    const ProofLine& line = sheet.lines.at(i);
    // A bar after the number marks an available line, and a blank marks an unavailable one.
    return numberText(i) + ". " + (line.available ? "|" : " ") + "  " + line.performator;
}

std::string ruleColumnText(const ProofSheet& sheet, int i) {
    const ProofLine& line = sheet.lines.at(i);
    std::string text = "| " + line.rule + " ";
    // Empty citation slots hold NoLine and are left out.
    for (int slot : line.applicationLines)
        if (slot != NoLine) text += numberText(slot) + " ";
    return text;
}

}  // namespace tessaro
