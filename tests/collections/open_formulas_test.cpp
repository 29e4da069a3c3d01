/*
 * Tests the open-formula list: listOpenFormulas fills game.openFormulas with the current level's
 * formulas that neither the schema nor the theorem collection holds, and strikeOpenFormula removes
 * the first row that begins with a proven formula and returns that row or -1. An entry counts as a
 * level formula when it begins with it, as shown, with letters compared without regard to case, so
 * a row can also hide a later one. A default GameState has eight empty rows before any level is
 * loaded.
 */
#include "collections/open_formulas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "collections/level_progress.h"
#include "collections/level_table.h"
#include "text/codepage.h"

using namespace tessaro;

namespace {

FormulaCollection collectionOf(std::initializer_list<const char*> entries) {
    FormulaCollection collection;
    // Each entry goes in through addEntry, the same way collected formulas are added.
    for (const char* entry : entries) addEntry(collection, entry);
    return collection;
}

GameState gameAt(int level) {
    GameState game;
    // Both current and highest level are set, then the level's formulas are loaded as the level
    // view loads them.
    game.currentLevel = game.highestLevel = level;
    loadLevelFormulas(game);
    return game;
}

std::vector<FormulaText> formulasOf(int level, std::initializer_list<int> indices) {
    std::vector<FormulaText> formulas;
    // Copies level formulas by index into FormulaText; the indices must lie within the level.
    for (int index : indices) formulas.emplace_back(levelOf(level).formulas[index]);
    return formulas;
}

}  // namespace

TEST(open_formulas, the_level_list_leaves_out_what_either_collection_holds) {
    struct Case {
        const char* name;
        int level;
        FormulaCollection schemas;
        FormulaCollection theorems;
        std::vector<FormulaText> open;
    };
    // The open list keeps table order, and every formula held in either collection is removed;
    // formulas of other levels in a collection change nothing.
    const Case cases[] = {
        {"nothing collected", 1, {}, {}, formulasOf(1, {0, 1, 2, 3, 4, 5, 6, 7})},
        {"one in each", 1, collectionOf({"(AsA)"}), collectionOf({"(As((AsB)sB))"}),
         formulasOf(1, {2, 3, 4, 5, 6, 7})},
        {"other levels' formulas", 2, collectionOf({"(AsA)", "(BsB)"}), collectionOf({"Qx(x=x)"}),
         formulasOf(2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {"theorems of level 8",
         8,
         {},
         collectionOf({"Qx(x=x)", "qx(x=x)", "Qxqy(x=y)", "qxqy(x=y)", "(qxQy(x=y)bQxQy(x=y))"}),
         formulasOf(8, {5, 6, 7, 8, 9})},
        // Entries of a hand-made list file that begin, as shown, with a level formula: letters
        // compared without regard to case, and the adjunctor, the particular quantifier and the
        // variable v all show as v or V.
        {"shown as a start",
         1,
         collectionOf({"(AsA)xyz", "((AsB)s((Bsc)s(Asc)))"}),
         {},
         formulasOf(1, {1, 2, 3, 5, 6, 7})},
        {"v and V",
         4,
         collectionOf({"(Ab(AvA))", "((AkB)s(AqB))"}),
         {},
         formulasOf(4, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game = gameAt(c.level);
        listOpenFormulas(game, c.schemas, c.theorems);
        EXPECT_EQ(game.openFormulas, c.open);
    }
}

TEST(open_formulas, every_formula_of_a_collected_level_is_proven) {
    for (int level = 1; level <= MaxLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        FormulaCollection collection;
        for (std::string_view formula : levelOf(level).formulas)
            addEntry(collection, FormulaText(formula));
        GameState game = gameAt(level);
        // Levels 1 to 5 put their formulas into the schema collection and levels 6 to 8 into the
        // theorem one, so both arguments are exercised.
        listOpenFormulas(game, level <= 5 ? collection : FormulaCollection{},
                         level <= 5 ? FormulaCollection{} : collection);
        EXPECT_TRUE(game.openFormulas.empty());
    }
}

// The level list gives every open formula a row of its own only because no formula of a level
// begins, as shown, with another one of the same level.
TEST(open_formulas, no_level_formula_hides_another_of_its_level) {
    for (int level = 1; level <= MaxLevel; ++level) {
        const auto formulas = levelOf(level).formulas;
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            // A fresh game for each formula, so every strike starts from the full list: the first
            // must return the formula's own index i, showing no earlier row begins with it, and
            // the second -1, since its row is gone.
            GameState game = gameAt(level);
            listOpenFormulas(game, {}, {});
            EXPECT_EQ(strikeOpenFormula(game, FormulaText(formulas[i])), static_cast<int>(i))
                << formulas[i];
            EXPECT_EQ(strikeOpenFormula(game, FormulaText(formulas[i])), -1) << formulas[i];
        }
    }
}

TEST(open_formulas, collecting_strikes_off_the_first_formula_that_begins_with_the_proven_one) {
    struct Case {
        const char* proven;
        int row;  // -1: nothing struck off
        std::vector<FormulaText> left;
    };
    // The cases run in order on one game, each on the list the previous ones left. Row numbers
    // count within the shortened list: after the first two strikes formulas 1, 2, 6 and 7 are
    // left, so row 1 in the third case is level formula 2, leaving 1, 6 and 7.
    const Case cases[] = {
        {"((AsB)s((BsC)s(AsC)))", 2, formulasOf(1, {1, 2, 5, 6, 7})},
        {"((AsB)s((csA)s(csB)))", 2, formulasOf(1, {1, 2, 6, 7})},  // c shows as C does
        {"((As", 1, formulasOf(1, {1, 6, 7})},    // the first row that begins with it
        {"(AsA)", -1, formulasOf(1, {1, 6, 7})},  // collected before: listed no more
        {"", -1, formulasOf(1, {1, 6, 7})},
    };
    GameState game = gameAt(1);
    // Two of level 1's formulas are already collected, so they are never listed and cannot be
    // struck.
    listOpenFormulas(game, collectionOf({"(AsA)", "(As((As(AsB))s(AsB)))"}), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proven);
        EXPECT_EQ(strikeOpenFormula(game, c.proven), c.row);
        EXPECT_EQ(game.openFormulas, c.left);
    }
}

TEST(open_formulas, before_the_first_level_is_loaded_the_list_holds_eight_empty_rows) {
    GameState game;
    // Before loading, the list holds eight default, empty FormulaText rows.
    EXPECT_EQ(game.openFormulas, std::vector<FormulaText>(8));
    EXPECT_EQ(strikeOpenFormula(game, "(AsA)"), -1);
    // An empty proven formula matches none of the empty rows, although the empty text begins every
    // formula, and the list keeps its size.
    EXPECT_EQ(strikeOpenFormula(game, ""), -1);
    EXPECT_EQ(game.openFormulas.size(), 8u);
}
