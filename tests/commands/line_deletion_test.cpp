// "Zeile löschen": renumbering, re-checking, and what the window shows afterwards.
#include "commands/line_deletion.h"

#include <gtest/gtest.h>

#include "collections/formula_collection.h"
#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::enter;
using fixtures::rowsOf;
using fixtures::shown;
using Rows = std::vector<std::string>;

// Each test gets its own state; window refers into state.window, so checks through either name see
// the same controls.
class line_deletion : public ::testing::Test {
  protected:
    TessaroState state;
    ControlModel& window = state.window;

    // Selects a formula-list row and clicks delete. A row of -1 leaves nothing selected, which the
    // first test relies on.
    void deleteSelected(int row) {
        window.selectRow(ids::FormulaList, row);
        fixtures::click(state, ids::DeleteLineButton);
    }
};

TEST_F(line_deletion, starting_line_or_no_selection_only_empties_the_message) {
    enter(state, "Sei", "(AkB)", "AR");
    enter(state, "Also", "A", "KB", {0});
    // This third line is refused so that the message field holds text; only clearing that text is
    // expected from the clicks below.
    EXPECT_FALSE(enter(state, "Also", "C", "KB", {0}));
    ASSERT_NE(shown(state, ids::Message), "");
    // Cleared by hand, so the loop can see that neither click sets it again.
    state.proofUnsaved = false;

    for (int selection : {-1, 0}) {
        fixtures::type(state, ids::Message, "alt");
        deleteSelected(selection);
        EXPECT_EQ(shown(state, ids::Message), "") << selection;
        EXPECT_EQ(state.sheet.lineCount, 2) << selection;
        EXPECT_EQ(rowsOf(state, ids::FormulaList), (Rows{"(A۸B)", "A"})) << selection;
        EXPECT_EQ(shown(state, ids::Formula), "C") << selection;
        EXPECT_FALSE(state.proofUnsaved) << selection;
    }
}

// Lines 0 to 4, line 4 citing lines 2 and 3: deleting line 2 renumbers the old line 4 to line
// 3 citing lines 1 and 2, where it no longer follows; it waits in the fields with its reason.
TEST_F(line_deletion, line_that_fails_again_moves_into_the_fields_with_its_message) {
    enter(state, "Sei", "(AkB)", "AR");
    enter(state, "Also", "A", "KB", {0});
    enter(state, "Also", "B", "KB", {0});
    enter(state, "Also", "A", "W", {1});
    ASSERT_TRUE(enter(state, "Also", "(BkA)", "KE", {2, 3}));
    state.proofUnsaved = false;

    deleteSelected(2);

    EXPECT_EQ(state.sheet.lineCount, 3);
    EXPECT_EQ(shown(state, ids::Message),
              "das erste Konjunkt entspricht keiner der Formeln in den Anwendungszeilen");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(shown(state, ids::Performator), "Also");
    EXPECT_EQ(shown(state, ids::Formula), "(BkA)");
    EXPECT_EQ(shown(state, ids::Rule), "KE");
    EXPECT_EQ(shown(state, ids::ApplicationLine1), "1");
    EXPECT_EQ(shown(state, ids::ApplicationLine2), "2");
    EXPECT_EQ(shown(state, ids::Preview), "(B۸A)");
    EXPECT_EQ(rowsOf(state, ids::NumberList), (Rows{"0. |  Sei", "1. |  Also", "2. |  Also"}));
    EXPECT_EQ(rowsOf(state, ids::FormulaList), (Rows{"(A۸B)", "A", "A"}));
    EXPECT_EQ(rowsOf(state, ids::RuleList), (Rows{"| AR ", "| KB 0 ", "| W 1 "}));
    // The failing line's citations are already renumbered in the row under entry, while row 4,
    // where it stood, is emptied.
    EXPECT_EQ(state.sheet.lines[3].applicationLines, (std::array<int, 3>{1, 2, NoLine}));
    EXPECT_EQ(state.sheet.lines[4].formula, "");
    EXPECT_EQ(state.sheet.lines[4].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
    EXPECT_TRUE(state.proofUnsaved);

    // Corrected and entered again, the line shows its own message, not the old reason.
    fixtures::type(state, ids::Formula, "(AkA)");
    fixtures::click(state, ids::EnterButton);
    EXPECT_EQ(state.sheet.lineCount, 4);
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_FALSE(window.isVisible(ids::ErrorLabel));
}

TEST_F(line_deletion, deleting_the_completing_line_reopens_the_assumption_and_hides_the_button) {
    fixtures::enterProofOfSelfImplication(state);
    ASSERT_TRUE(window.isVisible(ids::CollectSchemaButton));

    deleteSelected(2);

    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_FALSE(window.isVisible(ids::ErrorLabel));
    EXPECT_FALSE(window.isVisible(ids::CollectSchemaButton));
    EXPECT_FALSE(window.isVisible(ids::CollectTheoremButton));
    EXPECT_EQ(rowsOf(state, ids::NumberList), (Rows{"0.    Es-gilt", "1. |  Sei"}));
    EXPECT_EQ(shown(state, ids::Performator), "");
    EXPECT_EQ(shown(state, ids::Formula), "");
    // Row 2, freed by the deletion, is empty and available again, and a new SE line citing 1 twice
    // is admitted there.
    EXPECT_EQ(state.sheet.lines[2].message, "");
    EXPECT_TRUE(state.sheet.lines[2].available);
    EXPECT_TRUE(enter(state, "Also", "(AsA)", "SE", {1, 1}));
}

TEST_F(line_deletion, all_passing_deletion_renumbers_the_citations_and_shows_no_message) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Da", "B", "Anz");
    enter(state, "Sei", "A", "AR");
    enter(state, "Also", "(AsA)", "SE", {2, 2});
    enter(state, "Da", "C", "Anz");

    deleteSelected(1);

    EXPECT_EQ(state.sheet.lineCount, 4);
    EXPECT_EQ(rowsOf(state, ids::RuleList), (Rows{"| Beh ", "| AR ", "| SE 1 1 ", "| Anz "}));
    EXPECT_EQ(rowsOf(state, ids::NumberList),
              (Rows{"0.    Es-gilt", "1.    Sei", "2. |  Also", "3. |  Da"}));
    EXPECT_EQ(shown(state, ids::Message), "");
}

