/*
 * Checks strict line checking: with collections given, an "Anz" line in a proof must repeat a
 * collected theorem exactly, and a "ZR1" line must state a collected schema or an instance of one,
 * in proofs and derivations alike. checkBelow enters the rows above a candidate without
 * collections and then checks only the candidate with them, so strictness can show only in the
 * candidate's verdict. The table test compares message and admission for each case. The other
 * tests rerun the strict refusals with no collections, try empty collections, and apply
 * passesStrictCheck to whole sheets.
 */
#include "proof/strict_check.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "proof/line_check.h"
#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::lineOf;
using fixtures::Row;
using fixtures::sheetOf;

namespace {

// Expected when "Anz" in a proof cites a formula that does not appear, character for character, in
// Theorems; "nn" in front of a theorem is enough to earn it.
const std::string NotATheorem =
    "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis dürfen mit "
    "'Anz' nur Theoreme der Theoremsammlung angezogen werden."_w1252;
// Expected for a "ZR1" formula that matches no schema, on a proof, on a derivation or on an empty
// sheet.
const std::string NotFromASchema =
    "Strenge Prüfung: Die Formel ist weder ein Schema der Schemasammlung noch eine Einsetzung in "
    "eines. Mit 'ZR1' dürfen nur solche Formeln eingegeben werden."_w1252;
// Goes with an admitted line that completes the proof, so the table test expects admission with
// it.
const std::string Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen "
    "werden"_w1252;

const std::vector<FormulaText> Theorems = {"Qx(x=x)", "(F(1)sF(1))"};
// The third entry lacks its closing bracket; under "ZR1" it admits only its own text, which the
// ordinary formula check then refuses.
const std::vector<FormulaText> Schemas = {"(AsA)", "((AsB)s((BsC)s(AsC)))", "(AsB"};
const StrictCollections Collected{Theorems, Schemas};

const Row MaterialProof{"Es-gilt", "(G(2)sG(2))", "Beh"};
const Row SchemaProof{"Es-gilt", "(DsD)", "Beh"};
const Row MaterialDerivation{"Da", "G(2)", "Anz"};
const Row SchemaDerivation{"Da", "D", "Anz"};

struct Case {
    const char* name;
    std::vector<Row> above;  // the sheet's lines before the candidate
    Row line;
    std::string message;  // checked strictly; empty: admitted without a word
};

// Starts from a cleared sheet and enters each row above with no collections, expecting every one
// to be admitted and placing it at the next index, sheet.lineCount. The candidate is then checked
// at that index with the given collections and is never placed, so no case can affect another.
LineVerdict checkBelow(const std::vector<Row>& above, const Row& line,
                       const std::optional<StrictCollections>& strict) {
    ProofSheet sheet;
    sheet.clearSheet();
    for (const Row& row : above) {
        const LineVerdict verdict = checkLine(sheet, lineOf(row), sheet.lineCount);
        EXPECT_TRUE(verdict.admitted) << row.performator << " " << row.formula;
        putOnSheet(sheet, sheet.lineCount, verdict);
    }
    return checkLine(sheet, lineOf(line), sheet.lineCount, strict);
}

// An empty message means the line is admitted silently; a message that begins with a space comes
// from the checks that run before the strict one. For example, (G(2)sG(2)) is (AsA) with A
// replaced by G(2) and equals the claim, so it earns Congratulation. (F(1)sF(2)) would need A to
// stand for both F(1) and F(2), so it is refused.
const std::vector<Case> Cases = {
    // "Anz" in a proof repeats a theorem exactly
    {"Anz, a theorem", {MaterialProof}, {"Da", "Qx(x=x)", "Anz"}, ""},
    {"Anz, no theorem", {MaterialProof}, {"Da", "Qy(y=y)", "Anz"}, NotATheorem},
    {"Anz, a theorem with brackets added",
     {MaterialProof},
     {"Da", "nnQx(x=x)", "Anz"},
     NotATheorem},
    {"Anz, a schema in a proof schema", {SchemaProof}, {"Da", "(AsA)", "Anz"}, NotATheorem},
    // ... and stays free in a derivation, where it draws in premises
    {"Anz, a premise of a derivation", {MaterialDerivation}, {"Da", "Qy(y=y)", "Anz"}, ""},
    {"Anz, line 0 of a derivation", {}, {"Da", "Qy(y=y)", "Anz"}, ""},
    // "ZR1" states a schema or an instance of one, in proofs and derivations alike
    {"ZR1, the schema itself", {SchemaProof}, {"Also", "(AsA)", "ZR1"}, ""},
    {"ZR1, letters replaced by letters", {SchemaProof}, {"Also", "(DsD)", "ZR1"}, Congratulation},
    {"ZR1, an instance", {MaterialProof}, {"Also", "(QxF(x)sQxF(x))", "ZR1"}, ""},
    {"ZR1, an instance of the chain",
     {MaterialProof},
     {"Also", "((F(1)sG(2))s((G(2)sF(1))s(F(1)sF(1))))", "ZR1"},
     ""},
    {"ZR1, an instance that completes",
     {MaterialProof},
     {"Also", "(G(2)sG(2))", "ZR1"},
     Congratulation},
    {"ZR1, no instance", {MaterialProof}, {"Also", "(F(1)kF(1))", "ZR1"}, NotFromASchema},
    {"ZR1, a letter replaced inconsistently",
     {MaterialProof},
     {"Also", "(F(1)sF(2))", "ZR1"},
     NotFromASchema},
    {"ZR1, a theorem is no schema", {MaterialProof}, {"Also", "Qx(x=x)", "ZR1"}, NotFromASchema},
    {"ZR1, no instance in a derivation",
     {MaterialDerivation},
     {"Also", "(G(2)kG(2))", "ZR1"},
     NotFromASchema},
    {"ZR1, an instance in a derivation", {MaterialDerivation}, {"Also", "(F(1)sF(1))", "ZR1"}, ""},
    {"ZR1, no instance on line 0", {}, {"Also", "(F(1)kF(1))", "ZR1"}, NotFromASchema},
    {"ZR1, an instance on line 0", {}, {"Also", "(F(1)sF(1))", "ZR1"}, ""},
    {"ZR1, a broken schema entry stands for itself",
     {SchemaDerivation},
     {"Also", "(AsB", "ZR1"},
     " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert."},
    // the other checks come first, and a "ZR1" line promoted to SE is justified by SE
    {"Anz, a fault found before",
     {MaterialProof},
     {"Da", "Qy(y=y", "Anz"},
     " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert."},
    {"ZR1, no instance but promoted to SE",
     {MaterialProof, {"Sei", "F(1)", "AR"}, {"Also", "(F(1)aG(2))", "AE", {1, NoLine, NoLine}}},
     {"Also", "(F(1)s(F(1)aG(2)))", "ZR1"},
     "ZR1 ist möglich. Es wurde jedoch SE ausgeführt"_w1252},
    // every other rule is left alone
    {"AR", {MaterialProof}, {"Sei", "Qy(y=y)", "AR"}, ""},
    {"W", {MaterialProof, {"Sei", "G(2)", "AR"}}, {"Also", "G(2)", "W", {1, NoLine, NoLine}}, ""},
};

TEST(strict_check, holds_anz_in_proofs_and_zr1_everywhere_to_the_collections) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const LineVerdict verdict = checkBelow(c.above, c.line, Collected);
        EXPECT_EQ(verdict.message, c.message);
        // Only the two strict refusals and the faults that begin with a space keep a line out;
        // Congratulation and the note that SE was carried out go with admitted lines.
        const bool strictRefusal = c.message == NotATheorem || c.message == NotFromASchema;
        const bool otherFault = c.message.starts_with(" ");
        EXPECT_EQ(verdict.admitted, !strictRefusal && !otherFault);
    }
}

