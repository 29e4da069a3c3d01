// The window through its change lists: a front end that applies only what changed shows what
// the model holds, and the model's proof columns and bars are what rebuilding them from the
// sheet gives, after any sequence of commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "commands/display_glyphs.h"
#include "commands/model_driver.h"
#include "files/derivation_file.h"
#include "rules/rule_table.h"
#include "scripted_dialogs.h"
#include "sheet/scope_bars.h"
#include "sheet_builder.h"
#include "temp_folder.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

using namespace fixtures;

// A front end's copy of the window, kept up to date only through the change lists.
class Mirror {
  public:
    // Drains the model's change list and copies into the map only the properties each change
    // flags; id and kind are copied on every change, and the first change for an id creates its
    // entry. For rows, replacedRows rewrites single rows, and rowsFrom cuts the copy back and
    // appends the model's rows from there. Example: a copy of 6 rows, a model of 5 and rowsFrom 2
    // give a resize to 2, then rows 2 to 4 are appended, 5 rows in all.
    void apply(ControlModel& window) {
        for (const ControlChange& change : window.takeChanges()) {
            const Control& now = window.control(change.id);
            Control& shown = controls_[change.id];
            shown.id = now.id;
            shown.kind = now.kind;
            if (change.text) shown.text = now.text;
            if (change.visible) shown.visible = now.visible;
            if (change.enabled) shown.enabled = now.enabled;
            if (change.checked) shown.checked = now.checked;
            if (change.tooltip) shown.tooltip = now.tooltip;
            if (change.placeholder) shown.placeholder = now.placeholder;
            if (change.completions) shown.completions = now.completions;
            if (change.bars) shown.rowBars = now.rowBars;
            if (change.selection) shown.selectedRow = now.selectedRow;
            // A replaced row must lie below rowsFrom and inside the copy, so a change list can
            // only rewrite single rows the front end already holds.
            for (int row : change.replacedRows) {
                ASSERT_LT(row, change.rowsFrom);
                ASSERT_LT(row, static_cast<int>(shown.rows.size()));
                shown.rows[row] = now.rows[row];
            }
            // With rowsFrom at None the row list keeps its length. rowsFrom may equal the copy's
            // length, which is a plain append, but may not pass it, or the copy would have a gap.
            if (change.rowsFrom != ControlChange::None) {
                ASSERT_LE(change.rowsFrom, static_cast<int>(shown.rows.size()));
                // The cut goes to the model's length when that is shorter than rowsFrom, so rows
                // the model dropped vanish from the copy as well.
                shown.rows.resize(static_cast<std::size_t>(
                    std::min(change.rowsFrom, static_cast<int>(now.rows.size()))));
                for (std::size_t row = shown.rows.size(); row < now.rows.size(); ++row)
                    shown.rows.push_back(now.rows[row]);
            }
        }
    }

    // Checks every control the model lists. An id missing from the map means no change list ever
    // named that control, so the first apply at start must already report each one. Kind and id
    // are not compared here.
    void expectShows(const ControlModel& window, const std::string& after) const {
        for (int id : window.ids()) {
            const Control& model = window.control(id);
            const auto found = controls_.find(id);
            ASSERT_NE(found, controls_.end()) << id;
            const Control& shown = found->second;
            EXPECT_EQ(shown.text, model.text) << id << " after " << after;
            EXPECT_EQ(shown.visible, model.visible) << id << " after " << after;
            EXPECT_EQ(shown.enabled, model.enabled) << id << " after " << after;
            EXPECT_EQ(shown.checked, model.checked) << id << " after " << after;
            EXPECT_EQ(shown.tooltip, model.tooltip) << id << " after " << after;
            EXPECT_EQ(shown.placeholder, model.placeholder) << id << " after " << after;
            EXPECT_EQ(shown.rows, model.rows) << id << " after " << after;
            EXPECT_EQ(shown.selectedRow, model.selectedRow) << id << " after " << after;
            EXPECT_EQ(shown.rowBars, model.rowBars) << id << " after " << after;
            EXPECT_EQ(shown.completions, model.completions) << id << " after " << after;
        }
    }

  private:
    std::map<int, Control> controls_;
};

// The loaded form of a number row: the number, two spaces, a bar if the line is available or a
// space if not, two spaces and the performator, all read as Windows-1252.
std::u16string loadedNumberRow(const ProofSheet& sheet, int i) {
    const ProofLine& line = sheet.lines[i];
    return windows1252ToUtf16(numberText(i) + ".  " + (line.available ? "|" : " ") + "  " +
                              line.performator);
}

