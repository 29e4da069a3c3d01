// "Rückgängig" and "Wiederholen": every command that changes the work can be taken back and
// done again, with the window exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "collecting.h"
#include "commands/model_driver.h"
#include "commands/undo_history.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "scripted_dialogs.h"
#include "sheet_builder.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::pressHint;
using fixtures::select;
using fixtures::shown;
using fixtures::type;

// Everything an undo brings back, as one text: the sheet with the row under entry, the
// collections, the game, a running instantiation, and every control of the window and the
// focus; only the history's own two controls are left out.
std::string picture(const TessaroState& state) {
    std::ostringstream out;
    const ProofSheet& sheet = state.sheet;
    out << "lines " << sheet.lineCount << '\n';
    for (int i = 0; i <= sheet.lineCount && i < MaxLines; ++i) {
        const ProofLine& line = sheet.lines[i];
        out << i << ": " << line.performator << ' ' << line.formula << ' ' << line.rule;
        for (int cited : line.applicationLines) out << ' ' << cited;
        out << (line.available ? " available " : " unavailable ") << line.message << '\n';
    }
    for (const FormulaCollection* collection :
         {&state.schemaCollection, &state.theoremCollection}) {
        out << "collection";
        for (int i = 0; i < collection->count; ++i) out << ' ' << collection->entries[i];
        out << '\n';
    }
    const GameState& game = state.game;
    out << "level " << game.currentLevel << " of " << game.highestLevel << ", formulas "
        << game.levelFormulaCount << ':';
    for (const FormulaText& formula : game.levelFormulas) out << ' ' << formula;
    out << "\npoints";
    for (int points : game.levelPoints) out << ' ' << points;
    out << "\nopen";
    for (const FormulaText& formula : game.openFormulas) out << ' ' << formula;
    out << "\ninstantiation " << state.instantiation.pendingLetters << ' '
        << state.instantiation.letterIndex << '\n';

    const ControlModel& window = state.window;
    for (int id : window.ids()) {
        if (id == ids::UndoButton || id == ids::RedoButton) continue;
        const Control& control = window.control(id);
        out << id << " \"" << utf16ToUtf8(control.text) << "\""
            << (control.visible ? "" : " hidden") << (control.enabled ? "" : " disabled")
            << (control.checked ? " checked" : "") << " row " << control.selectedRow << ':';
        for (const std::u16string& row : control.rows) out << " [" << utf16ToUtf8(row) << ']';
        out << '\n';
    }
    out << "focus " << window.focus() << (window.focusSelectsAll() ? " all" : "") << '\n';
    return out.str();
}

bool canUndo(const TessaroState& state) { return state.window.isEnabled(ids::UndoButton); }
bool canRedo(const TessaroState& state) { return state.window.isEnabled(ids::RedoButton); }

class undo : public ::testing::Test {
  protected:
    void SetUp() override { state.fileDialogs = &dialogs; }

    void saveDerivationAs(const char* name) {
        dialogs.answer = folder / name;
        click(state, ids::SaveDerivationButton);
    }

    TessaroState state;
    fixtures::ScriptedDialogs dialogs;
    fixtures::TempFolder folder;
};

// One command of the window: what comes before it, and the command itself.
struct UndoCase {
    const char* name;
    std::function<void(TessaroState&, fixtures::ScriptedDialogs&, const fixtures::TempFolder&)>
        before;
    std::function<void(TessaroState&)> command;
};

void PrintTo(const UndoCase& undoCase, std::ostream* out) { *out << undoCase.name; }

void typeLine(TessaroState& state, const char* performator, const char* formula, const char* rule) {
    type(state, ids::Performator, performator);
    type(state, ids::Formula, formula);
    type(state, ids::Rule, rule);
}

void onLevelTwo(TessaroState& state) {
    state.game.levelPoints[1] = 1000;  // level 1 done: ">>" leads on
    fixtures::switchGameMode(state, true);
    click(state, ids::NextLevelButton);
}

