#include "collections/level_progress.h"

#include <climits>

#include "collections/level_table.h"

namespace tessaro {

void loadLevelFormulas(GameState& game) {
    const Level& level = levelOf(game.currentLevel);
    game.levelFormulas.fill({});  // a shorter level must not inherit the tail of a longer one
    for (std::size_t i = 0; i < level.formulas.size(); ++i)
        game.levelFormulas[i] = FormulaText(level.formulas[i]);
    game.levelFormulaCount = static_cast<int>(level.formulas.size());
}

int levelPercent(const GameState& game) {
    const long long n = game.levelFormulaCount;
    if (n <= 0) return 0;
    const long long points = game.levelPoints[game.currentLevel];
    return static_cast<int>(points * 130 / (n * (n + 1) / 2));
}

int levelFormulaIndex(const GameState& game, const FormulaText& formula) {
    if (formula.empty()) return -1;  // the unfilled slots before the first level is loaded
    for (int i = 0; i < game.levelFormulaCount && i < MaxLevelFormulas; ++i)
        if (game.levelFormulas[i] == formula) return i;
    return -1;
}

void addLevelPoints(GameState& game, int points) {
    int& total = game.levelPoints[game.currentLevel];
    total = total > INT_MAX - points ? INT_MAX : total + points;
}

}  // namespace tessaro
