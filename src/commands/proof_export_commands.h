// "Beweis kopieren", "Als LaTeX exportieren", "Drucken..." and "Als PDF speichern": the proof
// on the sheet handed on to other programs. None of them changes the work, so none is an undo
// step and none leaves anything unsaved.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessaro {

struct TessaroState;

void copyProof(TessaroState& state);    // the proof as text, for the clipboard
void exportLatex(TessaroState& state);  // asks for a path, writes a LaTeX document there
void printProof(TessaroState& state);   // the proof as a document, for the print dialog
void exportPdf(TessaroState& state);    // asks for a path, for the document as PDF

// The front end made the PDF a request asked for; it goes into the file like every file the
// program writes, and a failure becomes a notice.
void savePdfFile(TessaroState& state, const std::filesystem::path& path, std::string_view pdf);

// The four buttons are enabled exactly while the sheet holds line 0: before, there is nothing
// to hand on.
void refreshExportButtons(TessaroState& state);

}  // namespace tessaro