const UndoCase UndoCases[] = {
    {"enter_with_the_line_typed_before",
     [](TessaroState& state, auto&, auto&) {
         enter(state, "Es-gilt", "(AsA)", "Beh");
         typeLine(state, "Sei", "A", "AR");
     },
     [](TessaroState& state) { click(state, ids::EnterButton); }},
    {"delete_line_with_lines_rechecked",
     [](TessaroState& state, auto&, auto&) {
         fixtures::enterProofOfSelfImplication(state);
         select(state, ids::FormulaList, 1);
     },
     [](TessaroState& state) { click(state, ids::DeleteLineButton); }},
    {"reset_with_a_formula_typed_before",
     [](TessaroState& state, auto&, auto&) {
         fixtures::enterProofOfSelfImplication(state);
         type(state, ids::Formula, "(BsB)");
     },
     [](TessaroState& state) { click(state, ids::ResetButton); }},
    {"load_derivation",
     [](TessaroState& state, auto& dialogs, auto& folder) {
         folder.write(
             "proof.txt",
             derivationFileText(fixtures::sheetOf({{"Es-gilt", "(BsB)", "Beh"},
                                                   {"Sei", "B", "AR"},
                                                   {"Also", "(BsB)", "SE", {1, 1, NoLine}}})));
         dialogs.answer = folder / "proof.txt";
         enter(state, "Es-gilt", "(AsA)", "Beh");
     },
     [](TessaroState& state) { click(state, ids::LoadDerivationButton); }},
    {"load_list",
     [](TessaroState& state, auto& dialogs, auto& folder) {
         folder.write("list.txt", listFileText({{"(AsA)", "(BsB)"}, {"Qx(x=x)"}, {7, 3}}));
         dialogs.answer = folder / "list.txt";
         fixtures::collect(state, "(CsC)");
     },
     [](TessaroState& state) { click(state, ids::LoadListButton); }},
    {"collect_into_the_schema_collection",
     [](TessaroState& state, auto&, auto&) { fixtures::enterProofOfSelfImplication(state); },
     [](TessaroState& state) { click(state, ids::CollectSchemaButton); }},
    {"take_a_theorem",
     [](TessaroState& state, auto&, auto&) {
         fixtures::collect(state, "Qx(x=x)");
         click(state, ids::ResetButton);
         enter(state, "Es-gilt", "Qy(y=y)", "Beh");
     },
     [](TessaroState& state) { select(state, ids::TheoremList, 0); }},
    {"take_a_schema_into_an_instantiation",
     [](TessaroState& state, auto&, auto&) {
         fixtures::collect(state, "(AsA)");
         click(state, ids::ResetButton);
         enter(state, "Es-gilt", "(Qx(x=x)sQx(x=x))", "Beh");
     },
     [](TessaroState& state) { select(state, ids::SchemaList, 0); }},
    {"accept_a_concrete_formula",
     [](TessaroState& state, auto&, auto&) {
         fixtures::collect(state, "(AsA)");
         click(state, ids::ResetButton);
         enter(state, "Es-gilt", "(Qx(x=x)sQx(x=x))", "Beh");
         select(state, ids::SchemaList, 0);
         type(state, ids::ConcreteFormula, "Qx(x=x)");
     },
     [](TessaroState& state) { click(state, ids::AcceptConcreteButton); }},
    {"game_mode_on",
     [](TessaroState& state, auto&, auto&) { enter(state, "Es-gilt", "(AsA)", "Beh"); },
     [](TessaroState& state) { fixtures::switchGameMode(state, true); }},
    {"next_level",
     [](TessaroState& state, auto&, auto&) {
         state.game.levelPoints[1] = 1000;
         fixtures::switchGameMode(state, true);
     },
     [](TessaroState& state) { click(state, ids::NextLevelButton); }},
    {"previous_level", [](TessaroState& state, auto&, auto&) { onLevelTwo(state); },
     [](TessaroState& state) { click(state, ids::PreviousLevelButton); }},
    {"start_a_level_formula",
     [](TessaroState& state, auto&, auto&) { fixtures::switchGameMode(state, true); },
     [](TessaroState& state) { select(state, ids::LevelList, 2); }},
    {"tipp",
     [](TessaroState& state, auto&, auto&) {
         enter(state, "Es-gilt", "(AsA)", "Beh");
         pressHint(state);  // the idea only: no change of the work
     },
     [](TessaroState& state) { pressHint(state); }},  // the line into the fields
};

class undo_command : public undo, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(undo_command, goes_back_to_the_window_before_it_and_redo_comes_forward_again) {
    GetParam().before(state, dialogs, folder);
    const std::string before = picture(state);
    GetParam().command(state);
    const std::string after = picture(state);
    ASSERT_NE(after, before);
    ASSERT_TRUE(canUndo(state));
    ASSERT_FALSE(canRedo(state));

    EXPECT_TRUE(click(state, ids::UndoButton));
    EXPECT_EQ(picture(state), before);
    EXPECT_TRUE(canRedo(state));

