/*
 * Renders a FileCheck as a report for people: one line per checked row with its status, its
 * aligned sheet columns and its message, then a summary line. textReport gathers the rows' columns
 * and has alignedProofRows pad them to common widths. It relies on that function returning one
 * string per row, in row order.
 */
#include "cli/text_output.h"

#include <algorithm>
#include <vector>

#include "files/proof_export.h"

namespace tessaro::cli {
namespace {

// Invalid and Empty return early, without kind or counts. Refused names the last row, so a refused
// check must hold at least one row.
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
    std::vector<ProofRowColumns> columns;
    for (const CheckedRow& row : check.rows) columns.push_back(row.columns);
    const std::vector<std::string> aligned = alignedProofRows(columns);
    std::string report;
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        const CheckedRow& row = check.rows[i];
        std::string status = row.admitted ? "ok" : "FEHLER";
        // Pads the status to eight characters ("ok" plus six blanks, "FEHLER" plus two), so the
        // aligned columns start at the same place on every line.
        status.resize(8, ' ');
        std::string line = "  " + status + aligned[i] + " " + row.message;
        // Strips trailing blanks, which an empty message or padded last column would leave. The
        // status always leaves a non-blank character, so the erase never starts from npos.
        line.erase(line.find_last_not_of(' ') + 1);
        report += line + "\n";
    }
    return report + summary(check) + "\n";
}

}  // namespace tessaro::cli
