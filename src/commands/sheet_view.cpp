/*
 * Fills the window's number, formula and rule columns from a ProofSheet and draws the
 * assumption-section bars beside the formula column. showSheetColumnsFrom is the incremental path:
 * the caller passes the first changed row and the marks from before the change (from
 * availabilityOf), and earlier rows are kept unless their mark changed. showSheetColumns and
 * showLoadedSheetColumns rebuild all the rows on top of it. showScopeBars keeps a
 * SectionCloserCache between calls, so the rule table is asked only about rules whose text
 * changed, and the bars are worked out again only when the revision, line count or shown row count
 * changed.
 */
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

std::bitset<MaxLines> availabilityOf(const ProofSheet& sheet) {
    std::bitset<MaxLines> marks;
    // Reads all MaxLines entries, the lines past lineCount included.
    for (int i = 0; i < MaxLines; ++i) marks[i] = sheet.lines[i].available;
    return marks;
}

namespace {

std::u16string numberRow(const ProofSheet& sheet, int i) {
    return windows1252ToUtf16(numberColumnText(sheet, i));
}

// The rows before `from` are the sheet's as the columns show it: enough of them, and a number
// column in its usual form (after "Ableitung laden" it has two blanks after the full stop).
bool showsRowsBefore(const ControlModel& window, const ProofSheet& sheet, int from) {
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        if (static_cast<int>(window.rows(column).size()) < from) return false;
    // Only row 0 is compared: showLoadedSheetColumns writes the loaded form into every row, so row
    // 0 tells which form the column has. A changed mark on row 0 also fails this test and forces a
    // full rebuild.
    return from == 0 || window.rows(ids::NumberList)[0] == numberRow(sheet, 0);
}

}  // namespace

void showSheetColumnsFrom(ControlModel& window, const ProofSheet& sheet, int count, int from,
                          const std::bitset<MaxLines>& marksBefore, bool keepRuleSelection) {
    assert(count >= 0 && count <= MaxLines);
    // A `from` past the rows to show is pulled back to count; from 5 with count 3 becomes 3.
    from = std::clamp(from, 0, count);
    if (!showsRowsBefore(window, sheet, from)) from = 0;
    // Only the number column carries the availability mark, so it is the only one rewritten among
    // the kept rows.
    for (int i = 0; i < from; ++i)
        if (sheet.lines[i].available != marksBefore[i])
            window.setRow(ids::NumberList, i, numberRow(sheet, i));
    // Read before the selection is cleared below, so that it can be put back.
    const int ruleSelection = window.selectedRow(ids::RuleList);
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList}) {
        window.selectRow(column, -1);
        // Drops every row from `from` on, including rows past count left from a longer sheet.
        window.truncateRows(column, from);
    }
    for (int i = from; i < count; ++i) {
        window.appendRow(ids::NumberList, numberRow(sheet, i));
        window.appendRow(ids::FormulaList, shownFormula(window, sheet.lines[i].formula));
        window.appendRow(ids::RuleList, windows1252ToUtf16(ruleColumnText(sheet, i)));
    }
    if (keepRuleSelection) window.selectRow(ids::RuleList, ruleSelection);
}

void showSheetColumns(ControlModel& window, const ProofSheet& sheet, int count) {
    // Starting at row 0 keeps nothing, so the empty marks are never compared.
    showSheetColumnsFrom(window, sheet, count, 0, {}, false);
}

void showLoadedSheetColumns(ControlModel& window, const ProofSheet& sheet) {
    showSheetColumns(window, sheet, sheet.lineCount);
    // Overwrites each number row the rebuild wrote: an available line with performator P reads
    // numberText(i), then ".  |  ", then P.
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        window.setRow(ids::NumberList, i,
                      windows1252ToUtf16(numberText(i) + ".  " + (line.available ? "|" : " ") +
                                         "  " + line.performator));
    }
}

void showScopeBars(ControlModel& window, const ProofSheet& sheet, std::uint64_t revision,
                   SectionCloserCache& closers) {
    // Keeps a lineCount outside 0 to MaxLines from indexing past the lines or the cache.
    const int count = std::clamp(sheet.lineCount, 0, MaxLines);
    const int shown = static_cast<int>(window.rows(ids::FormulaList).size());
    if (closers.barsRevision == revision && closers.barsLineCount == count &&
        closers.barsRows == shown)
        return;
    closers.barsRevision = revision;
    closers.barsLineCount = count;
    closers.barsRows = shown;
    for (int i = 0; i < count; ++i) {
        const std::string& rule = sheet.lines[i].rule;
        // A line whose rule text matches the cached one keeps its verdict without asking the rule
        // table.
        if (closers.known[i] && closers.rules[i] == rule) continue;
        closers.rules[i] = rule;
        closers.closes[i] = ruleClosesSection(rule);
        closers.known[i] = true;
    }
    const std::vector<ScopeBar> sections = scopeBars(sheet, closers.closes);
    std::vector<RowBar> bars;
    bars.reserve(sections.size());
    for (const ScopeBar& bar : sections) {
        if (bar.firstRow >= shown) continue;  // a row the column does not show has no bar
        // Bars are clipped to the rows shown: a bar over rows 4 to 9 beside 7 shown rows covers 4
        // to 6.
        bars.push_back({.firstRow = bar.firstRow,
                        .lastRow = std::min(bar.lastRow, shown - 1),
                        .depth = bar.depth,
                        .open = bar.open});
    }
    window.setRowBars(ids::FormulaList, std::move(bars));
}

}  // namespace tessaro
