/*
 * Checks which folder and proposed name each file dialog is opened with. fileQuestion() builds the
 * question from the state, and the buttons hand it to the scripted dialogs. A successful save or
 * load remembers its folder, and a saved derivation's name becomes the base of the export names.
 * Settings carry the folder, but not the names, to the next start.
 */
#include "commands/file_questions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "commands/list_commands.h"
#include "commands/model_driver.h"
#include "commands/settings.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

using namespace tessaro;
using fixtures::click;

namespace {

// The window with file dialogs the test answers, the settings in a folder of the test.
class file_questions : public ::testing::Test {
  protected:
    // restoreSettings() points the state at a settings file inside the temporary folder, so the
    // remembered folder is written there.
    void SetUp() override {
        state.fileDialogs = &dialogs;
        restoreSettings(state, folder / "einstellungen.txt");
    }

    // The question the button asked, answered with the given file; none cancels.
    FileQuestion askedBy(int button, std::optional<std::filesystem::path> answer) {
        dialogs.answer = answer;
        dialogs.asked.clear();
        click(state, button);
        EXPECT_EQ(dialogs.asked.size(), 1u);
        return dialogs.asked.empty() ? FileQuestion{} : dialogs.asked.back();
    }

    fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    TessaroState state;
};

}  // namespace

// The derivation and the list file are asked for with no proposed name; the exports propose one.
TEST_F(file_questions, first_questions_propose_names_only_for_the_exports_and_no_folder) {
    // With no earlier file, every question has an empty folder, and only the LaTeX and PDF exports
    // propose a name, "Ableitung" with their extension.
    struct Case {
        FileKind kind;
        std::u16string name;
    };
    const Case cases[] = {{FileKind::Derivation, u""},
                          {FileKind::Collections, u""},
                          {FileKind::Latex, u"Ableitung.tex"},
                          {FileKind::Pdf, u"Ableitung.pdf"}};
    for (const Case& c : cases) {
        const FileQuestion question = fileQuestion(state, c.kind);
        EXPECT_EQ(question.kind, c.kind);
        EXPECT_EQ(question.proposedName, c.name);
        EXPECT_TRUE(question.folder.empty());
    }
}

// The derivation saved in Logik makes the load ask in Logik with no name, and the LaTeX export
// propose "Beweis für A.tex". The list save also starts in Logik, the last folder used. After it
// is saved in Spiel, the next list question starts in Spiel even though it is cancelled. The PDF
// name still follows the derivation.
TEST_F(file_questions, buttons_ask_with_the_folder_and_name_of_the_last_file) {
    std::filesystem::create_directory(folder / "Logik");
    std::filesystem::create_directory(folder / "Spiel");
    fixtures::enterProofOfSelfImplication(state);

    const FileQuestion first =
        askedBy(ids::SaveDerivationButton, folder / "Logik" / "Beweis für A.txt");
    EXPECT_EQ(first.kind, FileKind::Derivation);
    EXPECT_EQ(first.proposedName, u"");

    const FileQuestion load =
        askedBy(ids::LoadDerivationButton, folder / "Logik" / "Beweis für A.txt");
    EXPECT_EQ(load.folder, folder / "Logik");
    EXPECT_EQ(load.proposedName, u"");  // opening chooses no file beforehand
    EXPECT_EQ(fileQuestion(state, FileKind::Latex).proposedName, u"Beweis für A.tex");

    const FileQuestion list = askedBy(ids::SaveListButton, folder / "Spiel" / "Stand.txt");
    EXPECT_EQ(list.kind, FileKind::Collections);
    EXPECT_EQ(list.folder, folder / "Logik");
    EXPECT_EQ(list.proposedName, u"");

    const FileQuestion again = askedBy(ids::SaveListButton, {});
    EXPECT_EQ(again.folder, folder / "Spiel");
    EXPECT_EQ(again.proposedName, u"");
    EXPECT_EQ(fileQuestion(state, FileKind::Pdf).proposedName, u"Beweis für A.pdf");
}

// A cancel, a save into a missing folder and a load of a missing file leave nothing remembered.
// The two failures add one notice each, and the cancel adds none.
TEST_F(file_questions, cancelled_or_failed_files_are_not_remembered) {
    askedBy(ids::SaveDerivationButton, {});                               // cancelled
    askedBy(ids::SaveDerivationButton, folder / "fehlt" / "Beweis.txt");  // no such folder
    EXPECT_EQ(state.notices.size(), 1u);
    askedBy(ids::LoadListButton, folder / "leer.txt");  // no such file
    EXPECT_EQ(state.notices.size(), 2u);
    const FileQuestion question = fileQuestion(state, FileKind::Derivation);
    EXPECT_TRUE(question.folder.empty());
    EXPECT_EQ(fileQuestion(state, FileKind::Latex).proposedName, u"Ableitung.tex");
}

// A new state reading the same settings file finds the folder of the saved list, while the export
// name is back to its default.
TEST_F(file_questions, the_folder_is_found_again_at_the_next_start_but_not_the_names) {
    askedBy(ids::SaveListButton, folder / "Sammlung 1.txt");

    TessaroState next;
    restoreSettings(next, folder / "einstellungen.txt");
    const FileQuestion question = fileQuestion(next, FileKind::Collections);
    EXPECT_EQ(question.folder, folder.path());
    EXPECT_EQ(fileQuestion(next, FileKind::Latex).proposedName, u"Ableitung.tex");
}

// The settings path lies under a plain file, so the write fails silently. The folder is still
// remembered in memory for this run.
TEST_F(file_questions, a_settings_file_that_cannot_be_written_costs_no_notice) {
    folder.write("datei", "");
    restoreSettings(state, folder / "datei" / "einstellungen.txt");  // under a plain file
    askedBy(ids::SaveListButton, folder / "Sammlung.txt");
    EXPECT_TRUE(state.notices.empty());
    EXPECT_EQ(fileQuestion(state, FileKind::Derivation).folder, folder.path());  // for this run
}

// The value after "ordner=" is kept only if it is absolute. Further '=' signs stay in the path,
// and a trailing \r is dropped. A relative or empty value gives an empty path. Default settings
// write no ordner key at all.
TEST(file_folder_setting, only_an_absolute_folder_is_read) {
    struct Case {
        const char* line;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {"ordner=/home/anna/Logik\n", "/home/anna/Logik"},
        {"ordner=/home/anna/a=b\r\n", "/home/anna/a=b"},
        {"ordner=Logik\n", ""},
        {"ordner=\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(parseSettings(c.line).fileFolder, c.folder);
    }
    const Settings settings{.fileFolder = "/home/anna/Logik"};
    EXPECT_EQ(parseSettings(settingsText(settings)).fileFolder, settings.fileFolder);
    EXPECT_EQ(settingsText(Settings{}).find("ordner"), std::string::npos);
}
