// The list file: both collections and the game progress in one text file, one value per line.
//
//   S, then S schemas; T, then T theorems; H (highest level), then the points of levels 1 to H.
//
// Written in Windows-1252 with CR LF; read with CR, LF, blanks and tabs as separators alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "collections/formula_collection.h"
#include "collections/game_state.h"

namespace tessaro {

inline constexpr std::size_t MaxListFileFormulaLength = 32767;

struct ListFileContent {
    FormulaCollection schemas;
    FormulaCollection theorems;
    int highestLevel = 1;                         // 1 to MaxLevel
    std::array<int, MaxLevel + 1> levelPoints{};  // levels 1 to highestLevel are read
};

struct ListFileReading {
    bool ok = false;
    std::string problem;      // Windows-1252; what is wrong when !ok
    ListFileContent content;  // complete only when ok
};

// The format
std::string listFileText(const FormulaCollection& schemas, const FormulaCollection& theorems,
                         const GameState& game);       // the bytes of the file
ListFileReading readListFile(std::string_view bytes);  // checked whole before anything counts

}  // namespace tessaro
