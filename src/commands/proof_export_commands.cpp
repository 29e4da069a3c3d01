/*
 * Hands the proof on the sheet to other programs without changing it. Copying, printing and PDF
 * export only fill state.requests for the front end to carry out; LaTeX export writes its file
 * here. The front end returns a PDF it has made through savePdfFile. Each file write goes through
 * replaceFileContents, and a failed write becomes a notice, while a successful one is remembered
 * for its file kind.
 */
#include "commands/proof_export_commands.h"

#include <string>

#include "commands/display_glyphs.h"
#include "commands/file_questions.h"
#include "commands/tessaro_state.h"
#include "files/file_texts.h"
#include "files/proof_export.h"
#include "files/text_file.h"
#include "proof/proof_kind.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The kind heading 1031 names, Windows-1252 and without its colon; empty while it shows the
// combined caption, for then line 0 has named no kind.
std::string documentHeading(const ControlModel& window) {
    // A heading equal to one of the four kind names followed by a colon, the form showProofKind
    // writes, yields that name.
    for (ProofKind kind : {ProofKind::Beweis, ProofKind::Beweisschema, ProofKind::Ableitung,
                           ProofKind::Ableitungsschema}) {
        const std::string name(proofKindName(kind));
        if (window.text(ids::Heading) == windows1252ToUtf16(name + ":")) return name;
    }
    // Any other heading text, such as the empty one showNoProofKind sets, gives an empty document
    // heading.
    return {};
}

std::string htmlDocument(const TessaroState& state) {
    // Printing and PDF export share this HTML, drawn with the glyphs the window currently shows.
    return proofHtmlDocument(state.sheet, documentHeading(state.window), shownGlyphs(state.window));
}

}  // namespace

void copyProof(TessaroState& state) {
    // Only the request is stored; the UTF-8 text is converted to UTF-16 for the front end's
    // clipboard.
    state.requests.clipboardText = utf8ToUtf16(proofText(state.sheet, shownGlyphs(state.window)));
}

void exportLatex(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath(fileQuestion(state, FileKind::Latex));
    if (!path) return;
    // Unlike the text and HTML forms, the LaTeX document takes no glyph setting from the window.
    const std::string latex = proofLatexDocument(state.sheet, documentHeading(state.window));
    const std::string problem = replaceFileContents(*path, latex);
    if (!problem.empty()) {
        state.notices.push_back(file_texts::proofExportNotice("LaTeX", *path, problem));
        return;
    }
    // Only a successful write is remembered.
    rememberFile(state, FileKind::Latex, *path);
}

void printProof(TessaroState& state) {
    // The empty second member marks a print request; exportPdf's request carries the target path
    // there instead.
    state.requests.print = PrintRequest{htmlDocument(state), {}};
}

void exportPdf(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath(fileQuestion(state, FileKind::Pdf));
    if (!path) return;
    // Nothing is written yet; the PDF comes back through savePdfFile.
    state.requests.print = PrintRequest{htmlDocument(state), *path};
}

void savePdfFile(TessaroState& state, const std::filesystem::path& path, std::string_view pdf) {
    const std::string problem = replaceFileContents(path, pdf);
    if (!problem.empty()) {
        state.notices.push_back(file_texts::proofExportNotice("PDF", path, problem));
        return;
    }
    rememberFile(state, FileKind::Pdf, path);
}

void refreshExportButtons(TessaroState& state) {
    const bool lineZero = state.sheet.lineCount >= 1;
    for (int id :
         {ids::CopyProofButton, ids::LatexExportButton, ids::PrintButton, ids::PdfExportButton})
        state.window.enable(id, lineZero);
}

}  // namespace tessaro
