// The entered lines of a proof as documents for other programs: text for the clipboard and the
// terminal, a LaTeX document, and an HTML document for printing and PDF. All three are UTF-8
// and are made from the sheet alone; nothing is checked again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/proof_sheet.h"

namespace tessaro {

// ---- Text ----

// A row in the three proof columns of the window, UTF-8: "2. |  Also", "(A→A)", "| SE 1 1 ".
struct ProofRowColumns {
    std::string number, formula, rule;
};

ProofRowColumns proofRowColumns(const ProofSheet& sheet, int i,
                                GlyphSet glyphs = GlyphSet::Classic);

// Per row the three columns side by side: the number and formula columns padded to their widest
// cell and two blanks, the rule column to its widest cell, so that a text put behind each row
// lines up as well. Widths are counted in characters, so that glyphs and umlauts line up.
std::vector<std::string> alignedProofRows(std::span<const ProofRowColumns> rows);

// The entered lines aligned, each ending in "\n" without blanks before it: what "Beweis
// kopieren" copies and tessaro-check --text prints.
std::string proofText(const ProofSheet& sheet, GlyphSet glyphs = GlyphSet::Classic);

// ---- Documents ----
// heading: the kind of text line 0 opens, as the window names it ("Beweis"), Windows-1252;
// empty: the document has no heading. A table of the entered lines: number, performator,
// formula, rule and cited lines, the formulas of open assumptions behind one bar per assumption.

// A complete LaTeX document for pdflatex: an article that needs no package beyond TeX Live's
// LaTeX base. Every text is escaped, so that no byte of a performator or formula can break the
// document or add a command; a byte no font shows stands as "?".
std::string proofLatexDocument(const ProofSheet& sheet, std::string_view heading);

// Several proofs in one such document, under a title (Windows-1252): each under its heading
// (Windows-1252), as a table or, where there is no proof, as the note that says why.
struct LatexProof {
    std::string heading;
    ProofSheet sheet;
    std::string note;  // Windows-1252; when not empty it stands instead of the table
};
std::string proofsLatexDocument(std::string_view title, std::span<const LatexProof> proofs);

// A self-contained HTML document with the display glyphs, for printing and for PDF.
std::string proofHtmlDocument(const ProofSheet& sheet, std::string_view heading,
                              GlyphSet glyphs = GlyphSet::Classic);

}  // namespace tessaro
