#include "collections/open_formulas.h"

namespace tessaro {
namespace {

// Upper case to lower case for A to Z and the Latin-1 capitals, as the window's lists compare.
char16_t folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

bool beginsWith(const DisplayText& whole, const DisplayText& start) {
    if (whole.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (folded(whole[i]) != folded(start[i])) return false;
    return true;
}

bool holds(const FormulaCollection& collection, const DisplayText& shown) {
    for (int i = 0; i < collection.count; ++i)
        if (beginsWith(toDisplayText(collection.entries[i]), shown)) return true;
    return false;
}

}  // namespace

void listOpenFormulas(GameState& game, const FormulaCollection& schemas,
                      const FormulaCollection& theorems) {
    // No formula of a level begins, as shown, with another of the same level, so every open
    // formula gets a row of its own.
    game.openFormulas.clear();
    for (int i = 0; i < game.levelFormulaCount; ++i) {
        const FormulaText& formula = game.levelFormulas[i];
        const DisplayText shown = toDisplayText(formula);
        if (!holds(schemas, shown) && !holds(theorems, shown)) game.openFormulas.push_back(formula);
    }
}

int strikeOpenFormula(GameState& game, const FormulaText& proven) {
    if (proven.empty()) return -1;
    const DisplayText shown = toDisplayText(proven);
    std::vector<FormulaText>& open = game.openFormulas;
    for (std::size_t row = 0; row < open.size(); ++row) {
        if (!beginsWith(toDisplayText(open[row]), shown)) continue;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(row));
        return static_cast<int>(row);
    }
    return -1;
}

}  // namespace tessaro
