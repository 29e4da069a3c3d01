/*
 * Tests scoring and level movement on a GameState: gameAt sets the current and highest level and
 * loads that level's formulas, creditFormula then adds points, and levelPercent, shownPercent and
 * levelDone read those points. The expected values fit a credit of formula index plus bonus and a
 * percentage of points × 130 / (n(n+1)/2), truncated, for a level of n formulas; shownPercent caps
 * at 100 and a level is done from 100 on. goUpLevel, goDownLevel and enterHighestLevel move
 * between levels, and restoreProgress overwrites saved points from level 1 upward.
 */
#include "collections/level_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "collections/level_table.h"

using namespace tessaro;

namespace {

// The game at the given level, its formulas loaded as the level view loads them.
GameState gameAt(int level, int highest = 0) {
    GameState game;
    game.currentLevel = level;
    // A highest level of 0 or less means "not given" and falls back to the current level.
    game.highestLevel = highest > 0 ? highest : level;
    loadLevelFormulas(game);
    return game;
}

// Copies the table entry, held as a string_view, into a FormulaText; the index must lie within the
// level's formulas.
FormulaText formulaOf(int level, int index) { return FormulaText(levelOf(level).formulas[index]); }

}  // namespace

TEST(level_progress, collected_level_formulas_earn_index_plus_bonus) {
    struct Case {
        int level;
        std::vector<int> collected;  // indices into the level's formulas
        int bonus;                   // 5 into the schema collection, 1 into the theorem one
        int points;
        int percent;
        int shown;
        bool done;
    };
    // Worked example for the first row: indices 7, 6 and 5 with bonus 5 earn 12 + 11 + 10 = 33
    // points, and 33 × 130 / 36 truncates to 119, shown as 100. Level 8 has 10 formulas: 10 + 9 +
    // 8 + 7 = 34, and 34 × 130 / 55 gives 80.
    const Case cases[] = {
        {1, {7, 6, 5}, 5, 33, 119, 100, true},
        {1, {7, 6}, 5, 23, 83, 83, false},
        {1, {0}, 5, 5, 18, 18, false},
        {6, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 36, 130, 100, true},  // n(n+1)/2 points: 130 %
        {2, {7, 7}, 5, 24, 40, 40, false},                     // credited twice
        {5, {12, 11, 10, 9}, 5, 62, 88, 88, false},            // 13 formulas: divisor 91
        {8, {9, 8, 7, 6}, 1, 34, 80, 80, false},               // 10 formulas: divisor 55
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameState game = gameAt(c.level);
        for (int index : c.collected)
            EXPECT_TRUE(creditFormula(game, formulaOf(c.level, index), c.bonus));
        // levelPoints is indexed by level number, so slot 0 is not a level.
        EXPECT_EQ(game.levelPoints[c.level], c.points);
        EXPECT_EQ(levelPercent(game), c.percent);
        EXPECT_EQ(shownPercent(game), c.shown);
        EXPECT_EQ(levelDone(game), c.done);
    }
}

TEST(level_progress, exactly_100_percent_is_done) {
    GameState game = gameAt(1);  // 36 points are 130 %: 28 give 101, 27 give 97
    game.levelPoints[1] = 27;
    EXPECT_FALSE(levelDone(game));
    game.levelPoints[1] = 28;
    EXPECT_EQ(levelPercent(game), 101);
    EXPECT_TRUE(levelDone(game));
    GameState level3 = gameAt(3);  // 60 of 78 points give 100 exactly
    level3.levelPoints[3] = 60;
    EXPECT_EQ(levelPercent(level3), 100);
    EXPECT_EQ(shownPercent(level3), 100);
    EXPECT_TRUE(levelDone(level3));
}

TEST(level_progress, formula_not_asked_for_by_the_current_level_earns_nothing) {
    GameState game = gameAt(1);
    EXPECT_FALSE(creditFormula(game, formulaOf(2, 0), 5));  // a level 2 formula at level 1
    EXPECT_FALSE(creditFormula(game, "(BsB)", 5));          // in no level at all
    EXPECT_FALSE(creditFormula(game, "", 5));
    // Comparing with a default GameState shows that no level's slot changed.
    EXPECT_EQ(game.levelPoints, GameState{}.levelPoints);
}

