/*
 * Tests the "Strenge Prüfung" check box. When it is on, lines by 'Anz' must state a formula of the
 * theorem collection, and lines by 'ZR1' a schema of the schema collection or an instance of one.
 * When it is off, both rules admit any formula. Collecting a proof repeats the check against the
 * collections as they stand at that moment. A proof that fails is then neither collected nor
 * scored in game mode, and one notice explains why.
 */
#include "commands/strict_checking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collecting.h"
#include "commands/collect.h"
#include "text/codepage.h"

using namespace tessaro;
using fixtures::click;
using fixtures::enter;
using fixtures::rowsOf;
using fixtures::select;
using fixtures::shown;
using fixtures::switchGameMode;

namespace {

// Messages are compared as exact UTF-8 texts, both in the message field and as a notice.
const char* const NotATheorem =
    "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis dürfen mit "
    "'Anz' nur Theoreme der Theoremsammlung angezogen werden.";
const char* const NotFromASchema =
    "Strenge Prüfung: Die Formel ist weder ein Schema der Schemasammlung noch eine Einsetzung in "
    "eines. Mit 'ZR1' dürfen nur solche Formeln eingegeben werden.";
const char* const ProofNotStrict =
    "Strenge Prüfung: Der Beweis enthält eine Zeile mit 'Anz' oder 'ZR1', die nicht aus den "
    "Sammlungen stammt. Die Aussage wird nicht aufgenommen und zählt im Spiel nicht.";

// Sets the check mark first, so the click handler reads the new state.
void switchStrictCheck(TessaroState& state, bool on) {
    state.window.setChecked(ids::StrictCheck, on);
    click(state, ids::StrictCheck);
}

// Lets a collection be filled without the window, so only the collection and not its list changes.
void addTo(FormulaCollection& collection, const FormulaText& entry) { addEntry(collection, entry); }

}  // namespace

// With no collections at all, both rules still admit their lines while the check is off.
TEST(strict_checking, is_off_at_start_and_anz_and_zr1_then_state_anything) {
    TessaroState state;
    EXPECT_FALSE(state.window.isChecked(ids::StrictCheck));
    EXPECT_EQ(shown(state, ids::StrictCheck), "Strenge Prüfung");
    enter(state, "Es-gilt", "(F(1)sF(1))", "Beh");
    EXPECT_TRUE(enter(state, "Da", "Qx(x=x)", "Anz"));
    EXPECT_TRUE(enter(state, "Also", "(F(1)kF(1))", "ZR1"));
}

TEST(strict_checking, refuses_under_fehler_what_the_collections_do_not_hold) {
    struct Case {
        const char* performator;
        const char* formula;
        const char* rule;
        const char* message;
    };
    // The first formula differs from the collected theorem only in its bound variable and is still
    // refused. The second uses 'k' where the schema has 's'. The third would need the schema
    // letter A to stand for both F(1) and F(2).
    const Case cases[] = {
        {"Da", "Qy(y=y)", "Anz", NotATheorem},
        {"Also", "(F(1)kF(1))", "ZR1", NotFromASchema},
        {"Also", "(F(1)sF(2))", "ZR1", NotFromASchema},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        TessaroState state;
        // Each case starts from a fresh state holding one theorem and one schema.
        addTo(state.theoremCollection, "Qx(x=x)");
        addTo(state.schemaCollection, "(AsA)");
        switchStrictCheck(state, true);
        enter(state, "Es-gilt", "(F(1)sF(1))", "Beh");
        // A refused line leaves the sheet at its single statement line.
        EXPECT_FALSE(enter(state, c.performator, c.formula, c.rule));
        EXPECT_EQ(state.sheet.lineCount, 1);
        EXPECT_TRUE(state.window.isVisible(ids::ErrorLabel));
        EXPECT_EQ(shown(state, ids::Message), c.message);
        EXPECT_EQ(shown(state, ids::Formula), c.formula);  // waits there for a correction
    }
}

