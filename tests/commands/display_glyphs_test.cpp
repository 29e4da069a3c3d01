/*
 * Tests the textbook-glyph setting. Formulas are stored in letter notation and shown either in
 * classic or in textbook glyphs. Toggling shows them again at once everywhere they appear: proof
 * list, both collections, level list, preview and instantiation caption, while the stored notation
 * stays the same. Classic and Textbook hold what each setting should show for the window that
 * windowShowingFormulasEverywhere builds, compared through whatIsShown and expectShown. Further
 * tests cover storing the setting in the settings file, undo passing over the toggle, turning
 * typed glyphs into letters, copying to the clipboard, and the section bars of the formula column.
 */
#include "commands/display_glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collecting.h"
#include "commands/collect.h"
#include "commands/game_mode.h"
#include "commands/settings.h"
#include "temp_folder.h"

using namespace tessaro;
using fixtures::click;
using fixtures::enter;
using fixtures::rowsOf;
using fixtures::shown;
using fixtures::type;

namespace {

void switchTextbookGlyphs(TessaroState& state, bool on) {
    // The box is checked or unchecked before the click, so the command sees the new state when it
    // runs.
    state.window.setChecked(ids::TextbookGlyphs, on);
    click(state, ids::TextbookGlyphs);
}

// A statement on the sheet, a formula typed, a collection of each kind, a level list, and an
// instantiation asking for the first letter of a schema.
void windowShowingFormulasEverywhere(TessaroState& state) {
    ASSERT_TRUE(enter(state, "Es-gilt", "Qx(F(x)aG(x))", "Beh"));
    addEntry(state.schemaCollection, "(AkB)");
    addEntry(state.theoremCollection, "qx(F(x)kG(x))");
    showCollections(state);
    state.game.openFormulas = {"(QxF(x)bnqxnF(x))"};
    initLevelList(state);
    // Selecting schema row 0 starts an instantiation, whose caption is the prompt in Shown; the
    // formula typed afterwards fills the preview.
    fixtures::select(state, ids::SchemaList, 0);
    ASSERT_TRUE(state.instantiation.running());
    type(state, ids::Formula, "nqxF(x)");
}

// Every text the glyph setting affects, read from the window as UTF-8.
struct Shown {
    std::vector<std::string> formulas, schemas, theorems, levels;
    std::string preview, prompt;
};

Shown whatIsShown(const TessaroState& state) {
    return {rowsOf(state, ids::FormulaList), rowsOf(state, ids::SchemaList),
            rowsOf(state, ids::TheoremList), rowsOf(state, ids::LevelList),
            shown(state, ids::Preview),      shown(state, ids::SchemaCaption)};
}

void expectShown(const TessaroState& state, const Shown& expected) {
    const Shown now = whatIsShown(state);
    EXPECT_EQ(now.formulas, expected.formulas);
    EXPECT_EQ(now.schemas, expected.schemas);
    EXPECT_EQ(now.theorems, expected.theorems);
    EXPECT_EQ(now.levels, expected.levels);
    EXPECT_EQ(now.preview, expected.preview);
    EXPECT_EQ(now.prompt, expected.prompt);
}

const Shown Classic = {{"Λx(F(x)vG(x))"}, {"(A۸B)"},
                       {"Vx(F(x)۸G(x))"}, {"(ΛxF(x)↔¬Vx¬F(x))"},
                       "¬VxF(x)",         "Schema (A۸B):\ngeben Sie eine konkrete Formel ein für:"};
const Shown Textbook = {
    {"⋀x(F(x)∨G(x))"},     {"(A∧B)"}, {"⋁x(F(x)∧G(x))"},
    {"(⋀xF(x)↔¬⋁x¬F(x))"}, "¬⋁xF(x)", "Schema (A∧B):\ngeben Sie eine konkrete Formel ein für:"};

}  // namespace

