#include "commands/collect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "collecting.h"
#include "text/codepage.h"

using namespace tessaro;
using fixtures::click;
using fixtures::rowsOf;
using fixtures::select;
using fixtures::shown;

namespace {

// Replaces the whole sheet, so any lines entered before are gone, and shows the button as the
// window would for a finished proof; each test clicks it itself.
void prove(TessaroState& state, const std::string& statement, int button) {
    state.sheet = fixtures::provenSheet(statement);
    state.window.show(button);
}

// Writes entry into the first count slots and sets count directly, without touching any window
// rows; tests call showCollections afterwards to list the entries. count must not exceed the size
// of the entries array.
void fill(FormulaCollection& collection, int count, const std::string& entry) {
    for (int i = 0; i < count; ++i) collection.entries[i] = entry;
    collection.count = count;
}

}  // namespace

// Each case names the statement, its button, the list it should appear in, the row as displayed,
// and which collection it belongs to. The stored entry keeps the letters of the notation, for
// example "(AsA)", while the list row shows glyphs, "(A→A)".
TEST(collect_statement, schema_and_theorem_go_into_their_own_collection) {
    struct Case {
        const char* statement;
        int button;
        int list;
        const char* row;
        bool schema;
    };
    const Case cases[] = {
        {"(AsA)", ids::CollectSchemaButton, ids::SchemaList, "(A→A)", true},
        {"Qx(x=x)", ids::CollectTheoremButton, ids::TheoremList, "Λx(x=x)", false},
    };
    for (const Case& c : cases) {
        TessaroState state;
        prove(state, c.statement, c.button);
        click(state, c.button);
        // into and other are chosen by the schema flag, so one loop checks that the entry lands
        // only in its own collection and the other stays empty.
        const FormulaCollection& into = c.schema ? state.schemaCollection : state.theoremCollection;
        const FormulaCollection& other =
            c.schema ? state.theoremCollection : state.schemaCollection;
        ASSERT_EQ(into.count, 1) << c.statement;
        EXPECT_EQ(into.entries[0], c.statement);
        EXPECT_EQ(other.count, 0);
        EXPECT_EQ(rowsOf(state, c.list), std::vector<std::string>{c.row});
        EXPECT_FALSE(state.window.isVisible(c.button));
        EXPECT_TRUE(state.collectionsUnsaved);
    }
}

TEST(collect_statement, takes_line_0_and_the_same_statement_twice_gives_two_rows) {
    TessaroState state;
    prove(state, "(AsA)", ids::CollectSchemaButton);
    click(state, ids::CollectSchemaButton);
    state.sheet.lines[0].formula = "(BsB)";  // line 0 is what a collection receives
    click(state, ids::CollectSchemaButton);
    click(state, ids::CollectSchemaButton);
    EXPECT_EQ(state.schemaCollection.count, 3);
    EXPECT_EQ(rowsOf(state, ids::SchemaList),
              (std::vector<std::string>{"(A→A)", "(B→B)", "(B→B)"}));
}

// Game mode at level 1 is loaded, one collection is filled to MaxCollectionEntries, and then (AsA)
// is proven and collected with the button of that collection. The click must be refused, with one
// notice per kind of collection.
TEST(collect_statement, full_collection_refuses_with_a_message_and_changes_nothing) {
    struct Case {
        int button;
        bool schema;
        const char* message;
    };
    const Case cases[] = {
        {ids::CollectSchemaButton, true,
         "Die Schemasammlung ist voll: sie fasst höchstens 99 Aussagen. "
         "Die Aussage wurde nicht aufgenommen."},
        {ids::CollectTheoremButton, false,
         "Die Theoremsammlung ist voll: sie fasst höchstens 99 Aussagen. "
         "Die Aussage wurde nicht aufgenommen."},
    };
    for (const Case& c : cases) {
        TessaroState state;
        state.window.setChecked(ids::GameMode, true);
        click(state, ids::GameMode);  // level 1 loaded: (AsA) would earn points
        FormulaCollection& full = c.schema ? state.schemaCollection : state.theoremCollection;
        // 99 entries, which matches the 99 rows checked below and the limit named in the message.
        fill(full, MaxCollectionEntries, "(BsB)");
        showCollections(state);
        // A snapshot of the level list, so the test can show that a refused collect also leaves
        // that list untouched.
        const auto rowsBefore = state.window.rows(ids::LevelList);
        prove(state, "(AsA)", c.button);

        click(state, c.button);

        // Exactly one notice; it is converted from UTF-16 so that it can be compared with the
        // UTF-8 literal.
        ASSERT_EQ(state.notices.size(), 1u);
        EXPECT_EQ(utf16ToUtf8(state.notices[0]), c.message);
        EXPECT_EQ(full.count, MaxCollectionEntries);
        EXPECT_EQ(state.window.rows(c.schema ? ids::SchemaList : ids::TheoremList).size(), 99u);
        EXPECT_EQ(state.window.rows(ids::LevelList), rowsBefore);
        // No points are credited to level 1 for a statement that was refused.
        EXPECT_EQ(state.game.levelPoints[1], 0);
        EXPECT_TRUE(state.window.isVisible(c.button));
        EXPECT_FALSE(state.collectionsUnsaved);
    }
}

