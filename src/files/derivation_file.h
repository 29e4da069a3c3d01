// The derivation file: the entered lines of one proof, one value per line, written by
// "Ableitung speichern" and read by "Ableitung laden".
//
// Layout, Windows-1252 bytes, each value followed by CR LF:
//   lineCount, then per row: available ("1"/"0"), performator, formula, rule, three slots.
// The reader takes CR, LF, blanks and tabs alike as separators and each text as one word.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/proof_sheet.h"

namespace tessaro {

inline constexpr std::size_t MaxDerivationTextBytes = 32767;  // per performator, formula, rule

// A file read in full, or the reason why not. A file is taken whole or not at all.
struct DerivationReading {
    std::vector<ProofLine> rows;  // the file's rows in order, messages empty
    std::string problem;          // German, Windows-1252; empty when the file was read in full
    bool ok() const { return problem.empty(); }
};

// The pure format.
std::string derivationFileText(const ProofSheet& sheet);        // the bytes of the file
DerivationReading parseDerivationFile(std::string_view bytes);  // rows, or what is wrong

// The file on disk, and the notices that name it.
DerivationReading readDerivationFile(const std::filesystem::path& path);  // open, then parse
std::u16string derivationLoadNotice(const std::filesystem::path& path,    // names file and
                                    std::string_view problem);            // problem
std::u16string derivationSaveNotice(const std::filesystem::path& path, std::string_view problem);

}  // namespace tessaro
