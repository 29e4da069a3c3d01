/*
 * Covers the list file that stores both collections and the game progress. listFileContent and
 * listFileText render the state as CRLF lines in this order: schema count and entries, theorem
 * count and entries, highest level, and the points of levels 1 up to that level. The Save and Load
 * buttons write and read this text through a scripted file dialog that points into a temporary
 * folder. A load replaces collections, list rows and progress only if the whole file is valid;
 * otherwise everything stays and one notice names the file and the cause. In game mode a load also
 * redraws the level display.
 */
#include "commands/list_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "commands/collect.h"
#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "files/text_file.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// Places the entries from index 0 on, in the order given, and sets count to their number.
FormulaCollection collectionOf(std::initializer_list<const char*> entries) {
    FormulaCollection collection;
    for (const char* entry : entries) collection.entries[collection.count++] = entry;
    return collection;
}

void expectSameCollection(const FormulaCollection& actual, const FormulaCollection& expected) {
    // Asserting the count first stops the helper before the loop reads entries a shorter actual
    // collection never had.
    ASSERT_EQ(actual.count, expected.count);
    for (int i = 0; i < expected.count; ++i) EXPECT_EQ(actual.entries[i], expected.entries[i]);
}

// Renders the state's collections and progress exactly as a save would, so that the bytes can be
// compared.
std::string listFileTextOf(const TessaroState& state) {
    return listFileText(
        listFileContent(state.schemaCollection, state.theoremCollection, state.game));
}

// ---- What the file holds of the collections and the game ----

TEST(list_file_content, start_state_is_four_lines) {
    // Empty collections and a default game give 0 schemas, 0 theorems, highest level 1 and 0
    // points for level 1.
    EXPECT_EQ(listFileText(listFileContent({}, {}, GameState{})), "0\r\n0\r\n1\r\n0\r\n");
}

TEST(list_file_content, writes_counts_entries_highest_level_and_its_points) {
    GameState game;
    game.highestLevel = 3;
    game.currentLevel = 2;                            // not written
    game.levelPoints = {0, 19, 4, 0, 0, 7, 0, 0, 0};  // level 5 lies above the highest: not written
    // Two schemas, one theorem, highest level 3, then levelPoints[1] to [3], which are 19, 4 and
    // 0; index 0 is never written.
    EXPECT_EQ(listFileText(listFileContent(collectionOf({"(AsA)", "(BsB)"}),
                                           collectionOf({"Qx(x=x)"}), game)),
              "2\r\n(AsA)\r\n(BsB)\r\n1\r\nQx(x=x)\r\n3\r\n19\r\n4\r\n0\r\n");
}

// ---- The buttons ----

class list_file_command : public ::testing::Test {
  protected:
    // Every dialog answers liste.txt in the temporary folder, so Save and Load share one path
    // unless a test changes or resets the answer.
    void SetUp() override {
        state.fileDialogs = &dialogs;
        dialogs.answer = folder / "liste.txt";
    }

    void click(int id) { dispatch(state, id, Event::Click); }
    // The box is checked before the click, so the handler reads the new state.
    void switchGameMode(bool on) {
        state.window.setChecked(ids::GameMode, on);
        click(ids::GameMode);
    }
    std::string shown(int id) const { return utf16ToUtf8(state.window.text(id)); }

    // Collections and progress the student has built up.
    void buildUp() {
        state.schemaCollection = collectionOf({"(AsA)", "(AbA)"});
        state.theoremCollection = collectionOf({"Qx(x=x)"});
        showCollections(state);
        state.game.highestLevel = 2;
        state.game.levelPoints = {0, 40, 3, 0, 0, 0, 0, 0, 0};
        // The list rows are filled and the flag is set, so tests can see whether a load replaces
        // the rows and whether save or load clears the flag.
        state.collectionsUnsaved = true;
    }

    // Members are built in declaration order and destroyed in reverse, so state, which holds a
    // pointer to dialogs, goes first and the folder outlives both.
    const fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    TessaroState state;
};

