// "Ableitung laden" enters the rows of the file through the line check, as if they were typed:
// a file is loaded as far as its rows are admitted, and the window follows the loaded sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "commands/model_driver.h"
#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "scripted_dialogs.h"
#include "sheet_builder.h"
#include "temp_folder.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::Row;
using fixtures::rowsOf;
using fixtures::shown;

// A derivation file as a hand could write it: every row marked available, whatever the check
// makes of it.
std::string fileOf(std::initializer_list<Row> rows) {
    ProofSheet sheet = fixtures::sheetOf(rows);
    for (int i = 0; i < sheet.lineCount; ++i) sheet.lines[i].available = true;
    return derivationFileText(sheet);
}

class sound_loading : public ::testing::Test {
  protected:
    void SetUp() override { state.fileDialogs = &dialogs; }

    void load(const std::string& bytes) {
        folder.write("ableitung.txt", bytes);
        dialogs.answer = path();
        click(state, ids::LoadDerivationButton);
    }
    std::filesystem::path path() const { return folder / "ableitung.txt"; }
    std::string notice() const {
        return state.notices.size() == 1 ? utf16ToUtf8(state.notices[0]) : "(no single notice)";
    }

    const fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    TessaroState state;
};

// A proof of (As((AsB)sB)) whose inner sections close: the check, not the file, says which
// lines are still available.
TEST_F(sound_loading, admitted_rows_give_the_sheet_as_saved_with_the_checks_availability) {
    load(fileOf({{"Es-gilt", "(As((AsB)sB))", "Beh"},
                 {"Sei", "A", "AR"},
                 {"Sei", "(AsB)", "AR"},
                 {"Also", "B", "SB", {2, 1, NoLine}},
                 {"Also", "((AsB)sB)", "SE", {2, 3, NoLine}},
                 {"Also", "(As((AsB)sB))", "SE", {1, 4, NoLine}}}));

    ASSERT_EQ(state.sheet.lineCount, 6);
    const bool available[] = {false, false, false, false, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(state.sheet.lines[i].available, available[i]) << "row " << i;
        EXPECT_EQ(state.sheet.lines[i].message, "") << "row " << i;
    }
    EXPECT_EQ(state.sheet.lines[3].applicationLines, (std::array<int, 3>{2, 1, NoLine}));
    EXPECT_EQ(rowsOf(state, ids::NumberList),
              (std::vector<std::string>{"0.     Es-gilt", "1.     Sei", "2.     Sei", "3.     Also",
                                        "4.     Also", "5.  |  Also"}));
    EXPECT_EQ(shown(state, ids::Heading), "Beweisschema:");
    EXPECT_EQ(shown(state, ids::FormulaLabel), "Aussagenschema:");
    EXPECT_FALSE(state.window.isVisible(ids::CombinedHeading));
    EXPECT_FALSE(state.window.isVisible(ids::CombinedLabel));
    EXPECT_FALSE(state.window.isEnabled(ids::TheoremList));
    EXPECT_TRUE(state.window.isVisible(ids::CollectSchemaButton));
    EXPECT_FALSE(state.window.isVisible(ids::CollectTheoremButton));
    EXPECT_TRUE(state.window.isEnabled(ids::HintButton));
    EXPECT_FALSE(state.window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_TRUE(state.notices.empty());
    EXPECT_FALSE(state.proofUnsaved);

    click(state, ids::CollectSchemaButton);  // the loaded proof is a proof: it can be collected
    EXPECT_EQ(rowsOf(state, ids::SchemaList), std::vector<std::string>{"(A→((A→B)→B))"});
}

// What the window shows after a load follows the file's line 0 and last line, whatever the
// proof before the load showed.
TEST_F(sound_loading, headings_collect_buttons_and_tipp_follow_the_loaded_sheet) {
    struct Case {
        const char* name;
        std::string file;
        const char* heading;  // "" while the combined captions stand
        const char* label;
        bool theoremListOpen;
        int collectButton;  // 0: none
        bool hint;
    };
    const Case cases[] = {
        {"material statement", fileOf({{"Es-gilt", "Qx(x=x)", "Beh"}}), "Beweis:", "Aussage:", true,
         0, true},
        {"statement with a free variable",  // refused before it names a kind
         fileOf({{"Es-gilt", "(x=x)", "Beh"}}), "", "", true, 0, false},
        {"derivation", fileOf({{"Sei", "F(1)", "AR"}, {"Also", "F(1)", "W", {0, NoLine, NoLine}}}),
         "Ableitung:", "Aussage:", true, 0, false},
        {"schema derivation", fileOf({{"Sei", "A", "AR"}}),
         "Ableitungsschema:", "Aussagenschema:", false, 0, false},
        {"incomplete proof", fileOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}}),
         "Beweisschema:", "Aussagenschema:", false, 0, true},
        {"complete material proof",
         fileOf({{"Es-gilt", "(F(1)sF(1))", "Beh"},
                 {"Sei", "F(1)", "AR"},
                 {"Also", "(F(1)sF(1))", "SE", {1, 1, NoLine}}}),
         "Beweis:", "Aussage:", true, ids::CollectTheoremButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The proof before: a schema proof, complete, its collect button offered.
        click(state, ids::ResetButton);
        fixtures::enterProofOfSelfImplication(state);
        ASSERT_TRUE(state.window.isVisible(ids::CollectSchemaButton));
        state.notices.clear();

        load(c.file);
        const bool combined = std::string(c.heading).empty();
        EXPECT_EQ(shown(state, ids::Heading), c.heading);
        EXPECT_EQ(shown(state, ids::FormulaLabel), c.label);
        EXPECT_EQ(state.window.isVisible(ids::CombinedHeading), combined);
        EXPECT_EQ(state.window.isVisible(ids::CombinedLabel), combined);
        EXPECT_EQ(state.window.isEnabled(ids::TheoremList), c.theoremListOpen);
        EXPECT_EQ(state.window.isVisible(ids::CollectSchemaButton),
                  c.collectButton == ids::CollectSchemaButton);
        EXPECT_EQ(state.window.isVisible(ids::CollectTheoremButton),
                  c.collectButton == ids::CollectTheoremButton);
        EXPECT_EQ(state.window.isEnabled(ids::HintButton), c.hint);
    }
}

