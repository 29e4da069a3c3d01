/*
 * Drives game mode through the window. Switching on builds the level view from state.game, which
 * holds the current and highest level and the points per level. Collecting a formula of the
 * current level adds points and raises the percentage. Next and Previous move between levels 1 and
 * 8. A level whose formulas all sit in the collections shows its title instead of the list. The
 * view is rebuilt on switching and on moving between levels.
 */
#include "commands/game_mode.h"

#include <gtest/gtest.h>

#include "collecting.h"
#include "collections/level_progress.h"
#include "commands/collect.h"
#include "scripted_dialogs.h"
#include "text/codepage.h"

using namespace tessaro;
using fixtures::click;
using fixtures::collect;
using fixtures::levelFormula;
using fixtures::rowsOf;
using fixtures::shown;
using fixtures::switchGameMode;

namespace {

// The hint reads Unlock before a level reaches 100% and Rest after it, while formulas are still
// left.
const char* const Unlock = "Beweise diese Formeln um das nächste Level freizuschalten:";
const char* const Rest = "Beweise die restlichen Aussagen um einen Titel zu erhalten:";

// Every control of the level view; all must be hidden while game mode is off.
const int GameControls[] = {ids::LevelList,          ids::LevelHint, ids::LevelLabel,
                            ids::LevelPercent,       ids::LevelName, ids::NextLevelButton,
                            ids::PreviousLevelButton};

// Game mode switched on at the given highest level.
void playAt(TessaroState& state, int level) {
    state.game.highestLevel = level;
    switchGameMode(state, true);
}

}  // namespace

// From a fresh state, the list shows every level 1 formula in display form. Next is hidden at 0%,
// and Previous is hidden at level 1.
TEST(game_mode, switching_on_at_level_1_shows_the_level_view) {
    TessaroState state;
    switchGameMode(state, true);
    EXPECT_EQ(shown(state, ids::LevelLabel), "Level:1");
    EXPECT_EQ(shown(state, ids::LevelName), "der Subjunktor");
    EXPECT_EQ(shown(state, ids::LevelHint), Unlock);
    EXPECT_EQ(shown(state, ids::LevelPercent), "0%");
    EXPECT_EQ(shown(state, ids::LoadListButton), "Spielstand laden");
    EXPECT_EQ(shown(state, ids::SaveListButton), "Spielstand speichern");
    std::vector<std::string> expected;
    for (std::string_view f : levelOf(1).formulas)
        expected.push_back(utf16ToUtf8(toDisplayText(FormulaText(f))));
    EXPECT_EQ(rowsOf(state, ids::LevelList), expected);
    for (int id :
         {ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent, ids::LevelName})
        EXPECT_TRUE(state.window.isVisible(id)) << id;
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));
    EXPECT_FALSE(state.window.isVisible(ids::PreviousLevelButton));
}

// Switching off restores the list button captions but leaves currentLevel at the level played.
TEST(game_mode, switching_off_hides_every_game_control_and_restores_the_captions) {
    TessaroState state;
    playAt(state, 3);
    switchGameMode(state, false);
    for (int id : GameControls) EXPECT_FALSE(state.window.isVisible(id)) << id;
    EXPECT_EQ(shown(state, ids::LoadListButton), "Schema- / Theoremliste laden");
    EXPECT_EQ(shown(state, ids::SaveListButton), "Schema- / Theoremliste speichern");
    EXPECT_EQ(state.game.currentLevel, 3);
}

// levelPercent() is not capped: 33 points at level 1 give 119, shown as "100%" and offering Next.
// 23 points give 83% and no Next. Collecting the same level 2 formula twice credits it twice, 24
// points for 40%. Every case marks the collections unsaved.
TEST(game_mode, points_and_percentages) {
    struct Case {
        int level;
        std::vector<int> collected;  // indices into the level's formulas
        int points;
        int percent;  // before the cap
        const char* shownPercent;
        bool nextOffered;
    };
    const Case cases[] = {
        {1, {7, 6, 5}, 33, 119, "100%", true},
        {1, {7, 6}, 23, 83, "83%", false},
        {6, {0, 1, 2, 3, 4, 5, 6, 7}, 36, 130, "100%", true},  // theorems: bonus 1
        {2, {7, 7}, 24, 40, "40%", false},                     // credited twice
    };
    for (const Case& c : cases) {
        TessaroState state;
        playAt(state, c.level);
        for (int index : c.collected) collect(state, levelFormula(c.level, index));
        EXPECT_EQ(state.game.levelPoints[c.level], c.points) << c.level;
        EXPECT_EQ(levelPercent(state.game), c.percent);
        EXPECT_EQ(shown(state, ids::LevelPercent), c.shownPercent);
        EXPECT_EQ(state.window.isVisible(ids::NextLevelButton), c.nextOffered);
        EXPECT_TRUE(state.collectionsUnsaved);
    }
}

