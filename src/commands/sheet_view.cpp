#include "commands/sheet_view.h"

#include <cassert>

#include "formula/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void showNumberAndFormulaColumns(ControlModel& window, const ProofSheet& sheet, int count) {
    assert(count >= 0 && count <= MaxLines);
    window.clearList(ids::NumberList);
    window.clearList(ids::FormulaList);
    for (int i = 0; i < count; ++i) {
        window.appendRow(ids::NumberList, windows1252ToUtf16(numberColumnText(sheet, i)));
        window.appendRow(ids::FormulaList, toDisplayText(sheet.lines[i].formula));
    }
}

void appendRuleColumnRow(ControlModel& window, const ProofSheet& sheet, int i) {
    window.appendRow(ids::RuleList, windows1252ToUtf16(ruleColumnText(sheet, i)));
}

void showSheetColumns(ControlModel& window, const ProofSheet& sheet, int count) {
    showNumberAndFormulaColumns(window, sheet, count);
    window.clearList(ids::RuleList);
    for (int i = 0; i < count; ++i) appendRuleColumnRow(window, sheet, i);
}

void showLoadedSheetColumns(ControlModel& window, const ProofSheet& sheet) {
    showSheetColumns(window, sheet, sheet.lineCount);
    window.clearList(ids::NumberList);
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        window.appendRow(ids::NumberList,
                         windows1252ToUtf16(numberText(i) + ".  " + (line.available ? "|" : " ") +
                                            "  " + line.performator));
    }
}

}  // namespace tessaro
