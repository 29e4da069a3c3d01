#include "collections/level_progress.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "collections/level_table.h"

namespace tessaro {
namespace {

// Points only grow; a hand-made list file may already hold nearly INT_MAX of them.
void addLevelPoints(GameState& game, int points) {
    int& total = game.levelPoints[game.currentLevel];
    total = total > INT_MAX - points ? INT_MAX : total + points;
}

}  // namespace

void loadLevelFormulas(GameState& game) {
    const Level& level = levelOf(game.currentLevel);
    game.levelFormulas.fill({});  // a shorter level must not inherit the tail of a longer one
    for (std::size_t i = 0; i < level.formulas.size(); ++i)
        game.levelFormulas[i] = FormulaText(level.formulas[i]);
    game.levelFormulaCount = static_cast<int>(level.formulas.size());
}

int levelFormulaIndex(const GameState& game, const FormulaText& formula) {
    if (formula.empty()) return -1;  // the unfilled slots before the first level is loaded
    for (int i = 0; i < game.levelFormulaCount && i < MaxLevelFormulas; ++i)
        if (game.levelFormulas[i] == formula) return i;
    return -1;
}

bool creditFormula(GameState& game, const FormulaText& formula, int bonus) {
    const int index = levelFormulaIndex(game, formula);
    if (index < 0) return false;
    addLevelPoints(game, index + bonus);
    return true;
}

int levelPercent(const GameState& game) {
    const long long n = game.levelFormulaCount;
    if (n <= 0) return 0;
    const long long points = game.levelPoints[game.currentLevel];
    // A hand-made list file may hold up to INT_MAX points, whose percentage exceeds an int.
    return static_cast<int>(std::min<long long>(points * 130 / (n * (n + 1) / 2), INT_MAX));
}

bool levelDone(const GameState& game) { return levelPercent(game) >= 100; }

int shownPercent(const GameState& game) { return std::min(levelPercent(game), 100); }

void enterHighestLevel(GameState& game) { game.currentLevel = game.highestLevel; }

bool goUpLevel(GameState& game) {
    if (game.currentLevel >= MaxLevel) return false;
    ++game.currentLevel;
    game.highestLevel = std::max(game.highestLevel, game.currentLevel);
    return true;
}

bool goDownLevel(GameState& game) {
    if (game.currentLevel <= 1) return false;
    --game.currentLevel;
    return true;
}

// The student has been beyond a level below the highest one reached, so it leads on whatever
// its points say; the highest level leads on only once it is done.
bool offersNextLevel(const GameState& game) {
    return game.currentLevel < MaxLevel &&
           (game.currentLevel < game.highestLevel || levelDone(game));
}

bool offersPreviousLevel(const GameState& game) { return game.currentLevel > 1; }

void restoreProgress(GameState& game, std::span<const int> points) {
    assert(!points.empty() && points.size() <= static_cast<std::size_t>(MaxLevel));
    game.highestLevel = static_cast<int>(points.size());
    for (int level = 1; level <= game.highestLevel; ++level)
        game.levelPoints[level] = points[level - 1];
    game.openFormulas.clear();
}

}  // namespace tessaro
