#include "cli/text_output.h"

#include <algorithm>

namespace tessaro::cli {
namespace {

// Characters, not bytes, so that glyphs and umlauts line up.
std::size_t width(const std::string& utf8) {
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string padded(const std::string& text, std::size_t columns) {
    return text + std::string(columns - std::min(columns, width(text)), ' ');
}

std::string summary(const FileCheck& check) {
    std::string line = check.file + ": ";
    switch (check.status) {
        case CheckStatus::Invalid: return line + "nicht lesbar. " + check.error;
        case CheckStatus::Empty: return line + "leer, keine Zeilen";
        case CheckStatus::Complete: line += "vollständig"; break;
        case CheckStatus::Incomplete: line += "unvollständig"; break;
        case CheckStatus::Derivation: line += "fehlerfrei"; break;
        case CheckStatus::Refused:
            line += "abgelehnt in Zeile " + std::to_string(check.rows.back().row);
            break;
    }
    if (check.kind) line += " (" + *check.kind + ")";
    const auto admitted = std::count_if(check.rows.begin(), check.rows.end(),
                                        [](const CheckedRow& row) { return row.admitted; });
    return line + ", " + std::to_string(admitted) + " von " + std::to_string(check.rows.size()) +
           " Zeilen zugelassen";
}

}  // namespace

std::string textReport(const FileCheck& check) {
    std::size_t numberWidth = 0, formulaWidth = 0, ruleWidth = 0;
    for (const CheckedRow& row : check.rows) {
        numberWidth = std::max(numberWidth, width(row.numberColumn));
        formulaWidth = std::max(formulaWidth, width(row.formulaColumn));
        ruleWidth = std::max(ruleWidth, width(row.ruleColumn));
    }
    std::string report;
    for (const CheckedRow& row : check.rows) {
        std::string line = "  " + padded(row.admitted ? "ok" : "FEHLER", 8) +
                           padded(row.numberColumn, numberWidth + 2) +
                           padded(row.formulaColumn, formulaWidth + 2) +
                           padded(row.ruleColumn, ruleWidth + 1) + row.message;
        line.erase(line.find_last_not_of(' ') + 1);
        report += line + "\n";
    }
    return report + summary(check) + "\n";
}

}  // namespace tessaro::cli