TEST(display_glyphs, the_toggle_shows_every_formula_again_at_once) {
    TessaroState state;
    windowShowingFormulasEverywhere(state);
    // A copy, because the typing further down changes the preview that the final comparison
    // expects.
    Shown classic = Classic;
    expectShown(state, classic);

    switchTextbookGlyphs(state, true);
    expectShown(state, Textbook);
    // The toggle shows the lists again without losing the chosen schema row or the text in the
    // formula field.
    EXPECT_EQ(state.window.selectedRow(ids::SchemaList), 0);   // the chosen schema stays chosen
    EXPECT_EQ(state.sheet.lines[0].formula, "Qx(F(x)aG(x))");  // the notation never changes
    EXPECT_EQ(shown(state, ids::Formula), "nqxF(x)");

    // What is shown from now on follows the setting too.
    type(state, ids::Formula, "(AaB)");
    EXPECT_EQ(shown(state, ids::Preview), "(A∨B)");

    switchTextbookGlyphs(state, false);
    // Switching back shows the newly typed (AaB) in classic glyphs, with v for a.
    classic.preview = "(AvB)";
    expectShown(state, classic);
}

// Under either setting, taking row 0 from the formula list puts the stored letters into the
// formula field, never the glyphs that are displayed.
TEST(display_glyphs, a_formula_taken_from_the_list_comes_back_as_it_was_entered) {
    for (const bool textbook : {false, true}) {
        SCOPED_TRACE(textbook);
        TessaroState state;
        switchTextbookGlyphs(state, textbook);
        ASSERT_TRUE(enter(state, "Es-gilt", "Qx(F(x)kG(x))", "Beh"));
        type(state, ids::Formula, "");
        fixtures::select(state, ids::FormulaList, 0);
        EXPECT_EQ(shown(state, ids::Formula), "Qx(F(x)kG(x))");
    }
}

TEST(display_glyphs, is_remembered_for_the_next_start) {
    fixtures::TempFolder folder;
    const std::filesystem::path file = folder / "tessaro" / "einstellungen.txt";
    {
        TessaroState first;
        restoreSettings(first, file);
        EXPECT_FALSE(first.window.isChecked(ids::TextbookGlyphs));  // off at the first start
        switchTextbookGlyphs(first, true);
        EXPECT_TRUE(first.notices.empty());
    }
    // Toggling writes the settings file, creating its tessaro subfolder, with both keys on
    // LF-ended lines.
    EXPECT_EQ(folder.read("tessaro/einstellungen.txt"), "strenge-pruefung=0\nlehrbuchzeichen=1\n");
    TessaroState second;
    second.game.openFormulas = {"QxF(x)"};
    // The level list exists before restoreSettings runs, so restoring must show the rows already
    // listed in the glyphs read from the file.
    initLevelList(second);
    restoreSettings(second, file);
    EXPECT_TRUE(second.window.isChecked(ids::TextbookGlyphs));
    EXPECT_EQ(rowsOf(second, ids::LevelList), std::vector<std::string>{"⋀xF(x)"});
    // parseSettings accepts CRLF line ends and reads the value ja as off.
    EXPECT_TRUE(parseSettings("lehrbuchzeichen=1\r\n").textbookGlyphs);
    EXPECT_FALSE(parseSettings("lehrbuchzeichen=ja\n").textbookGlyphs);
}

// A setting is no work: the toggle is no step, and a step undone or redone shows the formulas
// in the glyphs that are set now, not in those of its time.
TEST(display_glyphs, undo_passes_over_the_toggle_and_keeps_the_glyphs) {
    TessaroState state;
    ASSERT_TRUE(enter(state, "Es-gilt", "Qx(F(x)kG(x))", "Beh"));
    ASSERT_TRUE(enter(state, "Sei", "QxF(x)", "AR"));
    switchTextbookGlyphs(state, true);
    click(state, ids::UndoButton);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_TRUE(state.window.isChecked(ids::TextbookGlyphs));
    EXPECT_EQ(rowsOf(state, ids::FormulaList), std::vector<std::string>{"⋀x(F(x)∧G(x))"});
    click(state, ids::RedoButton);
    EXPECT_EQ(rowsOf(state, ids::FormulaList),
              (std::vector<std::string>{"⋀x(F(x)∧G(x))", "⋀xF(x)"}));
}