// The file of the report: a citation of a line that does not exist, then a line that would
// have finished the "proof".
TEST_F(sound_loading, refused_row_waits_in_the_fields_and_the_rows_behind_it_are_not_taken) {
    load(fileOf({{"Es-gilt", "(AsB)", "Beh"},
                 {"Also", "(AsB)", "KE", {7, NoLine, NoLine}},
                 {"Also", "(AsB)", "W", {1, NoLine, NoLine}}}));

    ASSERT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(state.sheet.lines[1].formula, "");  // the row under entry holds nothing of it
    EXPECT_EQ(rowsOf(state, ids::FormulaList), std::vector<std::string>{"(A→B)"});
    EXPECT_EQ(shown(state, ids::Performator), "Also");
    EXPECT_EQ(shown(state, ids::Formula), "(AsB)");
    EXPECT_EQ(shown(state, ids::Preview), "(A→B)");
    EXPECT_EQ(shown(state, ids::Rule), "KE");
    EXPECT_EQ(shown(state, ids::ApplicationLine1), "7");
    EXPECT_EQ(shown(state, ids::ApplicationLine2), "100");  // unused, as the file has it
    EXPECT_TRUE(state.window.isEnabled(ids::ApplicationLine1));
    EXPECT_TRUE(state.window.isEnabled(ids::ApplicationLine2));
    EXPECT_FALSE(state.window.isEnabled(ids::ApplicationLine3));
    const std::string reason = "Die Anwendungszeile 7 existiert nicht ";
    EXPECT_EQ(shown(state, ids::Message), " " + reason);
    EXPECT_TRUE(state.window.isVisible(ids::ErrorLabel));
    EXPECT_FALSE(state.window.isVisible(ids::CollectSchemaButton));
    EXPECT_EQ(notice(), "Ableitungszeile 1 der Datei „" + path().string() +
                            "“ wird nicht zugelassen und steht zur Korrektur in den "
                            "Eingabefeldern. Die Zeilen davor sind geladen. Die Zeile danach "
                            "wurde nicht geladen. Grund: " +
                            reason);

    // Entered as it waits, the line meets the same check.
    click(state, ids::EnterButton);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(shown(state, ids::Message), " " + reason);
}