// Points go only to formulas of the current level. A formula of another level or of none leaves
// every level at 0.
TEST(game_mode, formula_not_asked_for_by_the_current_level_earns_nothing) {
    TessaroState state;
    switchGameMode(state, true);
    collect(state, levelFormula(2, 0));  // a level 2 formula at level 1
    collect(state, "(BsB)");             // in no level at all
    EXPECT_EQ(state.game.levelPoints[1], 0);
    EXPECT_EQ(state.game.levelPoints[2], 0);
    EXPECT_EQ(shown(state, ids::LevelPercent), "0%");
}

// Going back from level 2 must rebuild level 1's formulas. Index 11 of level 2 lies past level 1's
// eight formulas and earns nothing there.
TEST(game_mode, a_shorter_level_does_not_keep_the_formulas_of_a_longer_one) {
    TessaroState state;
    playAt(state, 2);                        // twelve formulas
    click(state, ids::PreviousLevelButton);  // level 1 has eight
    collect(state, levelFormula(2, 11));
    EXPECT_EQ(state.game.levelPoints[1], 0);
}

// Before game mode has been switched on once, no level view exists, and collecting gives no
// points.
TEST(game_mode, collecting_before_the_first_level_view_earns_nothing) {
    TessaroState state;
    collect(state, levelFormula(1, 7));
    EXPECT_EQ(state.game.levelPoints[1], 0);
}

// Once the view has been built, collecting still counts while game mode is off. On switching on,
// the view shows 100%, the Rest hint and Next. Five of eight rows remain, since the three
// collected formulas are left out.
TEST(game_mode, collecting_with_game_mode_off_adds_points_and_shows_them_when_switched_on) {
    TessaroState state;
    switchGameMode(state, true);
    switchGameMode(state, false);
    collect(state, levelFormula(1, 7));
    collect(state, levelFormula(1, 6));
    collect(state, levelFormula(1, 5));
    EXPECT_EQ(state.game.levelPoints[1], 33);
    for (int id : GameControls) EXPECT_FALSE(state.window.isVisible(id)) << id;

    switchGameMode(state, true);
    EXPECT_EQ(shown(state, ids::LevelPercent), "100%");
    EXPECT_EQ(shown(state, ids::LevelHint), Rest);
    EXPECT_TRUE(state.window.isVisible(ids::NextLevelButton));
    EXPECT_EQ(rowsOf(state, ids::LevelList).size(), 5u);
}

// Next opens level 2 and raises highestLevel, with its twelve formulas at 0%. Previous returns to
// level 1 but keeps highestLevel at 2, so Next is offered at level 1. Switching off and on reopens
// level 2.
TEST(game_mode, next_and_previous_level) {
    TessaroState state;
    switchGameMode(state, true);
    for (int index : {7, 6, 5}) collect(state, levelFormula(1, index));
    ASSERT_TRUE(state.window.isVisible(ids::NextLevelButton));

    click(state, ids::NextLevelButton);
    EXPECT_EQ(state.game.currentLevel, 2);
    EXPECT_EQ(state.game.highestLevel, 2);
    EXPECT_EQ(shown(state, ids::LevelLabel), "Level:2");
    EXPECT_EQ(shown(state, ids::LevelName), "der Konjunktor");
    EXPECT_EQ(shown(state, ids::LevelHint), Unlock);
    EXPECT_EQ(shown(state, ids::LevelPercent), "0%");
    EXPECT_EQ(rowsOf(state, ids::LevelList).size(), 12u);
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));
    EXPECT_TRUE(state.window.isVisible(ids::PreviousLevelButton));

    click(state, ids::PreviousLevelButton);
    EXPECT_EQ(state.game.currentLevel, 1);
    EXPECT_EQ(state.game.highestLevel, 2);
    EXPECT_EQ(shown(state, ids::LevelLabel), "Level:1");
    EXPECT_FALSE(state.window.isVisible(ids::PreviousLevelButton));
    EXPECT_TRUE(state.window.isVisible(ids::NextLevelButton));

    switchGameMode(state, false);
    switchGameMode(state, true);  // back at the highest level reached
    EXPECT_EQ(state.game.currentLevel, 2);
    EXPECT_TRUE(state.window.isVisible(ids::PreviousLevelButton));
}

// Below the highest level reached, Next is offered at once without any points.
TEST(game_mode, previous_level_offers_next_level_at_once) {
    TessaroState state;
    playAt(state, 5);
    click(state, ids::PreviousLevelButton);
    EXPECT_EQ(state.game.currentLevel, 4);
    EXPECT_TRUE(state.window.isVisible(ids::NextLevelButton));
    EXPECT_TRUE(state.window.isVisible(ids::PreviousLevelButton));
}

