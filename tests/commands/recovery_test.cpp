// Recovery: the work written after every command, and given back after a run that did not end
// normally.
#include "commands/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "collecting.h"
#include "commands/command_texts.h"
#include "commands/model_driver.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "sheet_builder.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using fixtures::click;
using fixtures::enter;
using fixtures::rowsOf;
using fixtures::shown;
using fixtures::type;

// Work of every kind: both collections, a game on level 1 of 2, a finished proof whose
// collect button waits, a line half typed, nothing saved.
void doWork(TessaroState& state) {
    fixtures::collect(state, "(AsA)");
    fixtures::collect(state, "Qx(x=x)");
    click(state, ids::ResetButton);
    state.game.levelPoints[1] = 1000;
    fixtures::switchGameMode(state, true);
    click(state, ids::NextLevelButton);
    click(state, ids::PreviousLevelButton);
    enter(state, "Es-gilt", "(BsB)", "Beh");
    enter(state, "Sei", "B", "AR");
    enter(state, "Also", "(BsB)", "SE", {1, 1});
    type(state, ids::Performator, "Wäre");
    type(state, ids::Formula, "(Ck");
    type(state, ids::Rule, "KE");
    type(state, ids::ApplicationLine1, "3");
    dispatch(state, ids::NumberList, Event::FocusReceived);  // a command after the typing
}

// The controls a restored window must show as the working one did.
constexpr int RestoredControls[] = {ids::NumberList,       ids::FormulaList,
                                    ids::RuleList,         ids::Heading,
                                    ids::FormulaLabel,     ids::CombinedHeading,
                                    ids::CombinedLabel,    ids::Performator,
                                    ids::Formula,          ids::Rule,
                                    ids::ApplicationLine1, ids::ApplicationLine2,
                                    ids::Preview,          ids::CollectSchemaButton,
                                    ids::SchemaList,       ids::TheoremList,
                                    ids::GameMode,         ids::CollectTheoremButton,
                                    ids::LevelLabel,       ids::LevelName,
                                    ids::LevelPercent,     ids::LevelHint,
                                    ids::LevelList,        ids::NextLevelButton,
                                    ids::LoadListButton};

void expectSameWindow(const TessaroState& restored, const TessaroState& working) {
    for (int id : RestoredControls) {
        SCOPED_TRACE(id);
        const Control& actual = restored.window.control(id);
        const Control& expected = working.window.control(id);
        EXPECT_EQ(actual.text, expected.text);
        EXPECT_EQ(actual.rows, expected.rows);
        EXPECT_EQ(actual.visible, expected.visible);
        EXPECT_EQ(actual.enabled, expected.enabled);
        EXPECT_EQ(actual.checked, expected.checked);
    }
}

TEST(recovery, text_gives_the_work_back) {
    TessaroState working;
    doWork(working);
    ASSERT_TRUE(working.proofUnsaved);
    ASSERT_TRUE(working.collectionsUnsaved);
    ASSERT_EQ(working.game.currentLevel, 1);
    ASSERT_EQ(working.game.highestLevel, 2);
    const std::string text = recoveryText(working);

    TessaroState restored;
    ASSERT_TRUE(restoreRecoveryText(restored, text).whole());
    EXPECT_EQ(recoveryText(restored), text);
    expectSameWindow(restored, working);
    EXPECT_EQ(shown(restored, ids::Performator), "Wäre");
    EXPECT_TRUE(restored.proofUnsaved);
    EXPECT_TRUE(restored.collectionsUnsaved);
    EXPECT_FALSE(restored.window.isEnabled(ids::UndoButton));  // the history starts here
}

// A power cut can leave a file short at any byte.
TEST(recovery, a_file_cut_short_anywhere_restores_nothing) {
    TessaroState working;
    doWork(working);
    const std::string text = recoveryText(working);
    TessaroState state;
    const std::string untouched = recoveryText(state);
    for (std::size_t size = 0; size < text.size(); ++size)
        ASSERT_FALSE(restoreRecoveryText(state, text.substr(0, size)).read) << size;
    EXPECT_EQ(recoveryText(state), untouched);
}

