// The list file: both collections and the game progress in one text file, one value per line.
//
//   S, then S schemas; T, then T theorems; H (highest level), then the points of levels 1 to H.
//
// Written in Windows-1252 with CR LF; read with CR, LF, blanks and tabs as separators alike,
// from a UTF-8 file as well (files/file_encoding.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "formula/notation.h"

namespace tessaro {

// The capacities the reader holds a file to: those of a collection and of the game's levels.
inline constexpr int MaxListEntries = 99;
inline constexpr int MaxListLevel = 8;

// What the file holds, in the file's order. The file knows no collection and no game; the
// list commands copy between these and the state's.
struct ListFileContent {
    std::vector<FormulaText> schemas;   // at most MaxListEntries, each at most MaxFormulaBytes
    std::vector<FormulaText> theorems;  // likewise
    std::vector<int> levelPoints;       // levels 1 to H in order: H, the highest level, is its
                                        // size, 1 to MaxListLevel in a file read in full
    bool operator==(const ListFileContent&) const = default;
};

// The bytes of the file.
std::string listFileText(const ListFileContent& content);

// The content, or what is wrong: the whole file is checked before a value counts, and every
// entry must be what collecting could have taken into its collection: the statement a proof
// may have, a proposition schema among the schemas, any other among the theorems. Reading
// names the file system's problem as well.
FileReading<ListFileContent> parseListFile(std::string_view bytes);
FileReading<ListFileContent> readListFile(const std::filesystem::path& path);

}  // namespace tessaro