// Level 8 at 100% still hides Next, and a click on it changes nothing. From level 7, Next leads
// only back to 8.
TEST(game_mode, level_8_is_the_last) {
    TessaroState state;
    playAt(state, 8);
    for (int index = 0; index < 10; ++index) collect(state, levelFormula(8, index));
    EXPECT_EQ(shown(state, ids::LevelPercent), "100%");
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));

    click(state, ids::NextLevelButton);  // even if it were clicked
    EXPECT_EQ(state.game.currentLevel, 8);
    EXPECT_EQ(state.game.highestLevel, 8);

    click(state, ids::PreviousLevelButton);
    ASSERT_TRUE(state.window.isVisible(ids::NextLevelButton));
    click(state, ids::NextLevelButton);
    EXPECT_EQ(state.game.currentLevel, 8);
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));
    EXPECT_EQ(shown(state, ids::LevelLabel), "Level:8");
}

// Previous at level 1 changes nothing, and Next stays hidden because no higher level has been
// reached.
TEST(game_mode, level_1_never_goes_below_1) {
    TessaroState state;
    switchGameMode(state, true);
    click(state, ids::PreviousLevelButton);
    EXPECT_EQ(state.game.currentLevel, 1);
    EXPECT_FALSE(state.window.isVisible(ids::NextLevelButton));
}

// Each level's formulas are put straight into the matching collection and then shown. Switching on
// at that level shows its title, read from Windows-1252 text, as the hint, and hides and empties
// the list.
TEST(game_mode, every_level_awards_its_title_once_all_its_formulas_are_collected) {
    for (int level = 1; level <= MaxLevel; ++level) {
        TessaroState state;
        // Levels 1 to 5 are schemas, 6 to 8 theorems: each goes into its own collection.
        FormulaCollection& collection =
            level <= 5 ? state.schemaCollection : state.theoremCollection;
        for (std::string_view f : levelOf(level).formulas)
            collection.entries[collection.count++] = FormulaText(f);
        showCollections(state);

        playAt(state, level);

        EXPECT_EQ(state.window.text(ids::LevelHint), windows1252ToUtf16(levelOf(level).title))
            << level;
        EXPECT_FALSE(state.window.isVisible(ids::LevelList)) << level;
        EXPECT_TRUE(state.window.rows(ids::LevelList).empty()) << level;
    }
}

// The title is decided when the view is rebuilt, not when the last formula is collected.
TEST(game_mode, collecting_the_last_open_formula_awards_the_title_at_the_next_rebuild) {
    // After all eight formulas are collected, the list is empty but visible, with the Unlock hint
    // at 100%. Only the rebuild on switching off and on puts the title in its place and hides the
    // list.
    TessaroState state;
    switchGameMode(state, true);
    for (int index = 0; index < 8; ++index) collect(state, levelFormula(1, index));
    EXPECT_TRUE(state.window.rows(ids::LevelList).empty());
    EXPECT_TRUE(state.window.isVisible(ids::LevelList));
    EXPECT_EQ(shown(state, ids::LevelHint), Unlock);
    EXPECT_EQ(shown(state, ids::LevelPercent), "100%");

    switchGameMode(state, false);
    switchGameMode(state, true);
    EXPECT_EQ(shown(state, ids::LevelHint),
              "Wenn ich das entscheiden kann, dann bist Du Kaiser von China!");
    EXPECT_FALSE(state.window.isVisible(ids::LevelList));
    EXPECT_TRUE(state.window.isVisible(ids::NextLevelButton));
}

TEST(game_mode, level_list_leaves_out_formulas_found_in_either_collection) {
    // One level 1 formula sits in each collection. Both are left out, so six of the eight rows
    // remain.
    TessaroState state;
    state.schemaCollection.entries[0] = "(AsA)";
    state.theoremCollection.entries[0] = "(As((AsB)sB))";
    state.schemaCollection.count = state.theoremCollection.count = 1;
    showCollections(state);
    switchGameMode(state, true);
    const auto rows = rowsOf(state, ids::LevelList);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "((A→(A→B))→(A→B))");
}

// Selecting row 1 fills the line fields as a statement with its preview and moves focus to Enter.
// Entering it adds the line and shows "viel Spaß".
TEST(game_mode, selecting_a_level_formula_prepares_the_statement_line) {
    TessaroState state;
    switchGameMode(state, true);
    fixtures::select(state, ids::LevelList, 1);
    EXPECT_EQ(shown(state, ids::Performator), "Es-gilt");
    EXPECT_EQ(shown(state, ids::Formula), "(As((AsB)sB))");
    EXPECT_EQ(shown(state, ids::Preview), "(A→((A→B)→B))");
    EXPECT_EQ(shown(state, ids::Rule), "Beh");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);

    click(state, ids::EnterButton);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(shown(state, ids::Message), "viel Spaß");
}
