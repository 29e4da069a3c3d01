/*
 * Tests listFileText and parseListFile, which write and read the collections: a count and that
 * many schemas, a count and that many theorems, the highest level, then one point value for each
 * level up to it. Values may be separated by CR, LF, blanks or tabs alike. Each entry must be one
 * collecting would take: a propositional schema, or a closed object-language formula without
 * parameters. Any fault refuses the file whole, giving an empty ListFileContent and a problem
 * naming the line and the value expected there.
 */
#include "files/list_file.h"

#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace tessaro {
namespace {

// Two schemas, one theorem, highest level 3, then the points 19, 4 and 0 of levels 1 to 3.
const std::string Sample = "2\r\n(AsA)\r\n(BsB)\r\n1\r\nQx(x=x)\r\n3\r\n19\r\n4\r\n0\r\n";
// The highest level is not stored; it is written as the size of levelPoints, here 3.
const ListFileContent SampleContent = {{"(AsA)", "(BsB)"}, {"Qx(x=x)"}, {19, 4, 0}};

// ---- Writing ----

TEST(list_file_text, start_state_is_four_lines) {
    // Nothing collected and level 1 at 0 points gives the two zero counts, the level 1 and its
    // points.
    EXPECT_EQ(listFileText({{}, {}, {0}}), "0\r\n0\r\n1\r\n0\r\n");
}

TEST(list_file_text, writes_counts_entries_highest_level_and_its_points) {
    EXPECT_EQ(listFileText(SampleContent), Sample);
}

// ---- Reading ----

TEST(list_file_parse, reads_what_it_writes) {
    const auto reading = parseListFile(Sample);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content.schemas, SampleContent.schemas);
    EXPECT_EQ(reading.content.theorems, SampleContent.theorems);
    EXPECT_EQ(reading.content.levelPoints, SampleContent.levelPoints);
}

TEST(list_file_parse, separators_are_cr_lf_blanks_and_tabs_alike) {
    // Lone LF, lone CR with no final line end, and values spread over lines by blanks and tabs
    // with an empty line between; each must write back exactly the CR LF form of Sample.
    const std::string variants[] = {
        "2\n(AsA)\n(BsB)\n1\nQx(x=x)\n3\n19\n4\n0\n",
        "2\r(AsA)\r(BsB)\r1\rQx(x=x)\r3\r19\r4\r0",
        "  2 (AsA)\t(BsB)\r\n\r\n1 Qx(x=x) 3 19 4 0",
    };
    for (const std::string& bytes : variants) {
        SCOPED_TRACE(bytes);
        const auto reading = parseListFile(bytes);
        ASSERT_TRUE(reading.ok()) << reading.problem;
        EXPECT_EQ(listFileText(reading.content), Sample);
    }
}

