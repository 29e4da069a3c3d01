/*
 * Tests loading and saving a derivation with ScriptedDialogs, which supplies the path a file
 * dialog would return, or nullopt for a cancel, inside a TempFolder. The fixture puts closedProof
 * on the sheet and its three list columns in the window, along with a message, a performator, a
 * shown collect button and proofUnsaved set. Each test can then check either that a load or save
 * took effect, or, through expectProofUntouched, that a cancel or failure left all of it as it
 * was. Every failure ends in exactly one notice that names the file and the problem. No
 * .tessaro-tmp file may be left beside the target.
 */
#include "commands/derivation_commands.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "files/text_file.h"
#include "formula/notation.h"
#include "scripted_dialogs.h"
#include "sheet_builder.h"
#include "temp_folder.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using fixtures::sheetOf;

// A proof of (As((AsB)sB)) whose inner sections are closed: lines 1 to 4 are unavailable.
ProofSheet closedProof() {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(As((AsB)sB))", "Beh"},
                                {"Sei", "A", "AR"},
                                {"Sei", "(AsB)", "AR"},
                                {"Also", "B", "SB", {2, 1, NoLine}},
                                {"Also", "((AsB)sB)", "SE", {2, 3, NoLine}},
                                {"Also", "(As((AsB)sB))", "SE", {1, 4, NoLine}}});
    for (int i = 1; i <= 4; ++i) sheet.lines[i].available = false;
    return sheet;
}

// Compares only the rows below expected.lineCount. Every actual line must also have an empty
// message, so a loaded sheet may carry no messages.
void expectSameLines(const ProofSheet& actual, const ProofSheet& expected) {
    ASSERT_EQ(actual.lineCount, expected.lineCount);
    for (int i = 0; i < expected.lineCount; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const ProofLine& a = actual.lines[i];
        const ProofLine& e = expected.lines[i];
        EXPECT_EQ(a.performator, e.performator);
        EXPECT_EQ(a.formula, e.formula);
        EXPECT_EQ(a.rule, e.rule);
        EXPECT_EQ(a.applicationLines, e.applicationLines);
        EXPECT_EQ(a.available, e.available);
        EXPECT_EQ(a.message, "");
    }
}

class derivation_file_command : public ::testing::Test {
  protected:
    // File dialogs are routed to the scripted answer; each test sets dialogs.answer before it
    // calls load or save.
    void SetUp() override { state.fileDialogs = &dialogs; }

    // A proof on the sheet and in the window, as the student left it.
    void showProof() {
        state.sheet = closedProof();
        for (int i = 0; i < state.sheet.lineCount; ++i) {
            // The number and rule columns are built from Windows-1252 text and converted, while
            // the formula column goes through toDisplayText, as the window shows them.
            state.window.appendRow(ids::NumberList,
                                   windows1252ToUtf16(numberColumnText(state.sheet, i)));
            state.window.appendRow(ids::FormulaList, toDisplayText(state.sheet.lines[i].formula));
            state.window.appendRow(ids::RuleList,
                                   windows1252ToUtf16(ruleColumnText(state.sheet, i)));
        }
        // Message, performator, collect button and unsaved flag are set so that a later load can
        // be seen to reset them, or a failure to keep them.
        state.window.setText(ids::Message, u"Glückwunsch");
        state.window.setText(ids::Performator, u"Also");
        state.window.show(ids::CollectSchemaButton);
        state.proofUnsaved = true;
    }

    // Compares the sheet with a fresh closedProof, then samples the window: six formula rows, the
    // second number row, both texts, the button and the flag.
    void expectProofUntouched() {
        expectSameLines(state.sheet, closedProof());
        EXPECT_EQ(state.window.rows(ids::FormulaList).size(), 6u);
        EXPECT_EQ(state.window.rows(ids::NumberList)[1], u"1.    Sei");
        EXPECT_EQ(state.window.text(ids::Message), u"Glückwunsch");
        EXPECT_EQ(state.window.text(ids::Performator), u"Also");
        EXPECT_TRUE(state.window.isVisible(ids::CollectSchemaButton));
        EXPECT_TRUE(state.proofUnsaved);
    }

