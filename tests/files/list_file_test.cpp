#include "files/list_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commands/collect.h"
#include "collections/level_table.h"
#include "files/text_file.h"
#include "formula/codepage.h"
#include "window/control_ids.h"
#include "commands/event_table.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

FormulaCollection collectionOf(std::initializer_list<const char*> entries) {
    FormulaCollection collection;
    for (const char* entry : entries) collection.entries[collection.count++] = entry;
    return collection;
}

ListFileReading read(const std::string& bytes) {
    return readListFile(bytes);
}

void expectSameCollection(const FormulaCollection& actual, const FormulaCollection& expected) {
    ASSERT_EQ(actual.count, expected.count);
    for (int i = 0; i < expected.count; ++i) EXPECT_EQ(actual.entries[i], expected.entries[i]);
}

const std::string Sample = "2\r\n(AsA)\r\n(BsB)\r\n1\r\nQx(x=x)\r\n3\r\n19\r\n4\r\n0\r\n";

// ---- the format ---------------------------------------------------------------------------

TEST(list_file_format, start_state_is_four_lines) {
    EXPECT_EQ(listFileText({}, {}, GameState{}), "0\r\n0\r\n1\r\n0\r\n");
}

TEST(list_file_format, writes_counts_entries_highest_level_and_its_points) {
    GameState game;
    game.highestLevel = 3;
    game.currentLevel = 2;                            // not written
    game.levelPoints = {0, 19, 4, 0, 0, 7, 0, 0, 0};  // level 5 lies above the highest: not written
    EXPECT_EQ(listFileText(collectionOf({"(AsA)", "(BsB)"}), collectionOf({"Qx(x=x)"}), game),
              Sample);
}

TEST(list_file_format, reads_what_it_writes) {
    const ListFileReading reading = read(Sample);
    ASSERT_TRUE(reading.ok) << reading.problem;
    expectSameCollection(reading.content.schemas, collectionOf({"(AsA)", "(BsB)"}));
    expectSameCollection(reading.content.theorems, collectionOf({"Qx(x=x)"}));
    EXPECT_EQ(reading.content.highestLevel, 3);
    EXPECT_EQ(reading.content.levelPoints[1], 19);
    EXPECT_EQ(reading.content.levelPoints[2], 4);
    EXPECT_EQ(reading.content.levelPoints[3], 0);
}

TEST(list_file_format, separators_are_cr_lf_blanks_and_tabs_alike) {
    const std::string variants[] = {
        "2\n(AsA)\n(BsB)\n1\nQx(x=x)\n3\n19\n4\n0\n",
        "2\r(AsA)\r(BsB)\r1\rQx(x=x)\r3\r19\r4\r0",
        "  2 (AsA)\t(BsB)\r\n\r\n1 Qx(x=x) 3 19 4 0",
    };
    for (const std::string& bytes : variants) {
        const ListFileReading reading = read(bytes);
        ASSERT_TRUE(reading.ok) << reading.problem;
        GameState game;
        game.highestLevel = reading.content.highestLevel;
        game.levelPoints = reading.content.levelPoints;
        EXPECT_EQ(listFileText(reading.content.schemas, reading.content.theorems, game), Sample);
    }
}

TEST(list_file_format, longest_allowed_formula_is_read) {
    const std::string formula(MaxListFileFormulaLength, 'A');
    const ListFileReading reading = read("1\r\n" + formula + "\r\n0\r\n1\r\n0\r\n");
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(reading.content.schemas.entries[0], formula);
}

TEST(list_file_format, broken_files_name_the_problem) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"", "Sie ist leer."},
        {" \r\n\t", "Sie ist leer."},
        {"x\r\n0\r\n1\r\n0\r\n",
         "Zeile 1 enthält „x“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl der Schemata)."},
        {"100\r\n",
         "Zeile 1 enthält „100“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl der "
         "Schemata)."},
        {"-1\r\n",
         "Zeile 1 enthält „-1“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl der "
         "Schemata)."},
        {"3.5\r\n",
         "Zeile 1 enthält „3.5“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl der "
         "Schemata)."},
        {std::string(40000, '1'),
         "Zeile 1 enthält „111111111111111111111111111111…“ statt einer ganzen Zahl von 0 bis 99 "
         "(die Anzahl der Schemata)."},
        {std::string(MaxListFileFormulaLength, '0') + "1\r\n",  // a small number, overlong
         "Zeile 1 enthält „000000000000000000000000000000…“ statt einer ganzen Zahl von 0 bis 99 "
         "(die Anzahl der Schemata)."},
        {"2\r\n(AsA)\r\n", "Zeile 3 fehlt (das Schema Nr. 2)."},
        {"2\r\n(AsA)\r\n  \t", "Zeile 3 fehlt (das Schema Nr. 2)."},  // the blank last line
        {"1\r\n" + std::string(MaxListFileFormulaLength + 1, 'A') + "\r\n0\r\n1\r\n0\r\n",
         "Zeile 2 ist länger als 32.767 Zeichen (das Schema Nr. 1)."},
        {"0\r\n100\r\n",
         "Zeile 2 enthält „100“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl "
         "der Theoreme)."},
        {"0\r\n1\r\n", "Zeile 3 fehlt (das Theorem Nr. 1)."},
        {"0\r\n0", "Zeile 3 fehlt (das höchste Level)."},
        {"0\r\n0\r\n0\r\n",
         "Zeile 3 enthält „0“ statt einer ganzen Zahl von 1 bis 8 (das höchste "
         "Level)."},
        {"0\r\n0\r\n9\r\n",
         "Zeile 3 enthält „9“ statt einer ganzen Zahl von 1 bis 8 (das höchste "
         "Level)."},
        {"0\r\n0\r\n2\r\n5\r\n", "Zeile 5 fehlt (die Punktzahl von Level 2)."},
        {"0\n0\n1\n", "Zeile 4 fehlt (die Punktzahl von Level 1)."},
        {"0\r\n0\r\n1\r\n5x\r\n",
         "Zeile 4 enthält „5x“ statt einer ganzen Zahl ab 0 (die Punktzahl von Level 1)."},
        {"0\r\n0\r\n1\r\n-3\r\n",
         "Zeile 4 enthält „-3“ statt einer ganzen Zahl ab 0 (die Punktzahl von Level 1)."},
        {"0\r\n0\r\n1\r\n99999999999\r\n",
         "Zeile 4 enthält „99999999999“ statt einer ganzen Zahl ab 0 (die Punktzahl von Level 1)."},
    };
    for (const Case& c : cases) {
        const ListFileReading reading = read(c.bytes);
        EXPECT_FALSE(reading.ok) << c.problem;
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
    }
}

// ---- the commands -------------------------------------------------------------------------

}  // namespace
}  // namespace tessaro