// The columns as rebuilding them from the sheet shows them: the number column in its usual
// form, or, after a load, in the loaded one; the bars as the sheet's sections, asked of the
// rule table afresh.
void expectColumnsOfSheet(const TessaroState& state, const std::string& after) {
    const ControlModel& window = state.window;
    const ProofSheet& sheet = state.sheet;
    const auto& numbers = window.rows(ids::NumberList);
    const auto& formulas = window.rows(ids::FormulaList);
    const auto& rules = window.rows(ids::RuleList);
    // The three columns must have equal lengths, and they may show fewer rows than the sheet has
    // lines but never more.
    const int shown = static_cast<int>(formulas.size());
    ASSERT_EQ(static_cast<int>(numbers.size()), shown) << after;
    ASSERT_EQ(static_cast<int>(rules.size()), shown) << after;
    ASSERT_LE(shown, sheet.lineCount) << after;
    // The form is judged from row 0 alone; once row 0 is in the loaded form, every later row must
    // be in it too.
    const bool loaded = shown > 0 && numbers[0] == loadedNumberRow(sheet, 0);
    for (int i = 0; i < shown; ++i) {
        EXPECT_EQ(numbers[i], loaded ? loadedNumberRow(sheet, i)
                                     : windows1252ToUtf16(numberColumnText(sheet, i)))
            << "row " << i << " after " << after;
        EXPECT_EQ(formulas[i], shownFormula(window, sheet.lines[i].formula))
            << "row " << i << " after " << after;
        EXPECT_EQ(rules[i], windows1252ToUtf16(ruleColumnText(sheet, i)))
            << "row " << i << " after " << after;
    }
    // The bars are rebuilt from the sheet with the rule table and kept only where they start on a
    // shown row, ending at the last shown row at most. Example: a bar over rows 1 to 5 with 4 rows
    // shown becomes rows 1 to 3.
    std::vector<RowBar> bars;
    for (const ScopeBar& bar : scopeBars(sheet, ruleClosesSection))
        if (bar.firstRow < shown)
            bars.push_back({bar.firstRow, std::min(bar.lastRow, shown - 1), bar.depth, bar.open});
    EXPECT_EQ(window.control(ids::FormulaList).rowBars, bars) << after;
}

// One line a random step may enter; citations is how many application-line fields get a random
// line number.
struct Candidate {
    const char* performator;
    const char* formula;
    const char* rule;
    int citations;
};

// Lines of proofs of ((AkB)s(BkA)) and of (As(BsA)), with assumptions, discharges and lines
// that are refused; the cited lines are drawn at random.
const Candidate Candidates[] = {
    {"Es-gilt", "((AkB)s(BkA))", "Beh", 0},
    {"Es-gilt", "(As(BsA))", "Beh", 0},
    {"Sei", "(AkB)", "AR", 0},
    {"Sei", "A", "AR", 0},
    {"Sei", "B", "AR", 0},
    {"Also", "A", "KB", 1},
    {"Also", "B", "KB", 1},
    {"Also", "(BkA)", "KE", 2},
    {"Also", "((AkB)s(BkA))", "SE", 2},
    {"Also", "(BsA)", "SE", 2},
    {"Also", "(As(BsA))", "SE", 2},
    {"Also", "A", "W", 1},
    {"Also", "C", "KB", 1},
};

// The parameter is the seed of the random command sequence.
class WindowChanges : public ::testing::TestWithParam<unsigned> {};

