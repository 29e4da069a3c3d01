/*
 * Tests the four proof exports: copy to clipboard, LaTeX file, print and PDF. The fixture puts
 * NotingDialogs in place of the file dialogs, so each save question is recorded and answered with
 * a path a test sets beforehand, or with a cancellation. Tests build the proof through the model
 * driver, click an export button, then check what the command left behind: a request in
 * state.requests for the front end, a file in the temporary folder, or a notice. Most tests end
 * with expectNoChangeOfTheWork, which checks that the export neither counted as a save nor added
 * an undo step.
 */
#include "commands/proof_export_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/tessaro_state.h"
#include "files/file_texts.h"
#include "files/proof_export.h"
#include "files/text_file.h"
#include "model_driver.h"
#include "temp_folder.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using fixtures::click;
using fixtures::enter;
using fixtures::enterProofOfSelfImplication;

// The order here is the order of the vectors enabledButtons returns, so the four-entry vectors
// compared against it follow this order too.
constexpr int ExportButtons[] = {ids::CopyProofButton, ids::LatexExportButton, ids::PrintButton,
                                 ids::PdfExportButton};

// Answers every save question with the path set here (or a cancellation) and notes the question.
class NotingDialogs : public FileDialogs {
  public:
    // This stays empty until a test sets it, so an export clicked before that is answered as
    // cancelled.
    std::optional<fs::path> answer;
    std::vector<FileQuestion> questions;

    // Open and save questions go into the same list, so a test can count every dialog a command
    // opened.
    std::optional<fs::path> askSavePath(const FileQuestion& question) override {
        questions.push_back(question);
        return answer;
    }
    std::optional<fs::path> askOpenPath(const FileQuestion& question) override {
        questions.push_back(question);
        return answer;
    }
};

class proof_export_command : public ::testing::Test {
  protected:
    // The state keeps only a pointer to the fixture's dialogs, which live exactly as long as the
    // state does.
    void SetUp() override { state.fileDialogs = &dialogs; }

    std::vector<bool> enabledButtons() const {
        std::vector<bool> enabled;
        for (int id : ExportButtons) enabled.push_back(state.window.isEnabled(id));
        return enabled;
    }

    // The command changed nothing of the work: the undo step back is still the last line's.
    void expectNoChangeOfTheWork() {
        EXPECT_TRUE(state.proofUnsaved);  // an export is no save of the derivation
        // This is only meaningful after the three-line proof. Had the export added its own undo
        // step, this undo would remove that step instead, and lineCount would stay 3.
        click(state, ids::UndoButton);
        EXPECT_EQ(state.sheet.lineCount, 2);
    }

    TessaroState state;
    NotingDialogs dialogs;
    fixtures::TempFolder folder;
};

TEST_F(proof_export_command, buttons_are_enabled_exactly_while_line_0_is_entered) {
    const std::vector<bool> none(4, false), all(4, true);
    EXPECT_EQ(enabledButtons(), none);
    EXPECT_FALSE(enter(state, "Es-gilt", "(AsA", "Beh"));
    EXPECT_EQ(enabledButtons(), none);
    EXPECT_TRUE(enter(state, "Es-gilt", "(AsA)", "Beh"));
    EXPECT_EQ(enabledButtons(), all);
    click(state, ids::UndoButton);
    EXPECT_EQ(enabledButtons(), none);
    EXPECT_TRUE(enter(state, "Sei", "A", "AR"));
    EXPECT_EQ(enabledButtons(), all);
    click(state, ids::ResetButton);
    EXPECT_EQ(enabledButtons(), none);
}

TEST_F(proof_export_command, copy_hands_the_proof_text_to_the_clipboard) {
    enterProofOfSelfImplication(state);
    EXPECT_TRUE(click(state, ids::CopyProofButton));
    ASSERT_TRUE(state.requests.clipboardText);
    EXPECT_EQ(utf16ToUtf8(*state.requests.clipboardText),
              "0.    Es-gilt  (A→A)  | Beh\n"
              "1.    Sei      A      | AR\n"
              "2. |  Also     (A→A)  | SE 1 1\n");
    expectNoChangeOfTheWork();
}

TEST_F(proof_export_command, copy_follows_the_glyphs_the_window_shows) {
    enter(state, "Es-gilt", "(AkA)", "Beh");
    click(state, ids::CopyProofButton);
    EXPECT_EQ(utf16ToUtf8(*state.requests.clipboardText), "0.    Es-gilt  (A۸A)  | Beh\n");
    // Setting the check mark first and then clicking copies how the window toggles a check box:
    // the handler reads the new state when the click arrives.
    state.window.setChecked(ids::TextbookGlyphs, true);
    click(state, ids::TextbookGlyphs);
    click(state, ids::CopyProofButton);
    EXPECT_EQ(utf16ToUtf8(*state.requests.clipboardText), "0.    Es-gilt  (A∧A)  | Beh\n");
}