TEST_F(list_file_command, start_state_is_saved_byte_exact) {
    state.collectionsUnsaved = true;
    // Saving writes exactly the four start lines, clears the unsaved flag, gives no notice, and
    // the folder then holds just that one file.
    click(ids::SaveListButton);
    EXPECT_EQ(folder.read("liste.txt"), "0\r\n0\r\n1\r\n0\r\n");
    EXPECT_FALSE(state.collectionsUnsaved);
    EXPECT_TRUE(state.notices.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(list_file_command, saving_then_collecting_then_loading_brings_the_saved_lists_back) {
    // The empty start state is saved first, and buildUp then changes everything in memory. The
    // load brings back empty collections, highest level 1 and 0 points for level 1, and clears the
    // flag.
    click(ids::SaveListButton);
    buildUp();
    click(ids::LoadListButton);
    EXPECT_EQ(state.schemaCollection.count, 0);
    EXPECT_EQ(state.theoremCollection.count, 0);
    EXPECT_TRUE(state.window.rows(ids::SchemaList).empty());
    EXPECT_TRUE(state.window.rows(ids::TheoremList).empty());
    EXPECT_EQ(state.game.highestLevel, 1);
    EXPECT_EQ(state.game.levelPoints[1], 0);
    EXPECT_EQ(state.game.levelPoints[2], 3);  // above the loaded highest level: kept
    EXPECT_FALSE(state.collectionsUnsaved);
}

// A second state loads what the first one saved. Its list rows draw s, b and Q as →, ↔ and Λ, and
// rendering it again gives the saved bytes.
TEST_F(list_file_command, round_trip_keeps_collections_and_progress) {
    buildUp();
    click(ids::SaveListButton);
    const std::string saved = folder.read("liste.txt");
    TessaroState other;
    other.fileDialogs = &dialogs;
    dispatch(other, ids::LoadListButton, Event::Click);
    expectSameCollection(other.schemaCollection, state.schemaCollection);
    expectSameCollection(other.theoremCollection, state.theoremCollection);
    EXPECT_EQ(other.window.rows(ids::SchemaList),
              (std::vector<std::u16string>{u"(A→A)", u"(A↔A)"}));
    EXPECT_EQ(other.window.rows(ids::TheoremList), std::vector<std::u16string>{u"Λx(x=x)"});
    EXPECT_EQ(other.game.highestLevel, 2);
    EXPECT_EQ(other.game.levelPoints, state.game.levelPoints);
    EXPECT_EQ(listFileTextOf(other), saved);
}

TEST_F(list_file_command, loading_in_game_mode_shows_the_loaded_highest_level_up_to_date) {
    switchGameMode(true);
    click(ids::LoadListButton);  // nothing there yet: a notice, level 1 stays
    // Drops the notice left by the first load, which found no file.
    state.notices.clear();
    // One schema (AbA), no theorems, highest level 3 with points 28, 60 and 10.
    folder.write("liste.txt", "1\r\n(AbA)\r\n0\r\n3\r\n28\r\n60\r\n10\r\n");

    click(ids::LoadListButton);

    // In game mode the current level follows the loaded highest level, and the label, name, hint,
    // percentage and buttons are redrawn. The level list leaves out (AbA) because it is already
    // collected.
    EXPECT_EQ(state.game.currentLevel, 3);
    EXPECT_EQ(shown(ids::LevelLabel), "Level:3");
    EXPECT_EQ(shown(ids::LevelName), "der Bisubjunktor");
    EXPECT_EQ(shown(ids::LevelHint), "Beweise diese Formeln um das nächste Level freizuschalten:");
    EXPECT_EQ(shown(ids::LevelPercent), "16%");
    EXPECT_TRUE(state.window.isVisible(ids::PreviousLevelButton));
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));
    const auto& rows = state.window.rows(ids::LevelList);
    EXPECT_EQ(rows.size(), 11u);  // (AbA) is collected already
    EXPECT_EQ(rows[0], u"(A\u2194(A\u06F8A))");
    EXPECT_TRUE(state.notices.empty());
}

TEST_F(list_file_command, loading_a_finished_level_in_game_mode_offers_the_next) {
    switchGameMode(true);
    // With 60 points on level 3 the display reports 100%, switches the hint and offers the next
    // level.
    folder.write("liste.txt", "0\r\n0\r\n3\r\n28\r\n60\r\n60\r\n");
    click(ids::LoadListButton);
    EXPECT_EQ(shown(ids::LevelPercent), "100%");
    EXPECT_EQ(shown(ids::LevelHint), "Beweise die restlichen Aussagen um einen Titel zu erhalten:");
    EXPECT_TRUE(state.window.isVisible(ids::NextLevelButton));
}