TEST(list_file_parse, longest_allowed_formula_is_read) {
    // MaxFormulaBytes bytes ending in A, still a propositional schema, so only the length limit is
    // tested.
    const std::string formula = std::string(MaxFormulaBytes - 1, 'n') + "A";
    const auto reading = parseListFile("1\r\n" + formula + "\r\n0\r\n1\r\n0\r\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content.schemas, std::vector<FormulaText>{formula});
}

TEST(list_file_parse, broken_files_are_refused_whole_and_name_the_problem) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // Counts are 0 to 99 without sign or fraction, the highest level 1 to 8, and points any int
    // from 0. A word over 30 characters is shown cut with an ellipsis, an overlong word is refused
    // even when its value would fit, and a blank last line counts as missing.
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
        {"+1\r\n(AsA)\r\n0\r\n1\r\n0\r\n",
         "Zeile 1 enthält „+1“ statt einer ganzen Zahl von 0 bis 99 (die Anzahl der "
         "Schemata)."},
        {std::string(40000, '1'),
         "Zeile 1 enthält „111111111111111111111111111111…“ statt einer ganzen Zahl von 0 bis 99 "
         "(die Anzahl der Schemata)."},
        {std::string(MaxFormulaBytes, '0') + "1\r\n",  // a small number, overlong
         "Zeile 1 enthält „000000000000000000000000000000…“ statt einer ganzen Zahl von 0 bis 99 "
         "(die Anzahl der Schemata)."},
        {"2\r\n(AsA)\r\n", "Zeile 3 fehlt (das Schema Nr. 2)."},
        {"2\r\n(AsA)\r\n  \t", "Zeile 3 fehlt (das Schema Nr. 2)."},  // the blank last line
        {"1\r\n" + std::string(MaxFormulaBytes + 1, 'A') + "\r\n0\r\n1\r\n0\r\n",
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
        {"0\r\n0\r\n1\r\n2147483648\r\n",
         "Zeile 4 enthält „2147483648“ statt einer ganzen Zahl ab 0 (die Punktzahl von Level 1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const auto reading = parseListFile(c.bytes);
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        // Every case must leave content equal to an empty ListFileContent.
        EXPECT_EQ(reading.content, ListFileContent{});
    }
}

TEST(list_file_parse, entries_are_what_collecting_takes) {
    // A schema may be a lone letter or a negation; theorems may use either quantifier and nest
    // them.
    const auto reading = parseListFile(
        "3\r\n(AsA)\r\nA\r\nn(AknA)\r\n3\r\nQx(x=x)\r\nqx(x=x)\r\nQxQy((x=y)s(y=x))\r\n1\r\n0\r\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content.schemas, (std::vector<FormulaText>{"(AsA)", "A", "n(AknA)"}));
    EXPECT_EQ(reading.content.theorems,
              (std::vector<FormulaText>{"Qx(x=x)", "qx(x=x)", "QxQy((x=y)s(y=x))"}));
}

TEST(list_file_parse, an_entry_collecting_would_not_take_refuses_the_file) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // Schemas must be propositional, so quantified or malformed entries such as (AsB and (AsE) are
    // refused; theorems must be closed object-language formulas without parameters, so a schema, a
    // free x, F(S) or a mixture is refused. The line and entry number name the first bad entry.
    const Case cases[] = {
        {"1\r\n(AsB\r\n0\r\n1\r\n0\r\n",
         "Zeile 2 enthält „(AsB“ statt eines Aussagenschemas (das Schema Nr. 1)."},
        {"1\r\nQxF(x)\r\n0\r\n1\r\n0\r\n",
         "Zeile 2 enthält „QxF(x)“ statt eines Aussagenschemas (das Schema Nr. 1)."},
        {"2\r\n(AsA)\r\n(AsE)\r\n0\r\n1\r\n0\r\n",
         "Zeile 3 enthält „(AsE)“ statt eines Aussagenschemas (das Schema Nr. 2)."},
        {"0\r\n1\r\n(AsA)\r\n1\r\n0\r\n",
         "Zeile 3 enthält „(AsA)“ statt einer geschlossenen objektsprachlichen Formel ohne "
         "Parameter (das Theorem Nr. 1)."},
        {"0\r\n1\r\nF(x)\r\n1\r\n0\r\n",
         "Zeile 3 enthält „F(x)“ statt einer geschlossenen objektsprachlichen Formel ohne "
         "Parameter (das Theorem Nr. 1)."},
        {"0\r\n1\r\nF(S)\r\n1\r\n0\r\n",
         "Zeile 3 enthält „F(S)“ statt einer geschlossenen objektsprachlichen Formel ohne "
         "Parameter (das Theorem Nr. 1)."},
        {"0\r\n1\r\n(AsQx(x=x))\r\n1\r\n0\r\n",
         "Zeile 3 enthält „(AsQx(x=x))“ statt einer geschlossenen objektsprachlichen Formel "
         "ohne Parameter (das Theorem Nr. 1)."},
        {"0\r\n2\r\nQx(x=x)\r\nQx(x=x\r\n1\r\n0\r\n",
         "Zeile 4 enthält „Qx(x=x“ statt einer geschlossenen objektsprachlichen Formel ohne "
         "Parameter (das Theorem Nr. 2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const auto reading = parseListFile(c.bytes);
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        EXPECT_EQ(reading.content, ListFileContent{});
    }
}

TEST(list_file_parse, points_reach_the_top_of_int) {
    // Highest level 2 with points 0 and the largest int; 2147483648 is refused in the broken-files
    // test.
    const auto reading = parseListFile("0\r\n0\r\n2\r\n0\r\n2147483647\r\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content.levelPoints, (std::vector<int>{0, 2147483647}));
}

}  // namespace
}  // namespace tessaro