    EXPECT_TRUE(click(state, ids::RedoButton));
    EXPECT_EQ(picture(state), after);
    EXPECT_FALSE(canRedo(state));
}

INSTANTIATE_TEST_SUITE_P(commands, undo_command, ::testing::ValuesIn(UndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(undo, nothing_to_undo_or_redo_at_start_changes_nothing) {
    const std::string start = picture(state);
    EXPECT_FALSE(canUndo(state));
    EXPECT_FALSE(canRedo(state));
    EXPECT_FALSE(state.window.isVisible(ids::UndoButton));
    EXPECT_EQ(shown(state, ids::UndoButton), "Rückgängig");
    EXPECT_EQ(shown(state, ids::RedoButton), "Wiederholen");
    click(state, ids::UndoButton);
    click(state, ids::RedoButton);
    EXPECT_EQ(picture(state), start);
}

// A refused line, a save, a level button that leads nowhere, a passage through the number
// column: the work stays as it was, so undo passes them by.
TEST_F(undo, commands_that_leave_the_work_as_it_was_are_no_steps) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_FALSE(enter(state, "Also", "B", "W", {0}));
    saveDerivationAs("proof.txt");
    fixtures::switchGameMode(state, true);
    click(state, ids::PreviousLevelButton);  // at level 1: "<<" leads nowhere
    dispatch(state, ids::NumberList, Event::FocusReceived);

    click(state, ids::UndoButton);  // game mode off again
    EXPECT_FALSE(state.window.isChecked(ids::GameMode));
    EXPECT_EQ(state.sheet.lineCount, 1);
    click(state, ids::UndoButton);  // the statement taken back
    EXPECT_EQ(state.sheet.lineCount, 0);
    EXPECT_FALSE(canUndo(state));
}

TEST_F(undo, a_new_step_ends_the_way_forward) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Sei", "A", "AR");
    click(state, ids::UndoButton);
    ASSERT_TRUE(canRedo(state));
    enter(state, "Sei", "B", "AR");
    EXPECT_FALSE(canRedo(state));
    click(state, ids::RedoButton);
    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(state.sheet.lines[1].formula, "B");
}

// Steps taken after undos share the rows brought back: over a sheet longer than a block of
// saved rows, undone in part and written on again and again, every step still comes back.
TEST_F(undo, steps_after_undos_come_back_as_they_were) {
    std::vector<std::string> before;  // the window just before each command, typing included
    const auto command = [&](const char* performator, const char* formula, const char* rule) {
        typeLine(state, performator, formula, rule);
        before.push_back(picture(state));
        click(state, ids::EnterButton);
    };
    command("Es-gilt", "(AsA)", "Beh");
    for (int line = 1; line <= 20; ++line) command("Sei", line % 2 ? "A" : "B", "AR");
    for (int round = 0; round < 6; ++round) {
        for (int undone = 0; undone < 3; ++undone) {
            ASSERT_TRUE(click(state, ids::UndoButton));
            ASSERT_EQ(picture(state), before.back()) << round;
            before.pop_back();
        }
        command("Sei", round % 2 ? "C" : "D", "AR");
        command("Sei", "(AkB)", "AR");
    }
    const std::string last = picture(state);
    for (std::size_t step = before.size(); step-- > 0;) {
        ASSERT_TRUE(click(state, ids::UndoButton));
        ASSERT_EQ(picture(state), before[step]) << step;
    }
    for (std::size_t step = 1; step <= before.size(); ++step) {
        ASSERT_TRUE(click(state, ids::RedoButton));
        ASSERT_EQ(picture(state), step < before.size() ? before[step] : last) << step;
    }
}

// Each click in the formula list appends line 0's formula to the formula field: a step each.
TEST_F(undo, keeps_the_last_hundred_steps) {
    enter(state, "Es-gilt", "A", "Beh");
    type(state, ids::Formula, "");
    for (int step = 1; step <= UndoSteps + 5; ++step) select(state, ids::FormulaList, 0);
    ASSERT_EQ(shown(state, ids::Formula), std::string(UndoSteps + 5, 'A'));

    for (int step = 1; step <= UndoSteps; ++step) {
        ASSERT_TRUE(canUndo(state)) << step;
        click(state, ids::UndoButton);
    }
    EXPECT_EQ(shown(state, ids::Formula), "AAAAA");
    EXPECT_FALSE(canUndo(state));
    click(state, ids::UndoButton);
    EXPECT_EQ(shown(state, ids::Formula), "AAAAA");

    for (int step = 1; step <= UndoSteps; ++step) click(state, ids::RedoButton);
    EXPECT_EQ(shown(state, ids::Formula), std::string(UndoSteps + 5, 'A'));
    EXPECT_FALSE(canRedo(state));
}