    // Declared first, so by reverse destruction order the temporary folder outlives the state and
    // the dialogs that point into it.
    const fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    TessaroState state;
};

// The bytes on disk equal derivationFileText of the same sheet. Success gives no notice, clears
// proofUnsaved and leaves no temporary file next to the target.
TEST_F(derivation_file_command, save_writes_the_sheet_byte_exact) {
    showProof();
    dialogs.answer = folder / "beweis.txt";
    saveDerivation(state);
    EXPECT_EQ(folder.read("beweis.txt"), derivationFileText(closedProof()));
    EXPECT_TRUE(state.notices.empty());
    EXPECT_FALSE(state.proofUnsaved);
    EXPECT_FALSE(fs::exists(folder / "beweis.txt.tessaro-tmp"));
}

TEST_F(derivation_file_command, save_replaces_an_existing_file) {
    folder.write("beweis.txt", "old contents that are longer than the new ones\r\n");
    dialogs.answer = folder / "beweis.txt";
    saveDerivation(state);
    EXPECT_EQ(folder.read("beweis.txt"), "0\r\n");
}

// The sheet and all three lists are cleared before loading, so everything expected afterwards must
// come from the file. Loading also clears the message and the performator, shows only the schema
// collect button for the complete proof, and resets proofUnsaved.
TEST_F(derivation_file_command, save_then_load_brings_the_proof_back) {
    showProof();
    dialogs.answer = folder / "beweis.txt";
    saveDerivation(state);
    const std::vector<std::u16string> formulas = state.window.rows(ids::FormulaList);
    const std::vector<std::u16string> rules = state.window.rows(ids::RuleList);
    state.sheet.clearSheet();
    for (int id : {ids::NumberList, ids::FormulaList, ids::RuleList}) state.window.clearList(id);
    state.proofUnsaved = true;

    loadDerivation(state);

    expectSameLines(state.sheet, closedProof());
    EXPECT_EQ(state.window.rows(ids::FormulaList), formulas);
    EXPECT_EQ(state.window.rows(ids::RuleList), rules);
    // Each number row shows the index, a dot, padding and the performator; in this proof only the
    // last row has a bar among the spaces.
    EXPECT_EQ(state.window.rows(ids::NumberList),
              (std::vector<std::u16string>{u"0.     Es-gilt", u"1.     Sei", u"2.     Sei",
                                           u"3.     Also", u"4.     Also", u"5.  |  Also"}));
    EXPECT_EQ(state.window.text(ids::Message), u"");
    EXPECT_EQ(state.window.text(ids::Performator), u"");
    EXPECT_TRUE(state.window.isVisible(ids::CollectSchemaButton));  // the proof is complete
    EXPECT_FALSE(state.window.isVisible(ids::CollectTheoremButton));
    EXPECT_FALSE(state.proofUnsaved);
    EXPECT_TRUE(state.notices.empty());
}

// The performator is written as a Windows-1252 literal via _w1252, the encoding the sheet holds.
// After the round trip the number row shows it converted to UTF-16.
TEST_F(derivation_file_command, waere_survives_saving_and_loading) {
    state.sheet = sheetOf({{"Wäre"_w1252, "A", "AR"}});
    dialogs.answer = folder / "waere.txt";
    saveDerivation(state);
    state.sheet.clearSheet();
    loadDerivation(state);
    EXPECT_EQ(state.sheet.lines[0].performator, "Wäre"_w1252);
    EXPECT_EQ(state.window.rows(ids::NumberList)[0], u"0.  |  Wäre");
}