TEST(strict_checking, admits_what_is_taken_from_the_collections) {
    TessaroState state;
    addTo(state.theoremCollection, "Qx(x=x)");
    addTo(state.schemaCollection, "(AsA)");
    // The list rows are added by hand next to the collections, so the selections below have an
    // entry to pick.
    state.window.appendRow(ids::TheoremList, u"Λx(x=x)");
    state.window.appendRow(ids::SchemaList, u"(A→A)");
    switchStrictCheck(state, true);
    enter(state, "Es-gilt", "(F(1)sF(1))", "Beh");

    // Selecting the theorem and entering gives the second line without typing the formula.
    select(state, ids::TheoremList, 0);
    click(state, ids::EnterButton);
    EXPECT_EQ(state.sheet.lineCount, 2);

    select(state, ids::SchemaList, 0);  // a concrete proof: the schema is instantiated
    // Putting F(1) in for the schema letter gives (F(1)sF(1)), the stated formula, which completes
    // the proof.
    fixtures::type(state, ids::ConcreteFormula, "F(1)");
    click(state, ids::AcceptConcreteButton);
    click(state, ids::EnterButton);
    ASSERT_EQ(state.sheet.lineCount, 3);
    EXPECT_EQ(state.sheet.lines[2].formula, "(F(1)sF(1))");
    EXPECT_EQ(shown(state, ids::Message),
              "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung "
              "aufgenommen werden");
}

// Collecting asks whether the sheet passes the strict check, with the collections as they are
// then: how the lines went in does not matter.
TEST(strict_checking, only_proofs_that_pass_are_collected_and_counted_while_it_is_on) {
    struct Case {
        const char* name;
        bool strictWhileEntering;
        bool strictWhileCollecting;
        bool schemaCollectedBefore;
        bool collected;
    };
    // The proof is collected exactly when the check is off at collecting time or the schema is
    // already in the collection. The check's state while the lines were entered plays no part.
    const Case cases[] = {
        {"off throughout", false, false, false, true},
        {"switched on after a free ZR1 line", false, true, false, false},
        {"on throughout, the schema collected", true, true, true, true},
        {"switched off again before collecting", true, false, true, true},
    };
    const FormulaText level1First = fixtures::levelFormula(1, 0);  // "(AsA)", worth 0 + 5
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TessaroState state;
        switchGameMode(state, true);
        // With the schema collected beforehand, the 'ZR1' line below is one of the collection's
        // schemas.
        if (c.schemaCollectedBefore) addTo(state.schemaCollection, level1First);
        switchStrictCheck(state, c.strictWhileEntering);
        enter(state, "Es-gilt", level1First, "Beh");
        // Every case admits the 'ZR1' line: either the check is off while entering, or the schema
        // is already collected.
        ASSERT_TRUE(enter(state, "Also", level1First, "ZR1"));
        switchStrictCheck(state, c.strictWhileCollecting);
        const int before = state.schemaCollection.count;
        click(state, ids::CollectSchemaButton);

        // A collected proof adds one entry, gives level 1 its 5 points, leaves the level list and
        // hides the collect button. A refused one changes none of these.
        EXPECT_EQ(state.schemaCollection.count, before + (c.collected ? 1 : 0));
        EXPECT_EQ(state.game.levelPoints[1], c.collected ? 5 : 0);
        const std::vector<std::string> levelList = rowsOf(state, ids::LevelList);
        EXPECT_EQ(std::ranges::count(levelList, "(A→A)"), c.collected ? 0 : 1);
        EXPECT_EQ(state.window.isVisible(ids::CollectSchemaButton), !c.collected);
        if (c.collected) {
            EXPECT_TRUE(state.notices.empty());
        } else {
            ASSERT_EQ(state.notices.size(), 1u);
            EXPECT_EQ(utf16ToUtf8(state.notices[0]), ProofNotStrict);
            // A refused collection leaves the collections marked as unchanged.
            EXPECT_FALSE(state.collectionsUnsaved);
        }
    }
}

// A proof entered by the fixture passes the check and earns level 1 its 5 points with no notice.
TEST(strict_checking, an_honest_proof_counts_while_it_is_on) {
    TessaroState state;
    switchGameMode(state, true);
    switchStrictCheck(state, true);
    fixtures::enterProofOfSelfImplication(state);
    click(state, ids::CollectSchemaButton);
    EXPECT_EQ(state.game.levelPoints[1], 5);
    EXPECT_TRUE(state.notices.empty());
}