TEST_F(list_file_command, loading_level_1_in_game_mode_hides_the_back_button) {
    // Starting at level 3 shows the back button; loading a file with highest level 1 moves the
    // current level down to 1, where the button hides.
    state.game.highestLevel = 3;
    switchGameMode(true);
    ASSERT_TRUE(state.window.isVisible(ids::PreviousLevelButton));
    folder.write("liste.txt", "0\r\n0\r\n1\r\n0\r\n");
    click(ids::LoadListButton);
    EXPECT_EQ(state.game.currentLevel, 1);
    EXPECT_FALSE(state.window.isVisible(ids::PreviousLevelButton));
    EXPECT_EQ(shown(ids::LevelName), "der Subjunktor");
}

TEST_F(list_file_command, loading_outside_game_mode_keeps_the_current_level_until_switched_on) {
    // Outside game mode a load sets only the highest level. The current level stays 1 and the
    // level controls stay hidden until game mode is switched on, which then shows level 4.
    folder.write("liste.txt", "0\r\n0\r\n4\r\n28\r\n60\r\n60\r\n5\r\n");
    click(ids::LoadListButton);
    EXPECT_EQ(state.game.highestLevel, 4);
    EXPECT_EQ(state.game.currentLevel, 1);
    EXPECT_FALSE(state.window.isVisible(ids::LevelList));
    EXPECT_FALSE(state.window.isVisible(ids::LevelLabel));
    switchGameMode(true);
    EXPECT_EQ(state.game.currentLevel, 4);
    EXPECT_EQ(shown(ids::LevelLabel), "Level:4");
}

TEST_F(list_file_command, broken_file_changes_nothing_and_says_why) {
    buildUp();
    folder.write("liste.txt", "1\r\n(AsA)\r\n0\r\n9\r\n");
    click(ids::LoadListButton);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Die Datei „" + dialogs.answer->string() +
                  "“ kann nicht als Schema- / Theoremliste geladen werden: Zeile 4 enthält „9“ "
                  "statt einer ganzen Zahl von 1 bis 8 (das höchste Level). Sammlungen und "
                  "Spielstand bleiben unverändert.");
    expectSameCollection(state.schemaCollection, collectionOf({"(AsA)", "(AbA)"}));
    expectSameCollection(state.theoremCollection, collectionOf({"Qx(x=x)"}));
    EXPECT_EQ(state.window.rows(ids::SchemaList).size(), 2u);
    EXPECT_EQ(state.game.highestLevel, 2);
    EXPECT_EQ(state.game.levelPoints[1], 40);
    EXPECT_TRUE(state.collectionsUnsaved);
}

TEST_F(list_file_command, an_entry_collecting_would_not_take_refuses_the_file_whole) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // The first two cases are schema entries that collecting would refuse, the third is a theorem
    // entry that is a schema, and the last holds a character the message names as missing in
    // Windows-1252. Line numbers count from 1 and include the count lines.
    const Case cases[] = {
        {"2\r\n(AsA)\r\n(AsB\r\n0\r\n1\r\n0\r\n",
         "Zeile 3 enthält „(AsB“ statt eines Aussagenschemas (das Schema Nr. 2)."},
        {"1\r\nQxF(x)\r\n0\r\n1\r\n0\r\n",
         "Zeile 2 enthält „QxF(x)“ statt eines Aussagenschemas (das Schema Nr. 1)."},
        {"0\r\n1\r\n(AsA)\r\n1\r\n0\r\n",
         "Zeile 3 enthält „(AsA)“ statt einer geschlossenen objektsprachlichen Formel ohne "
         "Parameter (das Theorem Nr. 1)."},
        {"1\r\n(A\xE2\x86\x92"
         "A)\r\n0\r\n1\r\n0\r\n",
         "Zeile 2 enthält das Zeichen U+2192, das es in Windows-1252 nicht gibt."},
    };
    buildUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        folder.write("liste.txt", c.bytes);
        // Cleared per case, so the single notice expected belongs to this case's load.
        state.notices.clear();
        click(ids::LoadListButton);
        ASSERT_EQ(state.notices.size(), 1u);
        EXPECT_EQ(utf16ToUtf8(state.notices[0]),
                  "Die Datei „" + dialogs.answer->string() +
                      "“ kann nicht als Schema- / Theoremliste geladen werden: " + c.problem +
                      " Sammlungen und Spielstand bleiben unverändert.");
        expectSameCollection(state.schemaCollection, collectionOf({"(AsA)", "(AbA)"}));
        expectSameCollection(state.theoremCollection, collectionOf({"Qx(x=x)"}));
        EXPECT_EQ(state.window.rows(ids::SchemaList).size(), 2u);
        EXPECT_EQ(state.game.highestLevel, 2);
        EXPECT_TRUE(state.collectionsUnsaved);
    }
}