// "Tessaro-Sitzung 1", the state line, seven empty fields, then the two files.
std::string sessionText(const std::string& derivation, const std::string& lists) {
    std::string text = "Tessaro-Sitzung 1\r\n0 0 0 1 0 0\r\n";
    for (int field = 0; field < 7; ++field) text += "\r\n";
    return text + std::to_string(derivation.size()) + "\r\n" + derivation +
           std::to_string(lists.size()) + "\r\n" + lists;
}

const std::string NoLists = listFileText({{}, {}, {0}});

// The lines go through the line check again; one it refuses waits in the fields, as the
// student would have it after typing it, and the lines after it are not taken.
TEST(recovery, a_line_the_check_refuses_waits_in_the_fields) {
    const ProofSheet sheet = fixtures::sheetOf(
        {{"Es-gilt", "(AsA)", "Beh"}, {"Also", "B", "W", {0, NoLine, NoLine}}, {"Sei", "A", "AR"}});
    TessaroState state;
    const Restoration restoration =
        restoreRecoveryText(state, sessionText(derivationFileText(sheet), NoLists));
    ASSERT_TRUE(restoration.read);
    ASSERT_TRUE(restoration.refused);
    EXPECT_EQ(restoration.refused->row, 1);
    EXPECT_EQ(restoration.refused->later, 1);

    TessaroState typed;
    enter(typed, "Es-gilt", "(AsA)", "Beh");
    ASSERT_FALSE(enter(typed, "Also", "B", "W", {0}));
    EXPECT_EQ(state.sheet.lineCount, 1);
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::ApplicationLine1, ids::Message})
        EXPECT_EQ(shown(state, id), shown(typed, id)) << id;
    EXPECT_TRUE(state.window.isVisible(ids::ErrorLabel));
    EXPECT_TRUE(state.proofUnsaved);
}

void switchStrictCheck(TessaroState& state, bool on) {
    state.window.setChecked(ids::StrictCheck, on);
    click(state, ids::StrictCheck);
}

// With "Strenge Prüfung" on, the lines with "Anz" and "ZR1" pass only against the collections:
// they come back with the collections, whatever the window held before.
TEST(recovery, strict_lines_taken_from_the_collections_all_come_back) {
    TessaroState working;
    switchStrictCheck(working, true);
    fixtures::collect(working, "(AsA)");
    fixtures::collect(working, "Qx(x=x)");
    click(working, ids::ResetButton);
    ASSERT_TRUE(enter(working, "Es-gilt", "(F(1)sF(1))", "Beh"));
    ASSERT_TRUE(enter(working, "Da", "Qx(x=x)", "Anz"));
    ASSERT_TRUE(enter(working, "Also", "(F(1)sF(1))", "ZR1"));
    ASSERT_TRUE(working.window.isVisible(ids::CollectTheoremButton));
    const std::string text = recoveryText(working);

    for (const bool emptyBefore : {true, false}) {
        SCOPED_TRACE(emptyBefore);
        TessaroState restored;
        switchStrictCheck(restored, true);  // the settings come back before the work
        if (!emptyBefore) fixtures::collect(restored, "(BsB)");
        const Restoration restoration = restoreRecoveryText(restored, text);
        EXPECT_TRUE(restoration.whole());
        EXPECT_EQ(restored.sheet.lineCount, 3);
        EXPECT_EQ(recoveryText(restored), text);
        for (int id :
             {ids::NumberList, ids::FormulaList, ids::RuleList, ids::SchemaList, ids::TheoremList})
            EXPECT_EQ(rowsOf(restored, id), rowsOf(working, id)) << id;
        EXPECT_EQ(shown(restored, ids::Heading), "Beweis:");
        EXPECT_EQ(shown(restored, ids::Message), shown(working, ids::Message));
        EXPECT_TRUE(restored.window.isVisible(ids::CollectTheoremButton));
        EXPECT_FALSE(restored.window.isVisible(ids::ErrorLabel));
    }
}

