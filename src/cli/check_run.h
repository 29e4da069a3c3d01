// The checking core of tessaro-check: the rows of a derivation file entered one after another
// through the line check the window's line entry uses, exactly as a student would enter them.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/proof_export.h"
#include "proof/strict_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro::cli {

enum class CheckStatus {
    Complete,    // a statement, and an admitted line completed the proof
    Incomplete,  // a statement, every row admitted, none completed it
    Derivation,  // line 0 is no statement, every row admitted
    Refused,     // a row was refused; it is the last row of the result
    Empty,       // the file has no rows
    Invalid,     // the file could not be read
};

// One entered row. Texts are UTF-8; the formula in internal notation.
struct CheckedRow {
    int row = 0;
    std::string performator, formula, rule;  // as on the sheet at the end; a refused row as entered
    std::array<int, 3> applicationLines{NoLine, NoLine, NoLine};
    bool admitted = false;
    bool available = false;   // at the end of the run; false for a refused row
    std::string message;      // what 1006 showed right after the row's Enter
    ProofRowColumns columns;  // the row in the three proof columns
};

struct FileCheck {
    std::string file;  // the path as given, UTF-8
    CheckStatus status = CheckStatus::Empty;
    std::optional<std::string> kind;  // heading 1031 without its colon, once line 0 set it
    std::vector<CheckedRow> rows;
    std::string error;  // the German message of an invalid file, UTF-8
    ProofSheet sheet;   // the admitted rows, as loading the file leaves the window's sheet
};

// With collections given, the rows are checked strictly against them, as with "Strenge Prüfung"
// in the window.
FileCheck checkRows(const std::vector<ProofLine>& rows,  // enter the rows; file left empty
                    const std::optional<StrictCollections>& strict = std::nullopt);
FileCheck checkFile(const std::filesystem::path& path,  // read with the loader's reader, check
                    const std::optional<StrictCollections>& strict = std::nullopt);
const char* statusName(CheckStatus status);         // "complete", "refused", ...
int exitStatus(std::span<const FileCheck> checks);  // 2 invalid, 1 refused/incomplete, 0

}  // namespace tessaro::cli