TEST(level_progress, nothing_is_asked_for_before_the_first_level_is_loaded) {
    GameState game;  // eight unfilled slots
    EXPECT_FALSE(creditFormula(game, formulaOf(1, 7), 5));
    EXPECT_FALSE(creditFormula(game, "", 5));
    EXPECT_EQ(game.levelPoints[1], 0);
    EXPECT_EQ(levelPercent(game), 0);
}

TEST(level_progress, a_shorter_level_does_not_keep_the_formulas_of_a_longer_one) {
    GameState game = gameAt(2);  // twelve formulas
    game.currentLevel = 1;       // eight
    // Reloading after lowering the level must shrink the list to level 1's eight formulas; index
    // 11 of level 2 is then no longer found (-1).
    loadLevelFormulas(game);
    EXPECT_EQ(game.levelFormulaCount, 8);
    EXPECT_EQ(levelFormulaIndex(game, formulaOf(2, 11)), -1);
    EXPECT_EQ(levelFormulaIndex(game, formulaOf(1, 7)), 7);
}

TEST(level_progress, points_saturate_instead_of_wrapping) {
    GameState game = gameAt(1);
    // Adding the 12 points of index 7 with bonus 5 would pass INT_MAX; the expected value is
    // INT_MAX itself, and the shown percentage stays at 100.
    game.levelPoints[1] = INT_MAX - 3;
    EXPECT_TRUE(creditFormula(game, formulaOf(1, 7), 5));
    EXPECT_EQ(game.levelPoints[1], INT_MAX);
    EXPECT_EQ(shownPercent(game), 100);
}

TEST(level_progress, going_up_raises_the_highest_level_and_stops_at_the_last) {
    GameState game = gameAt(1);
    // Level 1 is the bottom, so going down fails and the level stays.
    EXPECT_FALSE(goDownLevel(game));
    EXPECT_EQ(game.currentLevel, 1);
    for (int level = 2; level <= MaxLevel; ++level) {
        EXPECT_TRUE(goUpLevel(game));
        EXPECT_EQ(game.currentLevel, level);
        EXPECT_EQ(game.highestLevel, level);
    }
    EXPECT_FALSE(goUpLevel(game));
    EXPECT_EQ(game.currentLevel, MaxLevel);

    // Two steps down from MaxLevel must land on 6, so MaxLevel is 8 here.
    EXPECT_TRUE(goDownLevel(game));
    EXPECT_TRUE(goDownLevel(game));
    EXPECT_EQ(game.currentLevel, 6);
    EXPECT_TRUE(goUpLevel(game));
    EXPECT_EQ(game.highestLevel, MaxLevel);  // never lowered
    enterHighestLevel(game);
    EXPECT_EQ(game.currentLevel, MaxLevel);
}

TEST(level_progress, which_level_buttons_lead_somewhere) {
    struct Case {
        int level;
        int highest;
        int points;
        bool next;
        bool previous;
    };
    // The next level is offered when the current one is done or lies below the highest reached,
    // never at MaxLevel; the previous one whenever the level is above 1. At level 8, 43 × 130 / 55
    // truncates to 101, which is done.
    const Case cases[] = {
        {1, 1, 0, false, false},  // the start
        {1, 1, 28, true, false},  // level 1 done
        {2, 2, 0, false, true},   // just reached
        {2, 5, 0, true, true},    // below the highest reached: on whatever the points
        {8, 8, 43, false, true},  // done, but the last level
        {7, 8, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.highest));
        GameState game = gameAt(c.level, c.highest);
        game.levelPoints[c.level] = c.points;
        EXPECT_EQ(offersNextLevel(game), c.next);
        EXPECT_EQ(offersPreviousLevel(game), c.previous);
    }
}

TEST(level_progress, restored_progress_keeps_the_points_above_the_loaded_highest_level) {
    GameState game = gameAt(5);
    // Levels 1 to 5 hold points before the restore, so the test shows which of them the saved list
    // replaces.
    game.levelPoints = {0, 36, 60, 60, 60, 12, 0, 0, 0};
    const std::vector<int> saved = {28, 3};

    // The saved list has two entries: they overwrite levels 1 and 2, set highestLevel to 2 and
    // leave the points of levels 3 to 5 as they were.
    restoreProgress(game, saved);

    EXPECT_EQ(game.highestLevel, 2);
    EXPECT_EQ(game.currentLevel, 5);  // the game view goes to the highest level when shown
    EXPECT_EQ(game.levelPoints, (std::array<int, MaxLevel + 1>{0, 28, 3, 60, 60, 12, 0, 0, 0}));
    EXPECT_TRUE(game.openFormulas.empty());
}