// Runs 150 random commands. After each one the mirror takes the change list and must match the
// model, and the columns must match a rebuild from the sheet.
TEST_P(WindowChanges, a_front_end_applying_the_changes_shows_what_a_rebuild_shows) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    TessaroState state;
    state.fileDialogs = &dialogs;
    Mirror mirror;
    // At start the mirror takes whatever the fresh model reports, which must cover every control
    // for expectShows to pass.
    mirror.apply(state.window);
    mirror.expectShows(state.window, "start");

    // A derivation to load: a complete proof, and one whose last row is refused.
    folder.write("beweis.txt",
                 derivationFileText(fixtures::sheetOf({{"Es-gilt", "(AsA)", "Beh"},
                                                       {"Sei", "A", "AR"},
                                                       {"Also", "(AsA)", "SE", {1, 1, NoLine}}})));
    folder.write("fehler.txt",
                 derivationFileText(fixtures::sheetOf(
                     {{"Es-gilt", "(AsB)", "Beh"}, {"Also", "B", "KB", {0, NoLine, NoLine}}})));

    // Seeding with the parameter makes each seed replay the same sequence. below(n) gives 0 to n-1
    // and treats n of 0 or less as 1, so on an empty sheet every cited line is 0.
    std::mt19937 random(GetParam());
    const auto below = [&](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(n, 1)));
    };
    for (int step = 0; step < 150; ++step) {
        std::string what;
        // The weights out of 100 are: 55 enter, 10 delete, 12 undo, 8 redo, 4 load, 4 reset, 3
        // glyph toggle and 4 hint.
        const int choice = below(100);
        if (choice < 55) {
            const Candidate& line = Candidates[below(std::size(Candidates))];
            const int n = state.sheet.lineCount;
            std::vector<int> cited;
            // Cited lines are drawn from all existing lines whether they fit the rule or not, so
            // many entries are refused and their change lists are checked as well.
            for (int c = 0; c < line.citations; ++c) cited.push_back(below(n));
            what = std::string("Enter ") + line.performator + " " + line.formula + " " + line.rule;
            type(state, ids::Performator, line.performator);
            type(state, ids::Formula, line.formula);
            type(state, ids::Rule, line.rule);
            for (std::size_t slot = 0; slot < cited.size(); ++slot)
                type(state, ids::ApplicationLines[slot], std::to_string(cited[slot]));
            click(state, ids::EnterButton);
        } else if (choice < 65) {
            // Can pick the row one past the last line.
            const int row = below(state.sheet.lineCount + 1);
            what = "Zeile löschen " + std::to_string(row);
            pickRow(state, ids::FormulaList, row);
            click(state, ids::DeleteLineButton);
        } else if (choice < 77) {
            what = "Rückgängig";
            click(state, ids::UndoButton);
        } else if (choice < 85) {
            what = "Wiederholen";
            click(state, ids::RedoButton);
        } else if (choice < 89) {
            what = "Ableitung laden";
            dialogs.answer = folder / (below(2) ? "beweis.txt" : "fehler.txt");
            click(state, ids::LoadDerivationButton);
        } else if (choice < 93) {
            what = "Reset";
            click(state, ids::ResetButton);
        } else if (choice < 96) {
            what = "Lehrbuchzeichen";
            // The box is flipped in the model first and then clicked, so the click handling sees
            // the new state.
            state.window.setChecked(ids::TextbookGlyphs,
                                    !state.window.isChecked(ids::TextbookGlyphs));
            click(state, ids::TextbookGlyphs);
        } else {
            what = "Tipp";
            pressHint(state);
        }
        what = std::to_string(step) + ": " + what;
        state.notices.clear();
        mirror.apply(state.window);
        mirror.expectShows(state.window, what);
        expectColumnsOfSheet(state, what);
        // Stops at the first failing step, so the report names the command that broke the mirror.
        if (::testing::Test::HasFailure()) return;
    }
}

// Runs seeds 1 to 12; the end of the range is exclusive.
INSTANTIATE_TEST_SUITE_P(Seeds, WindowChanges, ::testing::Range(1u, 13u));

TEST(WindowChanges, an_entered_line_adds_one_row_to_each_column_and_replaces_the_marks_it_ends) {
    TessaroState state;
    enter(state, "Es-gilt", "((AkB)s(BkA))", "Beh");
    enter(state, "Sei", "(AkB)", "AR");
    enter(state, "Also", "A", "KB", {1});
    enter(state, "Also", "B", "KB", {1});
    enter(state, "Also", "(BkA)", "KE", {3, 2});
    // Empties the change list so that only the changes of the next entry remain.
    state.window.takeChanges();
    ASSERT_TRUE(enter(state, "Also", "((AkB)s(BkA))", "SE", {1, 4}));
    std::map<int, ControlChange> changes;
    // A column with no change reads as a default ControlChange through operator[].
    for (const ControlChange& change : state.window.takeChanges()) changes[change.id] = change;
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        EXPECT_EQ(changes[column].rowsFrom, 5) << column;
    // Lines 1 to 4 no longer stand: only their number rows are written again.
    EXPECT_EQ(changes[ids::NumberList].replacedRows, (std::vector<int>{1, 2, 3, 4}));
    // Formula and rule rows keep their text, so only the number column rewrites rows before the
    // appended one.
    EXPECT_TRUE(changes[ids::FormulaList].replacedRows.empty());
    EXPECT_TRUE(changes[ids::RuleList].replacedRows.empty());
    EXPECT_EQ(changes[ids::FormulaList].barsFrom, 4);  // the section's bar ends on line 4
}

// Four lines with row 2 deleted: each column is rewritten from row 2 on, with no single-row
// replacements, and 3 rows remain.
TEST(WindowChanges, a_deletion_writes_the_rows_from_the_deleted_one_on) {
    TessaroState state;
    enter(state, "Es-gilt", "((AkB)s(BkA))", "Beh");
    enter(state, "Sei", "(AkB)", "AR");
    enter(state, "Also", "A", "KB", {1});
    enter(state, "Also", "B", "KB", {1});
    state.window.takeChanges();
    pickRow(state, ids::FormulaList, 2);
    click(state, ids::DeleteLineButton);
    std::map<int, ControlChange> changes;
    for (const ControlChange& change : state.window.takeChanges()) changes[change.id] = change;
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList}) {
        EXPECT_EQ(changes[column].rowsFrom, 2) << column;
        EXPECT_TRUE(changes[column].replacedRows.empty()) << column;
    }
    EXPECT_EQ(rowsOf(state, ids::FormulaList).size(), 3u);
}

}  // namespace
}  // namespace tessaro