TEST_F(proof_export_command, latex_goes_into_the_file_the_dialog_names) {
    enterProofOfSelfImplication(state);
    dialogs.answer = folder.path() / "beweis.tex";
    EXPECT_TRUE(click(state, ids::LatexExportButton));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].kind, FileKind::Latex);
    EXPECT_EQ(dialogs.questions[0].proposedName, u"Ableitung.tex");
    EXPECT_EQ(readWholeFile(*dialogs.answer).content,
              proofLatexDocument(state.sheet, "Beweisschema"));
    EXPECT_TRUE(state.notices.empty());
    // The answer is still set, so this click writes the same file again, and it is only done to
    // see which folder the second question starts in.
    click(state, ids::LatexExportButton);  // the dialog opens where the file went
    EXPECT_EQ(dialogs.questions.back().folder, folder.path());
    expectNoChangeOfTheWork();
}

TEST_F(proof_export_command, latex_cancelled_or_unwritable_leaves_no_file) {
    enterProofOfSelfImplication(state);
    // The answer is still empty here, so the dialog reports a cancellation.
    click(state, ids::LatexExportButton);  // cancelled
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(state.notices.empty());

    // The folder "fehlt" does not exist, so writing fails. The folder is checked afterwards to
    // show that no file was left half written.
    dialogs.answer = folder.path() / "fehlt" / "beweis.tex";
    click(state, ids::LatexExportButton);
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Der Beweis kann nicht als LaTeX in der Datei „" + dialogs.answer->string() +
                  "“ gespeichert werden: Im Ordner der Datei lässt sich nicht schreiben. Eine "
                  "schon vorhandene Datei dieses Namens bleibt unverändert.");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(proof_export_command, print_requests_the_document_for_the_print_dialog) {
    enterProofOfSelfImplication(state);
    EXPECT_TRUE(click(state, ids::PrintButton));
    ASSERT_TRUE(state.requests.print);
    EXPECT_EQ(state.requests.print->html, proofHtmlDocument(state.sheet, "Beweisschema"));
    // An empty pdfPath is what tells a plain print request apart from a PDF request.
    EXPECT_TRUE(state.requests.print->pdfPath.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    expectNoChangeOfTheWork();
}

TEST_F(proof_export_command, heading_is_the_kind_line_0_names_or_none) {
    struct Case {
        const char* performator;
        const char* formula;
        const char* rule;
        const char* heading;
    };
    const Case cases[] = {
        {"Es-gilt", "(AsA)", "Beh", "<h1>Beweisschema</h1>"},
        {"Es-gilt", "(F(1)sF(1))", "Beh", "<h1>Beweis</h1>"},
        {"Sei", "A", "AR", "<h1>Ableitungsschema</h1>"},
        {"Sei", "F(S)", "AR", nullptr},  // about a parameter: line 0 names no kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        click(state, ids::ResetButton);
        ASSERT_TRUE(enter(state, c.performator, c.formula, c.rule));
        click(state, ids::PrintButton);
        const std::string& html = state.requests.print->html;
        // A null heading means the document must have no h1 element at all.
        if (c.heading)
            EXPECT_NE(html.find(c.heading), std::string::npos) << html;
        else
            EXPECT_EQ(html.find("<h1>"), std::string::npos) << html;
    }
}

TEST_F(proof_export_command, pdf_asks_for_the_path_and_requests_the_document_for_it) {
    enterProofOfSelfImplication(state);
    click(state, ids::PdfExportButton);  // cancelled
    EXPECT_FALSE(state.requests.print);

    dialogs.answer = folder.path() / "beweis.pdf";
    EXPECT_TRUE(click(state, ids::PdfExportButton));
    // The cancelled question is counted as well, so the PDF question is the second one.
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[1].kind, FileKind::Pdf);
    EXPECT_EQ(dialogs.questions[1].proposedName, u"Ableitung.pdf");
    ASSERT_TRUE(state.requests.print);
    EXPECT_EQ(state.requests.print->html, proofHtmlDocument(state.sheet, "Beweisschema"));
    EXPECT_EQ(state.requests.print->pdfPath, *dialogs.answer);
    expectNoChangeOfTheWork();
}

TEST_F(proof_export_command, pdf_the_front_end_made_is_saved_or_named_in_a_notice) {
    const fs::path path = folder.path() / "beweis.pdf";
    // The bytes are handed in directly, as a front end passes on the PDF it has rendered.
    savePdfFile(state, path, "%PDF-1.4 ...");
    EXPECT_EQ(readWholeFile(path).content, "%PDF-1.4 ...");
    EXPECT_TRUE(state.notices.empty());

    const fs::path folderPath = folder.path();
    // Saving to the folder's own path must fail, and the notice names the path and the reason.
    savePdfFile(state, folderPath, "%PDF-1.4 ...");  // a folder cannot be replaced by a file
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(state.notices[0],
              file_texts::proofExportNotice("PDF", folderPath, file_texts::CannotReplace));
}

}  // namespace
}  // namespace tessaro
