/*
 * Decides which rows may still be cited and closes assumption sections. The ProofSheet overload
 * reads the entered rows. The LineUnderCheck overloads read, and dischargeSection writes, only the
 * check's working flags and candidate.
 */
#include "sheet/availability.h"

#include <algorithm>

#include "sheet/performators.h"

namespace tessaro {
namespace {

// Section bounds come from typed fields; nothing outside the sheet is ever touched.
int clampToSheet(int i) { return std::clamp(i, 0, MaxLines - 1); }

// The size test comes first, so f[0] and the compare stay in range. Either order matches: "nA"
// against "A" is true, and so is "A" against "nA".
bool contradicts(const FormulaText& f, const FormulaText& g) {
    return (f.size() == g.size() + 1 && f[0] == 'n' && f.compare(1, g.size(), g) == 0) ||
           (g.size() == f.size() + 1 && g[0] == 'n' && g.compare(1, f.size(), f) == 0);
}

}  // namespace

bool isAssumption(const ProofLine& line) {
    return line.performator == performators::Sei || line.performator == performators::Waere;
}

int lastAvailableAssumption(const ProofSheet& sheet) {
    for (int i = std::min(sheet.lineCount, MaxLines) - 1; i >= 0; --i)
        if (sheet.lines[i].available && isAssumption(sheet.lines[i])) return i;
    return 0;
}

int lastAvailableAssumption(const LineUnderCheck& check) {
    for (int i = check.row(); i >= 0; --i)
        if (check.isAvailable(i) && isAssumption(check.lineAt(i))) return i;
    return 0;
}

void dischargeSection(LineUnderCheck& check, int first, int last) {
    // An empty or wholly off-sheet range does nothing. A partly off-sheet one is clamped: first
    // -5, last 2 marks rows 0 to 2.
    if (first > last || last < 0 || first >= MaxLines) return;
    for (int i = clampToSheet(first); i <= clampToSheet(last); ++i)
        if (check.lineAt(i).performator != performators::Da) check.markUnavailable(i);
}

int contradictionPartner(const LineUnderCheck& check, int first, int last) {
    if (last < first || last < 0 || first >= MaxLines || last >= MaxLines) return NoLine;
    const FormulaText& end = check.lineAt(last).formula;
    for (int i = clampToSheet(first); i < last; ++i)
        if (check.isAvailable(i) && contradicts(check.lineAt(i).formula, end)) return i;
    return NoLine;
}

}  // namespace tessaro
