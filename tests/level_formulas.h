// The 84 level formulas of the game, read from tests/fixtures/level_formulas.txt.
#pragma once

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro::fixtures {

struct LevelFormula {
    int level;
    std::string formula;
};

// How a failing parameterised test names its formula.
inline void PrintTo(const LevelFormula& entry, std::ostream* out) {
    *out << "level " << entry.level << " " << entry.formula;
}

inline std::vector<LevelFormula> levelFormulas() {
    std::ifstream in(TESSARO_TEST_DATA_DIR "/level_formulas.txt");
    if (!in) throw std::runtime_error("level_formulas.txt not found");
    std::vector<LevelFormula> formulas;
    LevelFormula entry;
    while (in >> entry.level >> entry.formula) formulas.push_back(entry);
    return formulas;
}

}  // namespace tessaro::fixtures
