/*
 * Replays the rows of a derivation through the core replay and turns the result into a per-row
 * report with an overall status. checkFile reads the file and hands its rows to checkRows, or
 * marks the check Invalid with the loader's notice. checkRows takes over the replay's sheet, puts
 * a refused row back in its entered form, and lists the admitted rows followed by that refused
 * row. statusName and exitStatus map a status to the name and the exit code that the outputs use.
 */
#include "cli/check_run.h"

#include "files/derivation_file.h"
#include "files/file_texts.h"
#include "proof/completion.h"
#include "proof/replay.h"
#include "text/codepage.h"

namespace tessaro::cli {
namespace {

// Copies sheet row i into a report row, converting its Windows-1252 texts to UTF-8; the caller
// sets admitted and message.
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
    Replay replay = replayRows(rows, strict);
    ProofSheet& sheet = check.sheet;
    sheet = std::move(replay.sheet);
    if (replay.kind) check.kind = std::string(proofKindName(*replay.kind));
    // With no rows the check keeps its default Empty status and an empty row list.
    if (rows.empty()) return check;

    const bool refused = replay.refusal.has_value();
    if (refused) {  // the row stays as it was entered, for the report
        // The refusal's row index is used for both sheet.lines and rows, so it must lie within
        // each; marking the row unavailable makes its report show available false.
        ProofLine& entered = sheet.lines[replay.refusal->row];
        entered = rows[static_cast<std::size_t>(replay.refusal->row)];
        entered.available = false;
    }
    // The sheet counts only admitted lines, so a refusal adds the refused row after them. For
    // example, lineCount 3 with a refusal gives checked 4 and report rows 0 to 3.
    const int checked = sheet.lineCount + (refused ? 1 : 0);
    for (int i = 0; i < checked; ++i) {
        CheckedRow row = describe(sheet, i);
        // Only the last row of a refused run is not admitted. That row takes the refusal verdict's
        // message instead of the sheet line's stored one.
        row.admitted = !(refused && i + 1 == checked);
        row.message = windows1252ToUtf8(row.admitted ? sheet.lines[i].message
                                                     : replay.refusal->verdict.message);
        check.rows.push_back(std::move(row));
    }
    const bool statement = !refused && holdsStatement(sheet);
    check.status = refused                ? CheckStatus::Refused
                   : !statement           ? CheckStatus::Derivation
                   : replay.everCompleted ? CheckStatus::Complete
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
    // The path is filled in after either branch, so an unreadable file also names its path.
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

// The first Invalid check returns 2 at once. Otherwise any Refused or Incomplete check gives 1,
// and Complete, Derivation and Empty leave 0. For example, {Derivation, Incomplete} gives 1 and
// {Complete, Invalid} gives 2.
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
