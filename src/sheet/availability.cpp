#include "sheet/availability.h"

#include <algorithm>

#include "formula/windows1252_literal.h"

namespace tessaro {
namespace {

// Section bounds come from typed fields; nothing outside the sheet is ever touched.
int clampToSheet(int i) { return std::clamp(i, 0, MaxLines - 1); }

}  // namespace

bool isAssumption(const ProofLine& line) {
    return line.performator == "Sei" || line.performator == "Wäre"_w1252;
}

int lastAvailableAssumption(const ProofSheet& sheet) {
    for (int i = std::min(sheet.lineCount, MaxLines - 1); i >= 0; --i)
        if (sheet.lines[i].available && isAssumption(sheet.lines[i])) return i;
    return 0;
}

void dischargeSection(ProofSheet& sheet, int first, int last) {
    if (first > last || last < 0 || first >= MaxLines) return;
    for (int i = clampToSheet(first); i <= clampToSheet(last); ++i)
        if (sheet.lines[i].performator != "Da") sheet.lines[i].available = false;
}

bool hasContradictionPartner(const ProofSheet& sheet, int first, int last) {
    if (last < first || last < 0 || first >= MaxLines || last >= MaxLines) return false;
    const FormulaText& end = sheet.lines[last].formula;
    for (int i = clampToSheet(first); i <= last; ++i) {
        const ProofLine& line = sheet.lines[i];
        if (line.available && (line.formula == "n" + end || "n" + line.formula == end)) return true;
    }
    return false;
}

}  // namespace tessaro
