#include "cli/check_run.h"

#include "files/derivation_file.h"
#include "files/file_texts.h"
#include "formula/codepage.h"
#include "proof/line_check.h"
#include "sheet/performators.h"

namespace tessaro::cli {
namespace {

CheckedRow describe(const ProofSheet& sheet, int i) {
    const ProofLine& line = sheet.lines[i];
    CheckedRow row;
    row.row = i;
    row.performator = windows1252ToUtf8(line.performator);
    row.formula = windows1252ToUtf8(line.formula);
    row.rule = windows1252ToUtf8(line.rule);
    row.applicationLines = line.applicationLines;
    row.available = line.available;
    row.columns = proofRowColumns(sheet, i);
    return row;
}

}  // namespace

FileCheck checkRows(const std::vector<ProofLine>& rows,
                    const std::optional<StrictCollections>& strict) {
    FileCheck check;
    ProofSheet& sheet = check.sheet;
    sheet.clearSheet();
    if (rows.empty()) return check;

    std::vector<std::string> messages;
    bool completed = false;
    bool refused = false;
    for (const ProofLine& row : rows) {
        const int n = sheet.lineCount;
        if (n >= MaxLines) break;
        const LineVerdict verdict = checkLine(sheet, row, n, strict);
        messages.push_back(windows1252ToUtf8(verdict.message));
        if (verdict.kind) check.kind = std::string(proofKindName(*verdict.kind));
        if (!verdict.admitted) {
            // The row stays as it was entered, for the report.
            ProofLine& entered = sheet.lines[n];
            entered = row;
            entered.available = false;
            refused = true;
            break;
        }
        putOnSheet(sheet, n, verdict);
        completed = completed || verdict.completes;
    }

    for (std::size_t i = 0; i < messages.size(); ++i) {
        CheckedRow row = describe(sheet, static_cast<int>(i));
        row.admitted = !(refused && i + 1 == messages.size());
        row.message = messages[i];
        check.rows.push_back(std::move(row));
    }
    const bool statement = !refused && sheet.lines[0].performator == performators::EsGilt;
    check.status = refused      ? CheckStatus::Refused
                   : !statement ? CheckStatus::Derivation
                   : completed  ? CheckStatus::Complete
                                : CheckStatus::Incomplete;
    return check;
}

FileCheck checkFile(const std::filesystem::path& path,
                    const std::optional<StrictCollections>& strict) {
    const FileReading<DerivationRows> reading = readDerivationFile(path);
    FileCheck check;
    if (reading.ok()) {
        check = checkRows(reading.content, strict);
    } else {
        check.status = CheckStatus::Invalid;
        check.error = utf16ToUtf8(file_texts::derivationLoadNotice(path, reading.problem));
    }
    const std::u8string file = path.u8string();
    check.file = utf16ToUtf8(utf8ToUtf16(std::string(file.begin(), file.end())));  // valid UTF-8
    return check;
}

const char* statusName(CheckStatus status) {
    switch (status) {
        case CheckStatus::Complete: return "complete";
        case CheckStatus::Incomplete: return "incomplete";
        case CheckStatus::Derivation: return "derivation";
        case CheckStatus::Refused: return "refused";
        case CheckStatus::Empty: return "empty";
        case CheckStatus::Invalid: return "invalid";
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