// A step holds what its command changed and shares the rest with the steps before it; what no
// step holds any more is reused. Hundreds of steps on, with lines entered, proofs collected and
// sheets reset, each of the last hundred steps still comes back as it was, undone and redone.
TEST_F(undo, every_step_of_a_long_session_comes_back_as_it_was) {
    std::vector<std::string> before;  // the window just before each command, typing included
    const auto command = [&](int button) {
        before.push_back(picture(state));
        click(state, button);
        ASSERT_NE(picture(state), before.back()) << before.size();
    };
    for (int round = 0; round < 120; ++round) {
        const std::string letter(1, "ABCD"[round % 4]);
        const std::string statement = "(" + letter + "s" + letter + ")";
        typeLine(state, "Es-gilt", statement.c_str(), "Beh");
        command(ids::EnterButton);
        typeLine(state, "Sei", letter.c_str(), "AR");
        command(ids::EnterButton);
        typeLine(state, "Also", statement.c_str(), "SE");
        type(state, ids::ApplicationLine1, "1");
        type(state, ids::ApplicationLine2, "1");
        command(ids::EnterButton);
        if (round % 2 == 0) command(ids::CollectSchemaButton);
        command(ids::ResetButton);
        if (::testing::Test::HasFailure()) return;
    }
    const std::string last = picture(state);
    const std::size_t steps = before.size();

    for (int undone = 1; undone <= UndoSteps; ++undone) {
        ASSERT_TRUE(click(state, ids::UndoButton));
        ASSERT_EQ(picture(state), before[steps - undone]) << undone << " undone";
    }
    EXPECT_FALSE(canUndo(state));
    for (int redone = 1; redone <= UndoSteps; ++redone) {
        ASSERT_TRUE(click(state, ids::RedoButton));
        ASSERT_EQ(picture(state), redone < UndoSteps ? before[steps - UndoSteps + redone] : last)
            << redone << " redone";
    }
    EXPECT_FALSE(canRedo(state));
}

// The question at the end asks whether the work differs from the file last saved or loaded.
TEST_F(undo, unsaved_proof_follows_undo_to_and_past_the_save) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    saveDerivationAs("proof.txt");
    ASSERT_FALSE(state.proofUnsaved);
    enter(state, "Sei", "A", "AR");
    ASSERT_TRUE(state.proofUnsaved);

    click(state, ids::UndoButton);  // back to the saved proof
    EXPECT_FALSE(state.proofUnsaved);
    click(state, ids::UndoButton);  // past the save: the file holds a line the sheet lacks
    EXPECT_TRUE(state.proofUnsaved);
    click(state, ids::RedoButton);
    EXPECT_FALSE(state.proofUnsaved);
    click(state, ids::RedoButton);
    EXPECT_TRUE(state.proofUnsaved);
}

TEST_F(undo, unsaved_collections_follow_undo_to_and_past_the_save) {
    fixtures::collect(state, "(AsA)");
    dialogs.answer = folder / "list.txt";
    click(state, ids::SaveListButton);
    ASSERT_FALSE(state.collectionsUnsaved);
    fixtures::collect(state, "(BsB)");
    ASSERT_TRUE(state.collectionsUnsaved);

    click(state, ids::UndoButton);
    EXPECT_FALSE(state.collectionsUnsaved);
    EXPECT_EQ(fixtures::rowsOf(state, ids::SchemaList), std::vector<std::string>{"(A→A)"});
    click(state, ids::UndoButton);
    EXPECT_TRUE(state.collectionsUnsaved);
    EXPECT_TRUE(fixtures::rowsOf(state, ids::SchemaList).empty());
}

// A setting is no work: "Strenge Prüfung" stays as the student set it.
TEST_F(undo, leaves_the_settings_alone) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    state.window.setChecked(ids::StrictCheck, true);
    click(state, ids::StrictCheck);
    enter(state, "Sei", "A", "AR");

    click(state, ids::UndoButton);
    click(state, ids::UndoButton);
    EXPECT_EQ(state.sheet.lineCount, 0);
    EXPECT_TRUE(state.window.isChecked(ids::StrictCheck));
}

}  // namespace
}  // namespace tessaro
