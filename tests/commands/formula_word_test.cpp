// A formula holding a blank, tab or line break is no formula, even where the syntax would
// read the rest as the argument list of a predicate (as in 1F(2) behind a term): both files
// keep each value as one word, so a line holding such a formula could be saved but never
// loaded again.
#include <gtest/gtest.h>

#include <string>

#include "commands/model_driver.h"
#include "files/derivation_file.h"

namespace tessaro {
namespace {

using fixtures::enter;
using fixtures::shown;

const std::string Separators[] = {"1F 2", "1F\t2", "1F\r2", "1F\n2", "(F(1)s1F 2)"};

TEST(formula_word, statement_with_a_separator_is_refused) {
    for (const std::string& formula : Separators) {
        SCOPED_TRACE(formula);
        for (const char* performator : {"Es-gilt", "Sei"}) {
            TessaroState state;
            EXPECT_FALSE(enter(state, performator, formula,
                               std::string(performator) == "Sei" ? "AR" : "Beh"));
            EXPECT_EQ(shown(state, ids::Message), "Keine korrekte Formel");
            EXPECT_EQ(state.sheet.lineCount, 0);
        }
    }
}

TEST(formula_word, later_line_with_a_separator_is_refused) {
    for (const std::string& formula : Separators) {
        SCOPED_TRACE(formula);
        TessaroState state;
        ASSERT_TRUE(enter(state, "Es-gilt", "(F(1)sF(1))", "Beh"));
        EXPECT_FALSE(enter(state, "Sei", formula, "AR"));
        EXPECT_EQ(shown(state, ids::Message),
                  " Keine korrekte Formel: s. Syntaxregeln für die Bildungsvorschriften "
                  "korrekter Formeln.");
        EXPECT_EQ(state.sheet.lineCount, 1);
    }
}

TEST(formula_word, formula_behind_a_term_without_separator_is_still_admitted) {
    TessaroState state;
    EXPECT_TRUE(enter(state, "Sei", "1F(2)", "AR"));
    const FileReading<DerivationRows> reading =
        parseDerivationFile(derivationFileText(state.sheet));
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.content[0].formula, "1F(2)");
}

}  // namespace
}  // namespace tessaro
