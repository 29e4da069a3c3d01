#include "proof/completion.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "proof/checked_entry.h"
#include "proof/line_check.h"
#include "proof/proof_kind.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::enterChecked;
using fixtures::Row;
using fixtures::sheetOf;

namespace {

// Compared in full with the message the line check writes and with congratulation(), so any change
// to the wording fails these tests; it is written with the _w1252 literal, as are the other
// expected messages with umlauts.
const std::string Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen "
    "werden"_w1252;

// The candidate below the given lines: does it complete the proof? The test alone leaves the
// line's message as it is; only the line check writes the congratulation.
bool completes(std::initializer_list<Row> lines, const Row& candidate, std::string* message) {
    const ProofSheet sheet = sheetOf(lines);
    // The sheet is const here, so the candidate is only set below its lines for checking and
    // nothing is put on it.
    const LineUnderCheck check = fixtures::underCheck(sheet, candidate);
    const bool complete = completesProof(check);
    *message = complete ? congratulation() : check.line().message;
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
    // clearSheet readies an empty sheet so the statement can be checked at row 0.
    sheet.clearSheet();
    // The statement line is admitted at row 0 but does not complete, either as a candidate or once
    // it is on the sheet.
    EXPECT_FALSE(completesProof(fixtures::underCheck(sheet, {"Es-gilt", "(AsA)", "Beh"})));
    const LineVerdict verdict = checkLine(sheet, fixtures::lineOf({"Es-gilt", "(AsA)", "Beh"}), 0);
    EXPECT_TRUE(verdict.admitted);
    EXPECT_FALSE(verdict.completes);
    putOnSheet(sheet, 0, verdict);
    EXPECT_FALSE(isProofComplete(sheet));
}

TEST(completion, a_finished_sheet_is_complete_until_a_line_follows_the_repetition) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}});
    EXPECT_FALSE(isProofComplete(sheet));
    const ProofLine& last = enterChecked(sheet, {"Also", "(AsA)", "SE", {1, 1, NoLine}});
    ASSERT_TRUE(last.available);
    EXPECT_TRUE(isProofComplete(sheet));
    // isProofComplete judges the sheet as it stands, so one more line after the SE repetition
    // makes it incomplete again.
    enterChecked(sheet, {"Sei", "B", "AR"});
    EXPECT_FALSE(isProofComplete(sheet));
}

TEST(completion, line_0_names_the_kind_of_text) {
    struct Case {
        Row line0;
        std::optional<ProofKind> kind;  // none: a parameter leaves the kind as it was
        const char* heading;
        const char* label;
    };
    // Es-gilt with Beh names a proof and other openings name a derivation; A and B make the text a
    // schema, while a closed quantified formula makes it a concrete one.
    const std::vector<Case> cases = {
        {{"Es-gilt", "(AsB)", "Beh"}, ProofKind::Beweisschema, "Beweisschema", "Aussagenschema:"},
        {{"Sei", "(AsB)", "AR"},
         ProofKind::Ableitungsschema,
         "Ableitungsschema",
         "Aussagenschema:"},
        {{"Es-gilt", "QxF(x)", "Beh"}, ProofKind::Beweis, "Beweis", "Aussage:"},
        {{"Da", "QxF(x)", "Anz"}, ProofKind::Ableitung, "Ableitung", "Aussage:"},
        {{"Da", "F(S)", "Anz"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line0.performator + " " + c.line0.formula);
        const ProofSheet sheet = sheetOf({c.line0});
        const std::optional<ProofKind> kind = proofKindOf(sheet.lines[0]);
        EXPECT_EQ(kind, c.kind);
        // Name and label exist only for a known kind, so the none case stops after the kind is
        // checked.
        if (!kind) continue;
        EXPECT_EQ(proofKindName(*kind), c.heading);
        EXPECT_EQ(proofKindLabel(*kind), c.label);
    }
}

TEST(completion, the_kind_is_named_even_when_line_0_is_then_refused) {
    ProofSheet sheet;
    sheet.clearSheet();
    const LineVerdict mixed = checkLine(sheet, fixtures::lineOf({"Es-gilt", "(AkF(1))", "Beh"}), 0);
    EXPECT_FALSE(mixed.admitted);
    EXPECT_EQ(mixed.kind, ProofKind::Beweis);
    const LineVerdict open = checkLine(sheet, fixtures::lineOf({"Es-gilt", "F(x)", "Beh"}), 0);
    EXPECT_FALSE(open.admitted);
    EXPECT_EQ(open.kind, std::nullopt);
}