TEST_F(sound_loading, notice_says_how_many_rows_behind_the_refused_one_were_not_taken) {
    const Row statement = {"Es-gilt", "(AsA)", "Beh"};
    const Row assumption = {"Sei", "A", "AR"};
    const Row wrong = {"Also", "(AsA)", "SE", {1, 2, NoLine}};
    const Row closing = {"Also", "(AsA)", "SE", {1, 1, NoLine}};
    struct Case {
        const char* name;
        std::string file;
        int loaded;
        std::string sentences;  // between the path and the reason
    };
    const std::string waits =
        "“ wird nicht zugelassen und steht zur Korrektur in den Eingabefeldern.";
    const Case cases[] = {
        {"last row", fileOf({statement, assumption, wrong}), 2,
         waits + " Die Zeilen davor sind geladen. Weitere Zeilen enthält die Datei nicht."},
        {"two behind", fileOf({statement, assumption, wrong, closing, closing}), 2,
         waits + " Die Zeilen davor sind geladen. Die 2 Zeilen danach wurden nicht geladen."},
        {"row 0", fileOf({{"Also", "(AsA)", "SE", {1, 1, NoLine}}, assumption}), 0,
         waits + " Die Zeile danach wurde nicht geladen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.notices.clear();
        load(c.file);
        EXPECT_EQ(state.sheet.lineCount, c.loaded);
        const std::string message = shown(state, ids::Message);
        ASSERT_FALSE(message.empty());
        const std::string row = c.loaded == 0 ? "0" : "2";
        EXPECT_EQ(notice(), "Ableitungszeile " + row + " der Datei „" + path().string() +
                                c.sentences +
                                " Grund: " + message.substr(message.find_first_not_of(' ')));
    }
}

// The student mends the waiting row and enters it; the proof goes on from the loaded lines.
TEST_F(sound_loading, waiting_row_entered_after_a_correction_extends_the_loaded_proof) {
    load(fileOf({{"Es-gilt", "(AsA)", "Beh"},
                 {"Sei", "A", "AR"},
                 {"Also", "(AsA)", "SE", {1, 2, NoLine}}}));
    ASSERT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(shown(state, ids::ApplicationLine1), "1");
    EXPECT_EQ(shown(state, ids::ApplicationLine2), "2");

    fixtures::type(state, ids::ApplicationLine2, "1");
    click(state, ids::EnterButton);
    EXPECT_EQ(state.sheet.lineCount, 3);
    EXPECT_EQ(shown(state, ids::Message),
              "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung "
              "aufgenommen werden");
    EXPECT_TRUE(state.window.isVisible(ids::CollectSchemaButton));
}

// With "Strenge Prüfung" on, the rows meet the check that line entry makes: "ZR1" brings in
// nothing the (empty) schema collection does not hold.
TEST_F(sound_loading, strict_checking_holds_the_loaded_rows_to_the_collections) {
    const std::string file = fileOf({{"Es-gilt", "(AsB)", "Beh"}, {"Also", "(AsB)", "ZR1"}});
    load(file);
    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_TRUE(state.window.isVisible(ids::CollectSchemaButton));

    state.window.setChecked(ids::StrictCheck, true);
    load(file);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_FALSE(state.window.isVisible(ids::CollectSchemaButton));
    EXPECT_EQ(shown(state, ids::Message),
              "Strenge Prüfung: Die Formel ist weder ein Schema der Schemasammlung noch eine "
              "Einsetzung in eines. Mit 'ZR1' dürfen nur solche Formeln eingegeben werden.");
}

TEST_F(sound_loading, load_ends_a_running_instantiation_without_preparing_a_line) {
    state.sheet = fixtures::sheetOf({{"Es-gilt", "(QxF(x)sQxF(x))", "Beh"}});
    state.schemaCollection.entries[0] = "(AsB)";
    state.schemaCollection.count = 1;
    state.window.appendRow(ids::SchemaList, u"(A→B)");
    fixtures::select(state, ids::SchemaList, 0);
    ASSERT_TRUE(state.window.isVisible(ids::ConcreteFormula));

    load(fileOf({{"Es-gilt", "(F(1)sF(1))", "Beh"}}));
    EXPECT_TRUE(state.window.isVisible(ids::SchemaList));
    EXPECT_EQ(shown(state, ids::SchemaCaption), "Schemasammlung:");
    EXPECT_FALSE(state.window.isVisible(ids::ConcreteFormula));
    EXPECT_FALSE(state.window.isVisible(ids::AcceptConcreteButton));
    EXPECT_FALSE(state.window.isVisible(ids::CancelInstantiationButton));
    click(state, ids::AcceptConcreteButton);
    EXPECT_EQ(shown(state, ids::Performator), "");
    EXPECT_EQ(shown(state, ids::Rule), "");
}

}  // namespace
}  // namespace tessaro