// With no lines on the sheet, a click on a shown button adds no entry, lists no row, gives no
// notice and sets no unsaved flag.
TEST(collect_statement, empty_sheet_collects_nothing) {
    TessaroState state;
    state.window.show(ids::CollectSchemaButton);
    click(state, ids::CollectSchemaButton);
    EXPECT_EQ(state.schemaCollection.count, 0);
    EXPECT_TRUE(state.window.rows(ids::SchemaList).empty());
    EXPECT_TRUE(state.notices.empty());
    EXPECT_FALSE(state.collectionsUnsaved);
}

// Switching game mode on and then off leaves an 8-row level list loaded. Collecting one of its
// formulas removes exactly that row, going from 8 to 7, even though game mode is off, and the list
// is hidden afterwards.
TEST(collect_statement, removes_the_proven_formula_from_the_level_list_also_outside_game_mode) {
    TessaroState state;
    state.window.setChecked(ids::GameMode, true);
    click(state, ids::GameMode);
    state.window.setChecked(ids::GameMode, false);
    click(state, ids::GameMode);
    ASSERT_EQ(state.window.rows(ids::LevelList).size(), 8u);

    prove(state, "(As((AsB)sB))", ids::CollectSchemaButton);
    click(state, ids::CollectSchemaButton);

    const auto rows = rowsOf(state, ids::LevelList);
    EXPECT_EQ(rows.size(), 7u);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "(A→((A→B)→B))"), 0);
    EXPECT_FALSE(state.window.isVisible(ids::LevelList));
}

TEST(collect_statement, a_proof_entered_line_by_line_offers_the_schema_button_and_collects) {
    TessaroState state;
    fixtures::enterProofOfSelfImplication(state);
    ASSERT_TRUE(state.window.isVisible(ids::CollectSchemaButton));
    EXPECT_FALSE(state.window.isVisible(ids::CollectTheoremButton));
    click(state, ids::CollectSchemaButton);
    EXPECT_EQ(rowsOf(state, ids::SchemaList), std::vector<std::string>{"(A→A)"});
    EXPECT_FALSE(state.window.isVisible(ids::CollectSchemaButton));
}

TEST(take_collected, theorem_prepares_da_theorem_anz_and_keeps_the_application_lines) {
    TessaroState state;
    fill(state.theoremCollection, 1, "Qx(x=x)");
    state.theoremCollection.entries[1] = "Qv(v=v)";  // the variable v looks like the adjunctor
    state.theoremCollection.count = 2;
    showCollections(state);
    fixtures::type(state, ids::Performator, "Sei");
    fixtures::type(state, ids::Formula, "(AkB)");
    fixtures::type(state, ids::Rule, "KB");
    fixtures::type(state, ids::ApplicationLine1, "4");

    select(state, ids::TheoremList, 1);

    EXPECT_EQ(shown(state, ids::Performator), "Da");
    EXPECT_EQ(shown(state, ids::Formula), "Qv(v=v)");
    EXPECT_EQ(shown(state, ids::Preview), "Λv(v=v)");
    EXPECT_EQ(shown(state, ids::Rule), "Anz");
    EXPECT_EQ(shown(state, ids::ApplicationLine1), "4");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);
}

// On an empty sheet a selected schema is put in with performator Also and rule ZR1, focus goes to
// Enter, and the schema list stays visible.
TEST(take_collected, schema_on_an_empty_sheet_prepares_also_schema_zr1) {
    TessaroState state;
    fill(state.schemaCollection, 1, "((AsB)s((BsC)s(AsC)))");
    showCollections(state);

    select(state, ids::SchemaList, 0);

    EXPECT_EQ(shown(state, ids::Performator), "Also");
    EXPECT_EQ(shown(state, ids::Formula), "((AsB)s((BsC)s(AsC)))");
    EXPECT_EQ(shown(state, ids::Preview), "((A→B)→((B→C)→(A→C)))");
    EXPECT_EQ(shown(state, ids::Rule), "ZR1");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);
    EXPECT_TRUE(state.window.isVisible(ids::SchemaList));
}

// After an Es-gilt line whose statement is a schema, the selected schema goes into the formula
// field exactly as stored.
TEST(take_collected, schema_in_a_schema_proof_is_taken_unchanged_and_a_theorem_entered_after_it) {
    TessaroState state;
    fixtures::enter(state, "Es-gilt", "(AsA)", "Beh");
    fill(state.schemaCollection, 1, "(BsB)");
    showCollections(state);
    select(state, ids::SchemaList, 0);
    EXPECT_EQ(shown(state, ids::Formula), "(BsB)");
    EXPECT_FALSE(state.window.isEnabled(ids::TheoremList));  // no theorems in a schema proof
}

// Row -1 stands for a cleared selection; the entry fields stay empty.
TEST(take_collected, clearing_the_selection_takes_nothing) {
    TessaroState state;
    fill(state.theoremCollection, 1, "Qx(x=x)");
    showCollections(state);
    select(state, ids::TheoremList, -1);
    EXPECT_EQ(shown(state, ids::Formula), "");
    EXPECT_EQ(shown(state, ids::Performator), "");
}
