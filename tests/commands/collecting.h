// Collecting in tests: a finished proof put on the sheet, then its collect button clicked.
#pragma once

#include <string>

#include "collections/level_table.h"
#include "commands/model_driver.h"
#include "formula/kinds.h"
#include "sheet_builder.h"

namespace tessaro::fixtures {

// A finished proof: the statement, and a last line that repeats it.
inline ProofSheet provenSheet(const std::string& statement) {
    return sheetOf({{"Es-gilt", statement, "Beh"},
                    {"Sei", "A", "AR"},
                    {"Also", statement, "SE", {1, 1, NoLine}}});
}

// Proves statement and collects it with the button the window offers for it.
inline void collect(TessaroState& state, const std::string& statement) {
    const int button =
        isPropositionalSchema(statement) ? ids::CollectSchemaButton : ids::CollectTheoremButton;
    state.sheet = provenSheet(statement);
    state.window.show(button);
    click(state, button);
}

inline void switchGameMode(TessaroState& state, bool on) {
    state.window.setChecked(ids::GameMode, on);
    click(state, ids::GameMode);
}

inline std::string levelFormula(int level, int index) {
    return std::string(levelOf(level).formulas[index]);
}

}  // namespace tessaro::fixtures
