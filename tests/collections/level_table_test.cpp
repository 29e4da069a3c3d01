/*
 * Checks the level table: flattened in level order it must match the shared fixture list of 84
 * formulas entry for entry, and each level's name and title, stored as Windows-1252 and converted
 * to UTF-8, must equal the expected German text.
 */
#include "collections/level_table.h"

#include <gtest/gtest.h>

#include "level_formulas.h"
#include "text/codepage.h"

using namespace tessaro;

TEST(level_table, holds_the_84_formulas_in_table_order) {
    const auto expected = fixtures::levelFormulas();
    std::vector<fixtures::LevelFormula> table;
    // Walks the levels from 1 and each level's formulas in order, so the flattened list keeps
    // table order.
    for (int level = 1; level <= MaxLevel; ++level)
        for (std::string_view formula : levelOf(level).formulas)
            table.push_back({level, std::string(formula)});
    // Asserted first, so the index loop below never reads past either list.
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].level, expected[i].level) << i;
        EXPECT_EQ(table[i].formula, expected[i].formula) << i;
    }
}

TEST(level_table, names_and_titles) {
    struct Case {
        const char* name;
        const char* title;
    };
    const Case cases[MaxLevel] = {
        {"der Subjunktor", "Wenn ich das entscheiden kann, dann bist Du Kaiser von China!"},
        {"der Konjunktor", "Du bist Baccalaureus coniunctionis!"},
        {"der Bisubjunktor", "Du bist Master of bisubjunction!"},
        {"der Adjunktor", "Du bist Empereur de l'odeur!"},
        {"der Negator", "Du bist Doktor der Negation"},
        {"der Universalquantor", "Du bist Herrscher über Alles!"},
        {"der Partikularquantor", "Du bist Professor der Partikularität!"},
        {"die Identität", "Du hast das Selbst erkannt!"},
    };
    for (int level = 1; level <= MaxLevel; ++level) {
        // Index level - 1 because cases counts from 0 and levels from 1.
        EXPECT_EQ(windows1252ToUtf8(levelOf(level).name), cases[level - 1].name);
        EXPECT_EQ(windows1252ToUtf8(levelOf(level).title), cases[level - 1].title);
    }
}