// The re-check is the line entry's check: strict while "Strenge Prüfung" is on, against the
// collections as they stand. A line entered freely before it was switched on fails it.
TEST_F(line_deletion, rechecks_strictly_while_strict_checking_is_on) {
    addEntry(state.theoremCollection, "Qx(x=x)");
    enter(state, "Es-gilt", "(F(1)sF(1))", "Beh");
    enter(state, "Sei", "F(1)", "AR");
    enter(state, "Da", "Qx(x=x)", "Anz");
    enter(state, "Da", "Qy(y=y)", "Anz");  // no theorem of the collection
    enter(state, "Da", "Qx(x=x)", "Anz");
    window.setChecked(ids::StrictCheck, true);
    // The box is checked first and then clicked, so the click handler finds it checked.
    fixtures::click(state, ids::StrictCheck);

    // The lines after the deleted one are checked again in turn: the first Qx(x=x) passes, Qy(y=y)
    // fails and moves into the fields, and the line after it is not kept, which leaves a count of
    // 2.
    deleteSelected(1);

    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(rowsOf(state, ids::RuleList), (Rows{"| Beh ", "| Anz "}));
    EXPECT_EQ(shown(state, ids::Formula), "Qy(y=y)");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(shown(state, ids::Message),
              "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis "
              "dürfen mit 'Anz' nur Theoreme der Theoremsammlung angezogen werden.");
}

TEST_F(line_deletion, starting_line_closed_by_the_deleted_line_is_available_again) {
    enter(state, "Sei", "A", "AR");
    ASSERT_TRUE(enter(state, "Also", "(AsA)", "SE", {0, 0}));
    ASSERT_FALSE(state.sheet.lines[0].available);

    deleteSelected(1);

    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_TRUE(state.sheet.lines[0].available);
    EXPECT_EQ(rowsOf(state, ids::NumberList), Rows{"0. |  Sei"});
    EXPECT_TRUE(enter(state, "Also", "A", "W", {0}));
}

TEST_F(line_deletion, statement_line_stays_unavailable) {
    enter(state, "Es-gilt", "A", "Beh");
    enter(state, "Da", "A", "Anz");
    // An Es-gilt line is unavailable by its kind, not because a later line closed it, so deleting
    // that later line leaves it unavailable.
    deleteSelected(1);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_FALSE(state.sheet.lines[0].available);
    EXPECT_EQ(rowsOf(state, ids::NumberList), Rows{"0.    Es-gilt"});
}

TEST_F(line_deletion, full_sheet_gives_up_its_last_row_and_takes_lines_again) {
    enter(state, "Sei", "A", "AR");
    // Fills all 99 rows, each line a W citing the line before it.
    for (int i = 1; i < MaxLines; ++i) ASSERT_TRUE(enter(state, "Also", "A", "W", {i - 1}));

    deleteSelected(50);

    EXPECT_EQ(state.sheet.lineCount, MaxLines - 1);
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_EQ(window.rows(ids::RuleList).size(), 98u);
    // The last line, once 98 citing 97, is now 97 citing 96, and row 98 is free for one more line.
    EXPECT_EQ(rowsOf(state, ids::RuleList)[50], "| W 49 ");
    EXPECT_EQ(rowsOf(state, ids::RuleList)[97], "| W 96 ");
    EXPECT_EQ(state.sheet.lines[98].formula, "");
    EXPECT_TRUE(enter(state, "Also", "A", "W", {97}));
    EXPECT_EQ(state.sheet.lineCount, MaxLines);
}

}  // namespace
}  // namespace tessaro