TEST_F(derivation_file_command, a_file_from_a_utf8_editor_loads_and_saves_as_windows_1252) {
    // The layout is a line count, then seven rows per derivation line: availability, performator,
    // formula, rule and three application-line fields. This file comes as a UTF-8 editor would
    // write it, with LF line ends.
    folder.write("utf8.txt",
                 "\xEF\xBB\xBF"
                 "1\n1\nW\xC3\xA4re\nA\nAR\n100\n100\n100\n");
    dialogs.answer = folder / "utf8.txt";
    loadDerivation(state);
    EXPECT_TRUE(state.notices.empty());
    ASSERT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(state.sheet.lines[0].performator, "Wäre"_w1252);
    dialogs.answer = folder / "gespeichert.txt";
    saveDerivation(state);
    // Saving the loaded line again writes Windows-1252 bytes with CRLF line ends, whatever the
    // encoding and line ends of the file it came from.
    EXPECT_EQ(folder.read("gespeichert.txt"),
              "1\r\n1\r\nW\xE4re\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n");
}

TEST_F(derivation_file_command, loading_an_lf_only_file_reads_the_same) {
    folder.write("lf.txt", "1\n0\nEs-gilt\n(AsA)\nBeh\n100\n100\n100\n");
    dialogs.answer = folder / "lf.txt";
    loadDerivation(state);
    expectSameLines(state.sheet, sheetOf({{"Es-gilt", "(AsA)", "Beh"}}));
    EXPECT_EQ(state.sheet.lines[1].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
    EXPECT_TRUE(state.sheet.lines[1].available);
}

// With the answer nullopt, both commands leave sheet, window and flag alone and give no notice.
TEST_F(derivation_file_command, cancelling_either_dialog_changes_nothing) {
    showProof();
    dialogs.answer = std::nullopt;
    loadDerivation(state);
    expectProofUntouched();
    saveDerivation(state);
    expectProofUntouched();
    EXPECT_TRUE(state.notices.empty());
}

TEST_F(derivation_file_command, broken_file_keeps_the_proof_and_names_file_and_problem) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string problem;
    };
    const Case cases[] = {
        {"missing row", "2\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n",
         u"Zeile 9 fehlt (die Verfügbarkeit von Ableitungszeile 1)."},
        {"count out of range", "120\r\n",
         u"Zeile 1 enthält „120“ statt einer Zeilenzahl von 0 bis 99."},
        {"bad truth value", "1\r\nja\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n",
         u"Zeile 2 enthält „ja“ statt 0 oder 1 (die Verfügbarkeit von Ableitungszeile 0)."},
        {"UTF-8 with a glyph of the window",
         "1\r\n1\r\nW\xC3\xA4re\r\nQx(x=x)\r\nAR\r\n1\xE2\x86\x92\r\n100\r\n100\r\n",
         u"Zeile 6 enthält das Zeichen U+2192, das es in Windows-1252 nicht gibt."},
    };
    showProof();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("kaputt.txt", c.bytes);
        dialogs.answer = folder / "kaputt.txt";
        // Notices are cleared for each case, so the size check counts only this load.
        state.notices.clear();
        loadDerivation(state);
        expectProofUntouched();
        ASSERT_EQ(state.notices.size(), 1u);
        EXPECT_EQ(state.notices[0], u"Die Datei „" + (folder / "kaputt.txt").u16string() +
                                        u"“ kann nicht als Ableitung geladen werden: " + c.problem);
    }
}

TEST_F(derivation_file_command, file_that_cannot_be_opened_keeps_the_proof) {
    showProof();
    // A path that does not exist and the folder itself both fail with the same cannot-be-opened
    // notice.
    for (const fs::path& path : {folder / "fehlt.txt", folder.path()}) {
        SCOPED_TRACE(path.string());
        dialogs.answer = path;
        state.notices.clear();
        loadDerivation(state);
        expectProofUntouched();
        ASSERT_EQ(state.notices.size(), 1u);
        EXPECT_EQ(state.notices[0], u"Die Datei „" + path.u16string() +
                                        u"“ kann nicht als Ableitung geladen werden: Sie lässt "
                                        u"sich nicht öffnen.");
    }
}