// Without collections nothing is held to them: every line the table refuses strictly goes in.
TEST(strict_check, without_collections_anz_and_zr1_state_anything) {
    for (const Case& c : Cases) {
        // Faults found before the strict check, such as a broken bracket, would refuse the line
        // anyway, so only the strict refusals are rerun.
        if (c.message != NotATheorem && c.message != NotFromASchema) continue;
        SCOPED_TRACE(c.name);
        const LineVerdict verdict = checkBelow(c.above, c.line, std::nullopt);
        EXPECT_TRUE(verdict.admitted);
        EXPECT_EQ(verdict.message, "");
    }
}

// With nothing collected, no theorem can be cited in a proof and no formula can be stated by
// "ZR1", yet "Anz" in a derivation still goes in.
TEST(strict_check, empty_collections_admit_no_anz_in_a_proof_and_no_zr1) {
    const StrictCollections nothing{};
    EXPECT_EQ(checkBelow({MaterialProof}, {"Da", "Qx(x=x)", "Anz"}, nothing).message, NotATheorem);
    EXPECT_EQ(checkBelow({MaterialProof}, {"Also", "(G(2)sG(2))", "ZR1"}, nothing).message,
              NotFromASchema);
    EXPECT_TRUE(checkBelow({MaterialDerivation}, {"Da", "Qx(x=x)", "Anz"}, nothing).admitted);
}

TEST(strict_check, a_sheet_passes_when_every_line_on_it_does) {
    // Entered without collections, as with strict checking off.
    const ProofSheet citesATheorem =
        sheetOf({MaterialProof, {"Da", "(F(1)sF(1))", "Anz"}, {"Also", "(G(2)sG(2))", "ZR1"}});
    EXPECT_TRUE(passesStrictCheck(citesATheorem, Collected));
    // Without schemas the closing "ZR1" line fails; without theorems the "Anz" citation of
    // (F(1)sF(1)) fails.
    EXPECT_FALSE(passesStrictCheck(citesATheorem, {Theorems, {}}));
    EXPECT_FALSE(passesStrictCheck(citesATheorem, {{}, Schemas}));

    const ProofSheet promoted = sheetOf(
        {MaterialProof, {"Sei", "G(2)", "AR"}, {"Also", "(G(2)sG(2))", "SE", {1, 1, NoLine}}});
    // An SE line is held to no collection, so the promoted sheet passes even with both collections
    // empty.
    EXPECT_TRUE(passesStrictCheck(promoted, {}));

    const ProofSheet derivation = sheetOf({{"Da", "Qy(y=y)", "Anz"}, {"Da", "G(2)", "Anz"}});
    // The "Anz" lines of a derivation are held to nothing, so empty collections are enough.
    EXPECT_TRUE(passesStrictCheck(derivation, {}));
    const ProofSheet zr1OnLine0 = sheetOf({{"Also", "(F(1)kF(1))", "ZR1"}});
    EXPECT_FALSE(passesStrictCheck(zr1OnLine0, Collected));
    // A sheet without lines has none that could fail.
    EXPECT_TRUE(passesStrictCheck(ProofSheet{}, {}));
}

}  // namespace
