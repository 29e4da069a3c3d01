#include "proof/completion.h"

#include <gtest/gtest.h>

#include <vector>

#include "formula/windows1252_literal.h"
#include "proof/checked_entry.h"

using namespace tessaro;
using fixtures::enterChecked;
using fixtures::Row;
using fixtures::sheetOf;

namespace {

const std::string Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen "
    "werden"_w1252;

// Puts `formula` under entry after the given lines and asks whether it completes the proof.
bool completes(std::initializer_list<Row> lines, const Row& candidate, std::string* message) {
    ProofSheet sheet = sheetOf(lines);
    fixtures::putUnderEntry(sheet, candidate);
    const bool complete = isProofComplete(sheet);
    *message = sheet.lines[sheet.lineCount].message;
    return complete;
}

}  // namespace

TEST(completion, the_statement_repeated_with_no_assumption_open_completes_a_proof) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}});
    const ProofLine& line = enterChecked(sheet, {"Also", "(AsA)", "SE", {1, 1, NoLine}});
    EXPECT_TRUE(line.available);
    EXPECT_EQ(line.message, Congratulation);
}

TEST(completion, needs_a_proof_the_same_text_and_no_open_assumption) {
    std::string message;
    EXPECT_FALSE(completes({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}},
                           {"Da", "(AsA)", "Anz"}, &message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(completes({{"Es-gilt", "(AsA)", "Beh"}}, {"Da", "((AsA))", "Anz"}, &message));
    for (const char* performator : {"Sei", "Da", "Also"}) {
        EXPECT_FALSE(completes({{performator, "(AsA)", "AR"}},
                               {"Also", "(AsA)", "W", {0, NoLine, NoLine}}, &message));
        EXPECT_EQ(message, "");
    }
    EXPECT_TRUE(completes({{"Es-gilt", "(AsA)", "Beh"}, {"Da", "(AsA)", "Anz"}},
                          {"Also", "(AsA)", "W", {1, NoLine, NoLine}}, &message));
    EXPECT_EQ(message, Congratulation);
}

TEST(completion, the_statement_line_itself_does_not_complete) {
    ProofSheet sheet;
    sheet.clearSheet();
    fixtures::putUnderEntry(sheet, {"Es-gilt", "(AsA)", "Beh"});
    EXPECT_FALSE(isProofComplete(sheet));
}

TEST(completion, line_0_names_the_kind_of_text) {
    struct Case {
        Row line0;
        HeadingChange change;
        const char* heading;
        const char* label;
    };
    const std::vector<Case> cases = {
        {{"Es-gilt", "(AsB)", "Beh"}, HeadingChange::Schema, "Beweisschema:", "Aussagenschema:"},
        {{"Sei", "(AsB)", "AR"}, HeadingChange::Schema, "Ableitungsschema:", "Aussagenschema:"},
        {{"Es-gilt", "QxF(x)", "Beh"}, HeadingChange::ObjectLanguage, "Beweis:", "Aussage:"},
        {{"Da", "QxF(x)", "Anz"}, HeadingChange::ObjectLanguage, "Ableitung:", "Aussage:"},
        {{"Da", "F(S)", "Anz"}, HeadingChange::Keep, "Ableitung:", "Aussage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line0.performator + " " + c.line0.formula);
        const ProofSheet sheet = sheetOf({c.line0});
        EXPECT_EQ(headingChangeFor(sheet.lines[0]), c.change);
        const ProofKindTexts texts = proofKindTexts(sheet.lines[0]);
        EXPECT_EQ(texts.heading, c.heading);
        EXPECT_EQ(texts.label, c.label);
    }
}