TEST_F(derivation_file_command, oversized_file_is_refused_unread) {
    showProof();
    folder.write("riesig.txt", "0\r\n");
    // resize_file makes the file one byte larger than MaxFileBytes without writing any content.
    // The notice gives the limit as 16 MB, and the proof is kept.
    fs::resize_file(folder / "riesig.txt", MaxFileBytes + 1);  // sparse: nothing written
    dialogs.answer = folder / "riesig.txt";
    loadDerivation(state);
    expectProofUntouched();
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(state.notices[0], u"Die Datei „" + (folder / "riesig.txt").u16string() +
                                    u"“ kann nicht als Ableitung geladen werden: Sie ist größer "
                                    u"als 16 MB.");
}

// While it lives, the test acts as a user without privileges, so that permissions bind it even
// when it runs as root.
class ActingUnprivileged {
  public:
    // Acts only when the effective uid is 0. It drops the effective group before the user, because
    // once root is given up the process may no longer change its group. Otherwise root_ stays
    // false and the destructor does nothing.
    ActingUnprivileged() {
        if (geteuid() != 0) return;
        root_ = true;
        const passwd* nobody = getpwnam("nobody");
        EXPECT_TRUE(nobody != nullptr && setegid(nobody->pw_gid) == 0 &&
                    seteuid(nobody->pw_uid) == 0)
            << "cannot act as the user nobody";
    }
    // Regains the root user before group 0, the reverse order, since setting the group back needs
    // root privileges again.
    ~ActingUnprivileged() {
        if (!root_) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }

  private:
    bool root_ = false;
};

// A directory that already has the name beweis.txt.tessaro-tmp does not stop the save: the file is
// written without a notice and the directory remains.
TEST_F(derivation_file_command, save_leaves_a_file_of_the_old_temporary_name_alone) {
    fs::create_directory(folder / "beweis.txt.tessaro-tmp");
    dialogs.answer = folder / "beweis.txt";
    saveDerivation(state);
    EXPECT_EQ(folder.read("beweis.txt"), "0\r\n");
    EXPECT_TRUE(fs::is_directory(folder / "beweis.txt.tessaro-tmp"));
    EXPECT_TRUE(state.notices.empty());
}

// Mode 0555 lets the folder be read but not written, and acting as nobody makes this bind under
// root too. The old file survives unchanged, the folder still holds one entry, so no temporary
// file was left, proofUnsaved stays set, and the notice says the existing file is unchanged.
TEST_F(derivation_file_command, failed_save_keeps_the_old_file_and_says_so) {
    showProof();
    folder.write("beweis.txt", "0\r\n");
    // The folder can be read but not written.
    fs::permissions(folder.path(), fs::perms(0555));
    dialogs.answer = folder / "beweis.txt";
    {
        const ActingUnprivileged unprivileged;
        saveDerivation(state);
    }
    // Write permission is restored so that the file can be read back and the temporary folder
    // removed.
    fs::permissions(folder.path(), fs::perms(0700));
    EXPECT_EQ(folder.read("beweis.txt"), "0\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(state.proofUnsaved);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(state.notices[0], u"Die Ableitung kann nicht in der Datei „" +
                                    (folder / "beweis.txt").u16string() +
                                    u"“ gespeichert werden: Im Ordner der Datei lässt sich nicht "
                                    u"schreiben. Eine schon vorhandene Datei dieses Namens bleibt "
                                    u"unverändert.");
}

// Saving onto a directory path fails: the directory remains, no ordner.tessaro-tmp exists, the
// folder holds one entry, and the notice contains the cannot-be-replaced text.
TEST_F(derivation_file_command, save_onto_a_folder_fails_and_leaves_no_temporary_file) {
    fs::create_directory(folder / "ordner");
    dialogs.answer = folder / "ordner";
    saveDerivation(state);
    EXPECT_TRUE(fs::is_directory(folder / "ordner"));
    EXPECT_FALSE(fs::exists(folder / "ordner.tessaro-tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_NE(state.notices[0].find(u"Die Datei lässt sich nicht ersetzen."), std::u16string::npos);
}

}  // namespace
}  // namespace tessaro
