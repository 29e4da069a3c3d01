#include "cli/check_run.h"

#include "files/derivation_file.h"
#include "formula/codepage.h"
#include "formula/notation.h"
#include "commands/line_entry.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro::cli {
namespace {

constexpr std::array<int, 3> ApplicationLineFields = {ids::ApplicationLine1, ids::ApplicationLine2,
                                                      ids::ApplicationLine3};

std::u16string integerText(int value) {
    return windows1252ToUtf16(numberText(value));
}

// Types the row into the three fields and its three stored values into the application-line
// fields, whatever the rule: the fields are enabled after the rule field has had its say, so
// the line entry command takes all three slots as the file holds them.
void typeRow(ControlModel& window, const ProofLine& row) {
    window.setText(ids::Performator, windows1252ToUtf16(row.performator));
    window.setText(ids::Formula, windows1252ToUtf16(row.formula));
    window.setText(ids::Rule, windows1252ToUtf16(row.rule));
    for (std::size_t slot = 0; slot < ApplicationLineFields.size(); ++slot) {
        window.enable(ApplicationLineFields[slot]);
        window.setText(ApplicationLineFields[slot], integerText(row.applicationLines[slot]));
    }
}

std::optional<std::string> kindOf(const ControlModel& window) {
    std::u16string heading = window.text(ids::Heading);
    if (heading.empty()) return std::nullopt;
    if (heading.back() == u':') heading.pop_back();
    return utf16ToUtf8(heading);
}

CheckedRow describe(const ProofSheet& sheet, int i) {
    const ProofLine& line = sheet.lines[i];
    CheckedRow row;
    row.row = i;
    row.performator = windows1252ToUtf8(line.performator);
    row.formula = windows1252ToUtf8(line.formula);
    row.rule = windows1252ToUtf8(line.rule);
    row.applicationLines = line.applicationLines;
    row.available = line.available;
    row.numberColumn = windows1252ToUtf8(numberColumnText(sheet, i));
    row.formulaColumn = utf16ToUtf8(toDisplayText(line.formula));
    row.ruleColumn = windows1252ToUtf8(ruleColumnText(sheet, i));
    return row;
}

}  // namespace

FileCheck checkRows(const std::vector<ProofLine>& rows) {
    FileCheck check;
    if (rows.empty()) return check;

    TessaroState state;
    std::vector<std::string> messages;
    bool completed = false;
    bool refused = false;
    for (const ProofLine& row : rows) {
        const int n = state.sheet.lineCount;
        typeRow(state.window, row);
        enterLine(state);
        messages.push_back(utf16ToUtf8(state.window.text(ids::Message)));
        if (n == 0) check.kind = kindOf(state.window);
        if (state.sheet.lineCount == n) {
            // The row was emptied for the next attempt; put it back as it was entered.
            ProofLine& entered = state.sheet.lines[n];
            entered = row;
            entered.available = false;
            refused = true;
            break;
        }
        completed = completed || state.window.isVisible(ids::CollectSchemaButton) ||
                    state.window.isVisible(ids::CollectTheoremButton);
    }

    for (std::size_t i = 0; i < messages.size(); ++i) {
        CheckedRow row = describe(state.sheet, static_cast<int>(i));
        row.admitted = !(refused && i + 1 == messages.size());
        row.message = messages[i];
        check.rows.push_back(std::move(row));
    }
    const bool statement = !refused && state.sheet.lines[0].performator == "Es-gilt";
    check.status = refused      ? CheckStatus::Refused
                   : !statement ? CheckStatus::Derivation
                   : completed  ? CheckStatus::Complete
                                : CheckStatus::Incomplete;
    return check;
}

FileCheck checkFile(const std::filesystem::path& path) {
    const DerivationReading reading = readDerivationFile(path);
    FileCheck check;
    if (reading.ok()) {
        check = checkRows(reading.rows);
    } else {
        check.status = CheckStatus::Invalid;
        check.error = utf16ToUtf8(derivationLoadNotice(path, reading.problem));
    }
    const std::u8string file = path.u8string();
    check.file = utf16ToUtf8(utf8ToUtf16(std::string(file.begin(), file.end())));  // valid UTF-8
    return check;
}

const char* statusName(CheckStatus status) {
    switch (status) {
        case CheckStatus::Complete:
            return "complete";
        case CheckStatus::Incomplete:
            return "incomplete";
        case CheckStatus::Derivation:
            return "derivation";
        case CheckStatus::Refused:
            return "refused";
        case CheckStatus::Empty:
            return "empty";
        case CheckStatus::Invalid:
            return "invalid";
    }
    return "invalid";
}

int exitStatus(std::span<const FileCheck> checks) {
    int status = 0;
    for (const FileCheck& check : checks) {
        if (check.status == CheckStatus::Invalid) return 2;
        if (check.status == CheckStatus::Refused || check.status == CheckStatus::Incomplete)
            status = 1;
    }
    return status;
}

}  // namespace tessaro::cli
