// Builds proof sheets for tests: entered lines and the line under entry.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "sheet/line_under_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro::fixtures {

struct Row {
    std::string performator;
    std::string formula;
    std::string rule;
    std::array<int, 3> applicationLines{NoLine, NoLine, NoLine};
};

// Rows as entered lines 0, 1, ...: all available except a statement line 0 ("Es-gilt").
inline ProofSheet sheetOf(std::initializer_list<Row> rows) {
    ProofSheet sheet;
    sheet.clearSheet();
    for (const Row& row : rows) {
        ProofLine& line = sheet.lines[sheet.lineCount];
        line.performator = row.performator;
        line.formula = row.formula;
        line.rule = row.rule;
        line.applicationLines = row.applicationLines;
        line.available = !(sheet.lineCount == 0 && row.performator == "Es-gilt");
        ++sheet.lineCount;
    }
    return sheet;
}

// Puts a row into row lineCount, the line under entry, available and without message.
inline void putUnderEntry(ProofSheet& sheet, const Row& row) {
    ProofLine& line = sheet.lines[sheet.lineCount];
    line.performator = row.performator;
    line.formula = row.formula;
    line.rule = row.rule;
    line.applicationLines = row.applicationLines;
    line.available = true;
    line.message.clear();
}

inline ProofLine lineOf(const Row& row) {
    ProofLine line;
    line.performator = row.performator;
    line.formula = row.formula;
    line.rule = row.rule;
    line.applicationLines = row.applicationLines;
    return line;
}

// The row as a candidate below the sheet's lines: the line under check of one rule block.
inline LineUnderCheck underCheck(const ProofSheet& sheet, const Row& row) {
    return LineUnderCheck(sheet, lineOf(row), sheet.lineCount);
}

}  // namespace tessaro::fixtures
