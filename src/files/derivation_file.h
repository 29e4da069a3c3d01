// The derivation file: the entered lines of one proof, one value per line, written by
// "Ableitung speichern" and read by "Ableitung laden".
//
// Layout, Windows-1252 bytes, each value followed by CR LF:
//   lineCount, then per row: available ("1"/"0"), performator, formula, rule, three slots.
// The reader takes CR, LF, blanks and tabs alike as separators and each text as one word; it
// reads a file saved from a UTF-8 editor as well (files/file_encoding.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// The rows of the file in order, their messages empty; at most MaxLines, each text at most
// MaxFormulaBytes long.
using DerivationRows = std::vector<ProofLine>;

// The bytes of the file.
std::string derivationFileText(const ProofSheet& sheet);

// The rows, or what is wrong: the whole file is checked before a row counts. Reading names
// the file system's problem as well.
FileReading<DerivationRows> parseDerivationFile(std::string_view bytes);
FileReading<DerivationRows> readDerivationFile(const std::filesystem::path& path);

}  // namespace tessaro