// The collections of the session, not the window's, are what the strict lines are held to.
TEST(recovery, a_strict_line_the_sessions_collections_do_not_hold_waits_in_the_fields) {
    TessaroState working;
    enter(working, "Es-gilt", "(F(1)sF(1))", "Beh");
    enter(working, "Da", "Qx(x=x)", "Anz");  // not strict yet: nothing to hold it to
    enter(working, "Sei", "F(1)", "AR");
    enter(working, "Also", "(F(1)sF(1))", "SE", {2, 2});
    const std::string text = recoveryText(working);

    TessaroState restored;
    switchStrictCheck(restored, true);
    fixtures::collect(restored, "Qx(x=x)");  // the window's collections do not count
    const Restoration restoration = restoreRecoveryText(restored, text);
    ASSERT_TRUE(restoration.read);
    ASSERT_TRUE(restoration.refused);
    EXPECT_EQ(restoration.refused->row, 1);
    EXPECT_EQ(restoration.refused->later, 2);
    EXPECT_EQ(restored.sheet.lineCount, 1);
    EXPECT_EQ(restored.theoremCollection.count, 0);
    EXPECT_EQ(shown(restored, ids::Formula), "Qx(x=x)");
    EXPECT_EQ(shown(restored, ids::Message),
              "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis "
              "dürfen mit 'Anz' nur Theoreme der Theoremsammlung angezogen werden.");
    EXPECT_TRUE(restored.window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(
        utf16ToUtf8(command_texts::recoveryRowRefused(
            "tessaro-sitzung-beiseite", restoration.refused->row, restoration.refused->later)),
        "Zeile 1 der letzten Sitzung wird nicht zugelassen und steht zur Korrektur in den "
        "Eingabefeldern. Die 2 Zeilen danach fehlen. Die ganze Sitzung bleibt unverändert "
        "in der Datei „tessaro-sitzung-beiseite“ erhalten.");
}

TEST(recovery, the_file_follows_the_commands_and_a_normal_end_removes_it) {
    fixtures::TempFolder folder;
    TessaroState state;
    const fs::path file = folder / "state" / "tessaro" / "sitzung.txt";
    startRecoveryFile(state, file);
    EXPECT_EQ(state.recovery.path, file);
    EXPECT_FALSE(fs::exists(file));  // nothing to keep yet

    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_EQ(folder.read(file), recoveryText(state));
    type(state, ids::Formula, "(BsB)");  // typing is no command: the file waits for one
    EXPECT_NE(folder.read(file), recoveryText(state));
    click(state, ids::UndoButton);
    EXPECT_EQ(folder.read(file), recoveryText(state));

    endRecoveryFile(state);
    EXPECT_FALSE(fs::exists(file));
    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_FALSE(fs::exists(file));
}

TEST(recovery, a_file_that_cannot_be_written_is_one_notice) {
    fixtures::TempFolder folder;
    folder.write("datei", "");  // a file where the folder should be
    TessaroState state;
    const fs::path file = folder / "datei" / "tessaro" / "sitzung.txt";
    startRecoveryFile(state, file);
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Sei", "A", "AR");

    ASSERT_EQ(state.notices.size(), 1u);
    const std::string notice = utf16ToUtf8(state.notices[0]);
    const std::string start = "Die Sitzung kann nicht in der Wiederherstellungsdatei „" +
                              file.string() + "“ gesichert werden: ";
    const std::string end = " Nach einem Absturz lässt sie sich nicht wiederherstellen.";
    EXPECT_EQ(notice.substr(0, start.size()), start);
    ASSERT_GE(notice.size(), start.size() + end.size());
    EXPECT_EQ(notice.substr(notice.size() - end.size()), end);
}

}  // namespace
}  // namespace tessaro