// The formula field turns glyphs of either set into notation letters as they are typed, while
// letters stay as typed. v and V therefore pass unchanged, and the preview shows a as v.
TEST(display_glyphs, glyphs_typed_into_either_formula_field_become_letters) {
    TessaroState state;
    type(state, ids::Formula, "(¬A→(B∧C))↔∀x∃y⋀⋁۸Λ∨vV");
    EXPECT_EQ(shown(state, ids::Formula), "(nAs(BkC))bQxqyQqkQavV");
    EXPECT_EQ(shown(state, ids::Preview), "(¬A→(B۸C))↔ΛxVyΛV۸ΛvvV");

    state.sheet = fixtures::sheetOf({{"Es-gilt", "(QxF(x)sQxF(x))", "Beh"}});
    addEntry(state.schemaCollection, "(AsA)");
    showCollections(state);
    fixtures::select(state, ids::SchemaList, 0);
    // The concrete-formula field converts glyphs the same way, and accepting QxF(x) for A turns
    // the schema (AsA) into the formula (QxF(x)sQxF(x)).
    type(state, ids::ConcreteFormula, "∀xF(x)");
    EXPECT_EQ(shown(state, ids::ConcreteFormula), "QxF(x)");
    click(state, ids::AcceptConcreteButton);
    EXPECT_EQ(shown(state, ids::Formula), "(QxF(x)sQxF(x))");
}

// A copy with no chosen row is still handled, since dispatch returns true, but it sets no
// clipboard text. With row 0 chosen, the clipboard receives textbook glyphs under either setting,
// and pasting them back restores the original letters.
TEST(display_glyphs, copying_a_proof_line_gives_textbook_glyphs_that_paste_back) {
    for (const bool textbook : {false, true}) {
        SCOPED_TRACE(textbook);
        TessaroState state;
        switchTextbookGlyphs(state, textbook);
        ASSERT_TRUE(enter(state, "Es-gilt", "Qv(F(v)aqxG(x))", "Beh"));
        EXPECT_TRUE(dispatch(state, ids::FormulaList, Event::Copy));
        EXPECT_FALSE(state.requests.clipboardText);  // no row chosen, nothing copied

        state.window.selectRow(ids::FormulaList, 0);
        dispatch(state, ids::FormulaList, Event::Copy);
        ASSERT_TRUE(state.requests.clipboardText);
        EXPECT_EQ(utf16ToUtf8(*state.requests.clipboardText), "⋀v(F(v)∨⋁xG(x))");
        type(state, ids::Formula, utf16ToUtf8(*state.requests.clipboardText));
        EXPECT_EQ(shown(state, ids::Formula), "Qv(F(v)aqxG(x))");
    }
}

TEST(display_glyphs, the_formula_column_carries_the_bars_of_the_sections) {
    TessaroState state;
    // The bars as the formula-list control holds them after each step.
    auto bars = [&] { return state.window.control(ids::FormulaList).rowBars; };
    ASSERT_TRUE(enter(state, "Es-gilt", "(As(BsA))", "Beh"));
    EXPECT_TRUE(bars().empty());
    ASSERT_TRUE(enter(state, "Sei", "A", "AR"));
    ASSERT_TRUE(enter(state, "Sei", "B", "AR"));
    EXPECT_EQ(bars(), (std::vector<RowBar>{{1, 2, 0, true}, {2, 2, 1, true}}));
    ASSERT_TRUE(enter(state, "Also", "A", "W", {1}));
    ASSERT_TRUE(enter(state, "Also", "(BsA)", "SE", {2, 3}));
    EXPECT_EQ(bars(), (std::vector<RowBar>{{1, 4, 0, true}, {2, 3, 1, false}}));
    ASSERT_TRUE(enter(state, "Also", "(As(BsA))", "SE", {1, 4}));
    const std::vector<RowBar> finished = {{1, 4, 0, false}, {2, 3, 1, false}};
    EXPECT_EQ(bars(), finished);

    state.window.selectRow(ids::FormulaList, 4);
    click(state, ids::DeleteLineButton);  // lines 4 and 5 go
    EXPECT_EQ(bars(), (std::vector<RowBar>{{1, 3, 0, true}, {2, 3, 1, true}}));
    // Reset removes every bar, and undoing the reset brings back the bars left after the deletion.
    click(state, ids::ResetButton);
    EXPECT_TRUE(bars().empty());
    click(state, ids::UndoButton);
    EXPECT_EQ(bars(), (std::vector<RowBar>{{1, 3, 0, true}, {2, 3, 1, true}}));
}
