#include "commands/sheet_view.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/display_glyphs.h"
#include "rules/rule_table.h"
#include "sheet/scope_bars.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void showNumberAndFormulaColumns(ControlModel& window, const ProofSheet& sheet, int count) {
    assert(count >= 0 && count <= MaxLines);
    window.clearList(ids::NumberList);
    window.clearList(ids::FormulaList);
    for (int i = 0; i < count; ++i) {
        window.appendRow(ids::NumberList, windows1252ToUtf16(numberColumnText(sheet, i)));
        window.appendRow(ids::FormulaList, shownFormula(window, sheet.lines[i].formula));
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

void showScopeBars(ControlModel& window, const ProofSheet& sheet) {
    const int shown = static_cast<int>(window.rows(ids::FormulaList).size());
    std::vector<RowBar> bars;
    for (const ScopeBar& bar : scopeBars(sheet, ruleClosesSection)) {
        if (bar.firstRow >= shown) continue;  // a row the column does not show has no bar
        bars.push_back({.firstRow = bar.firstRow,
                        .lastRow = std::min(bar.lastRow, shown - 1),
                        .depth = bar.depth,
                        .open = bar.open});
    }
    window.setRowBars(ids::FormulaList, std::move(bars));
}

}  // namespace tessaro