TEST_F(list_file_command, a_file_from_a_utf8_editor_loads) {
    // With a leading UTF-8 byte-order mark and bare LF line ends, the file still loads.
    folder.write("liste.txt",
                 "\xEF\xBB\xBF"
                 "1\n(AsA)\n1\nQx(x=x)\n1\n7\n");
    click(ids::LoadListButton);
    EXPECT_TRUE(state.notices.empty());
    expectSameCollection(state.schemaCollection, collectionOf({"(AsA)"}));
    expectSameCollection(state.theoremCollection, collectionOf({"Qx(x=x)"}));
    EXPECT_EQ(state.game.levelPoints[1], 7);
}

TEST_F(list_file_command, missing_file_is_reported) {
    buildUp();
    // No file was written, so opening fails; the notice says so and the collections stay.
    click(ids::LoadListButton);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Die Datei „" + dialogs.answer->string() +
                  "“ kann nicht als Schema- / Theoremliste geladen werden: Sie lässt sich nicht "
                  "öffnen. Sammlungen und Spielstand bleiben unverändert.");
    EXPECT_EQ(state.schemaCollection.count, 2);
}

TEST_F(list_file_command, oversized_file_is_refused_unread) {
    buildUp();
    folder.write("liste.txt", "0\r\n");
    fs::resize_file(*dialogs.answer, MaxFileBytes + 1);  // sparse: one endless word of zero bytes
    // The size alone refuses the file: one byte over MaxFileBytes gives the 16 MB message, and
    // nothing is loaded.
    click(ids::LoadListButton);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Die Datei „" + dialogs.answer->string() +
                  "“ kann nicht als Schema- / Theoremliste geladen werden: Sie ist größer als 16 "
                  "MB. Sammlungen und Spielstand bleiben unverändert.");
    expectSameCollection(state.schemaCollection, collectionOf({"(AsA)", "(AbA)"}));
    EXPECT_EQ(state.game.highestLevel, 2);
}

TEST_F(list_file_command, cancelling_changes_nothing) {
    buildUp();
    // A dialog without an answer makes both buttons do nothing: no change, no notice, and an empty
    // folder.
    dialogs.answer.reset();
    click(ids::SaveListButton);
    click(ids::LoadListButton);
    EXPECT_EQ(state.schemaCollection.count, 2);
    EXPECT_EQ(state.window.rows(ids::SchemaList).size(), 2u);
    EXPECT_TRUE(state.collectionsUnsaved);
    EXPECT_TRUE(state.notices.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(list_file_command, failed_save_is_reported_and_the_list_stays_unsaved) {
    buildUp();
    // The target folder does not exist, so the save fails. The notice says that an existing file
    // of that name stays, and the list stays unsaved.
    dialogs.answer = folder / "fehlt" / "liste.txt";
    click(ids::SaveListButton);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Die Schema- / Theoremliste kann nicht in der Datei „" + dialogs.answer->string() +
                  "“ gespeichert werden: Im Ordner der Datei lässt sich nicht schreiben. Eine "
                  "schon vorhandene Datei dieses Namens bleibt unverändert.");
    EXPECT_TRUE(state.collectionsUnsaved);
}

TEST_F(list_file_command, saving_replaces_an_existing_file_whole) {
    folder.write("liste.txt", std::string(1000, 'x'));
    // The longer old file is replaced whole, so none of its x bytes remain after the four new
    // lines.
    click(ids::SaveListButton);
    EXPECT_EQ(folder.read("liste.txt"), "0\r\n0\r\n1\r\n0\r\n");
}

}  // namespace
}  // namespace tessaro
