/*
 * Turns an entered proof sheet into three kinds of document: plain text with aligned columns,
 * LaTeX (one proof, or several under one title) and an HTML page. Each reads the lines of
 * sheet.lines below sheet.lineCount. The line number and rule columns come from numberColumnText
 * and ruleColumnText, and the formula from toDisplayText or latexFormula. LaTeX and HTML also put
 * one bar per open assumption before the formula, taken from openAssumptions, and a column of
 * cited lines from citedLines. Windows-1252 texts are escaped byte by byte for LaTeX; for HTML
 * they are first converted to UTF-8 and then escaped.
 */
#include "files/proof_export.h"

#include <algorithm>
#include <array>

#include "files/file_texts.h"
#include "rules/rule_table.h"
#include "sheet/availability.h"
#include "sheet/scope_bars.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

// ---- Text ----

// Characters, not bytes, so that glyphs and umlauts line up.
std::size_t width(const std::string& utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). So "ä1", which is three
    // bytes (C3 A4 31), has a width of 2.
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string padded(const std::string& text, std::size_t columns) {
    // std::min keeps the subtraction from wrapping around when the text is already wider than the
    // column. In that case no blank is added and nothing is cut: text of width 5 padded to 3
    // columns stays 5 wide.
    return text + std::string(columns - std::min(columns, width(text)), ' ');
}

// ---- What the documents show of a line ----

// How many assumptions are open at each entered line, as the window's bars show them: the
// closing line of a section stands outside it, as in a textbook derivation.
std::vector<int> openAssumptions(const ProofSheet& sheet) {
    // The result holds one depth per line and is read as depths[i] for each i below lineCount, so
    // its entries line up with sheet.lines.
    return assumptionDepths(sheet, ruleClosesSection);
}

// The cited lines, "1, 3"; a section its first and last line joined by the dash, "1–3", or one
// number when it is a single line.
std::string citedLines(const ProofLine& line, const std::string& dash) {
    const Rule* rule = findRule(line.rule);
    // A range is written only when the rule cites a premise section and both of the first two
    // slots are filled. Otherwise every filled slot is listed on its own, separated by ", ".
    const bool section = rule != nullptr && rule->premiseSection &&
                         line.applicationLines[0] != NoLine && line.applicationLines[1] != NoLine;
    std::string text;
    for (int slot = 0; slot < static_cast<int>(line.applicationLines.size()); ++slot) {
        const int cited = line.applicationLines[slot];
        if (cited == NoLine) continue;
        // Slot 1 of a section is its last line and is joined to slot 0 with the dash, unless both
        // are the same line. With the slots {1, 3, 5} the text is "1–3, 5"; with {2, 2, NoLine} it
        // is "2".
        if (section && slot == 1) {
            if (cited != line.applicationLines[0]) text += dash + numberText(cited);
            continue;
        }
        text += (text.empty() ? "" : ", ") + numberText(cited);
    }
    return text;
}

// ---- LaTeX ----

// Bytes 0x80 to 0xBF of Windows-1252 as LaTeX commands of the T1 and TS1 encodings. Spelt
// out rather than left to the input encoding, which knows only some of them and stops the
// run at the others. Empty: a byte no font shows, the five unassigned ones.
constexpr std::array<const char*, 64> LatexHighBytes = {"\\texteuro{}",
                                                        "",
                                                        "\\quotesinglbase{}",
                                                        "\\textflorin{}",
                                                        "\\quotedblbase{}",
                                                        "\\dots{}",
                                                        "\\textdagger{}",
                                                        "\\textdaggerdbl{}",
                                                        "\\textasciicircum{}",
                                                        "\\textperthousand{}",
                                                        "\\v{S}",
                                                        "\\guilsinglleft{}",
                                                        "\\OE{}",
                                                        "",
                                                        "\\v{Z}",
                                                        "",
                                                        "",
                                                        "\\textquoteleft{}",
                                                        "\\textquoteright{}",
                                                        "\\textquotedblleft{}",
                                                        "\\textquotedblright{}",
                                                        "\\textbullet{}",
                                                        "\\textendash{}",
                                                        "\\textemdash{}",
                                                        "\\textasciitilde{}",
                                                        "\\texttrademark{}",
                                                        "\\v{s}",
                                                        "\\guilsinglright{}",
                                                        "\\oe{}",
                                                        "",
                                                        "\\v{z}",
                                                        "\\\"Y",
                                                        "~",
                                                        "\\textexclamdown{}",
                                                        "\\textcent{}",
                                                        "\\textsterling{}",
                                                        "\\textcurrency{}",
                                                        "\\textyen{}",
                                                        "\\textbrokenbar{}",
                                                        "\\S{}",
                                                        "\\textasciidieresis{}",
                                                        "\\textcopyright{}",
                                                        "\\textordfeminine{}",
                                                        "\\guillemotleft{}",
                                                        "\\textlnot{}",
                                                        "\\-",
                                                        "\\textregistered{}",
                                                        "\\textasciimacron{}",
                                                        "\\textdegree{}",
                                                        "\\textpm{}",
                                                        "\\texttwosuperior{}",
                                                        "\\textthreesuperior{}",
                                                        "\\textasciiacute{}",
                                                        "\\textmu{}",
                                                        "\\textparagraph{}",
                                                        "\\textperiodcentered{}",
                                                        "\\c{}",
                                                        "\\textonesuperior{}",
                                                        "\\textordmasculine{}",
                                                        "\\guillemotright{}",
                                                        "\\textonequarter{}",
                                                        "\\textonehalf{}",
                                                        "\\textthreequarters{}",
                                                        "\\textquestiondown{}"};

// One Windows-1252 byte as LaTeX text. Letters with accents (0xC0 to 0xFF) stay characters,
// UTF-8 in the file, which the T1 encoding sets for every one of them but the two signs of
// arithmetic among them. A byte nothing can show becomes "?", as in every conversion.
std::string latexCharacter(unsigned char byte) {
    // The characters LaTeX treats as special become escapes or text commands. These cases are
    // checked before the range tests below, so they never reach the table or the UTF-8 branch.
    switch (byte) {
        case '#': return "\\#";
        case '$': return "\\$";
        case '%': return "\\%";
        case '&': return "\\&";
        case '_': return "\\_";
        case '{': return "\\{";
        case '}': return "\\}";
        case '~': return "\\textasciitilde{}";
        case '^': return "\\textasciicircum{}";
        case '\\': return "\\textbackslash{}";
        case '<': return "\\textless{}";
        case '>': return "\\textgreater{}";
        case '|': return "\\textbar{}";
        case '"': return "\\textquotedbl{}";
        case '\'': return "\\textquotesingle{}";
        case '`': return "\\textasciigrave{}";
        // Pairs of these are ligatures in T1 (dashes, quotation marks, guillemets).
        case '-': return "{-}";
        case ',': return "{,}";
        // Without these two cases, 0xD7 and 0xF7 would fall into the 0xC0 to 0xFF branch and be
        // written as UTF-8 characters.
        case 0xD7: return "\\texttimes{}";
        case 0xF7: return "\\textdiv{}";
    }
    // Control bytes and DEL have nothing to show, so they become "?".
    if (byte < 0x20 || byte == 0x7F) return "?";
    if (byte < 0x80) return std::string(1, static_cast<char>(byte));
    // Bytes 0x80 to 0xBF index the table by their offset from 0x80, so byte 0x81 reads entry 1. An
    // empty entry gives "?".
    if (byte < 0xC0) {
        const std::string command = LatexHighBytes[byte - 0x80];
        return command.empty() ? "?" : command;
    }
    // 0xC0 to 0xFF become a two-byte UTF-8 sequence, which the preamble's inputenc utf8 reads back
    // as the letter.
    return windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
}

// Escapes each byte on its own, so the input must be Windows-1252 and not UTF-8.
std::string latexText(std::string_view windows1252) {
    std::string text;
    for (char c : windows1252) text += latexCharacter(static_cast<unsigned char>(c));
    return text;
}

// A formula in math mode: the signs of the notation as the logic's symbols, the other signs of
// the notation as they stand, and any other byte as text in a box, escaped.
std::string latexFormula(const FormulaText& formula) {
    // In this notation the letters s, b, k, a and n are connectives, so they are mapped before the
    // test for plain letters. Any other letter passes through unchanged.
    std::string math;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        switch (c) {
            case 's': math += "\\rightarrow "; continue;
            case 'b': math += "\\leftrightarrow "; continue;
            case 'k': math += "\\wedge "; continue;
            case 'a': math += "\\vee "; continue;
            case 'n': math += "\\neg "; continue;
            case 'Q':
            case 'q': {
                // The next character is taken as the bound variable only when it is a variable
                // letter; ++i then skips it. If x is a variable letter, "QxF(x)" becomes "$\forall
                // x\,F(x)$".
                math += c == 'Q' ? "\\forall " : "\\exists ";
                // The bound variable, then a thin space before the scope.
                if (i + 1 < formula.size() && isVariableLetter(formula[i + 1]))
                    math += std::string(1, formula[++i]) + "\\,";
                continue;
            }
            case '*': math += "\\ast "; continue;
            case '~': math += "\\sim "; continue;
        }
        // Letters, digits and the listed signs can stand in math mode as they are. Every other
        // byte goes through latexCharacter inside \mbox, because its text-mode commands need text
        // mode.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("()[],+-/=<>!.:;|?@").find(c) != std::string_view::npos;
        math += plain ? std::string(1, c)
                      : "\\mbox{" + latexCharacter(static_cast<unsigned char>(c)) + "}";
    }
    // The whole formula becomes one inline math group, so a formula that is too long for its cell
    // cannot break across lines inside it.
    return "$" + math + "$";
}

// T1 fontenc and utf8 inputenc match what latexCharacter writes, and \Annahme is the bar that
// latexProofTable repeats. The preamble ends after \begin{document}, so every caller appends the
// body and \end{document}.
const char* const LatexPreamble =
    "% Made by Tessaro. longtable finds its column widths from the second run of pdflatex on.\n"
    "\\documentclass[a4paper,11pt]{article}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{textcomp}\n"
    "% Outline fonts where Latin Modern is installed; otherwise TeX makes the T1 fonts itself.\n"
    "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
    "\\usepackage[margin=2cm]{geometry}\n"
    "\\usepackage{longtable}\n"
    "\n"
    "% One bar for each assumption still open at a line.\n"
    "\\newcommand*{\\Annahme}{\\vrule\\hspace{0.6em}}\n"
    "\n"
    "\\begin{document}\n";

// ---- HTML ----

// Escaped for text and attribute values alike; a control character, which no HTML may hold,
// becomes "?", as in every conversion.
std::string htmlText(std::string_view utf8) {
    // The input is UTF-8. Bytes above 0x7F are copied unchanged, except for the C1 controls
    // handled below.
    std::string html;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        switch (byte) {
            case '&': html += "&amp;"; continue;
            case '<': html += "&lt;"; continue;
            case '>': html += "&gt;"; continue;
            case '"': html += "&quot;"; continue;
            case '\'': html += "&#39;"; continue;
        }
        // The bytes C2 80 to C2 9F are the UTF-8 form of U+0080 to U+009F. The pair becomes a
        // single "?", and ++i skips its second byte.
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            html += '?';
            if (c1) ++i;
            continue;
        }
        html += utf8[i];
    }
    return html;
}

// Headings, performators, rules and captions are Windows-1252 and are converted to UTF-8 first, to
// match the page's meta charset.
std::string htmlFromWindows1252(std::string_view text) { return htmlText(windows1252ToUtf8(text)); }

// Only a formula wraps, and only where the page is too narrow for it: a narrow column would
// otherwise break performators and rules in the middle.
const char* const HtmlStyle =
    "body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; }\n"
    "h1 { font-size: 15pt; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { padding: 2px 12px 2px 0; text-align: left; vertical-align: top; "
    "white-space: nowrap; }\n"
    "td.formula { white-space: normal; }\n"
    "th { border-bottom: 1px solid black; }\n"
    "td.line { text-align: right; }\n";

}  // namespace

// i must be the index of an entered line. All three columns are returned as UTF-8, so that width
// counts characters the same way in each.
ProofRowColumns proofRowColumns(const ProofSheet& sheet, int i, GlyphSet glyphs) {
    return {windows1252ToUtf8(numberColumnText(sheet, i)),
            utf16ToUtf8(toDisplayText(sheet.lines[i].formula, glyphs)),
            windows1252ToUtf8(ruleColumnText(sheet, i))};
}

// Makes two passes: the first finds the widest entry of each column, the second pads every row to
// those widths. The number and formula columns get two extra blanks as a gap. With the numbers "0"
// and "10", numberWidth is 2 and "0" is padded to 4 columns.
std::vector<std::string> alignedProofRows(std::span<const ProofRowColumns> rows) {
    std::size_t numberWidth = 0, formulaWidth = 0, ruleWidth = 0;
    for (const ProofRowColumns& row : rows) {
        numberWidth = std::max(numberWidth, width(row.number));
        formulaWidth = std::max(formulaWidth, width(row.formula));
        ruleWidth = std::max(ruleWidth, width(row.rule));
    }
    std::vector<std::string> aligned;
    for (const ProofRowColumns& row : rows)
        aligned.push_back(padded(row.number, numberWidth + 2) +
                          padded(row.formula, formulaWidth + 2) + padded(row.rule, ruleWidth));
    return aligned;
}

// The plain text is alignedProofRows with trailing blanks removed, one row per line, each ending
// in LF.
std::string proofText(const ProofSheet& sheet, GlyphSet glyphs) {
    std::vector<ProofRowColumns> rows;
    for (int i = 0; i < sheet.lineCount; ++i) rows.push_back(proofRowColumns(sheet, i, glyphs));
    std::string text;
    for (std::string& row : alignedProofRows(rows)) {
        // If a row were all blanks, find_last_not_of would return npos, and npos + 1 wraps to 0,
        // which empties the row.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    return text;
}

namespace {

// The table of the entered lines, with one bar per open assumption before a formula.
std::string latexProofTable(const ProofSheet& sheet) {
    using namespace file_texts;
    // One right-aligned column for the line number and four left-aligned ones, in the same order
    // as the header captions.
    std::string latex = "\\begin{longtable}{rllll}\n";
    latex += "\\textbf{" + latexText(LineColumn) + "} & \\textbf{" + latexText(PerformatorColumn) +
             "} & \\textbf{" + latexText(FormulaColumn) + "} & \\textbf{" + latexText(RuleColumn) +
             "} & \\textbf{" + latexText(CitedLinesColumn) + "} \\\\\n";
    // \endhead makes longtable repeat the header row at the top of every page.
    latex += "\\hline\n\\endhead\n";
    const std::vector<int> depths = openAssumptions(sheet);
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        std::string bars;
        // The bars go into the formula cell, directly in front of the formula.
        for (int level = 0; level < depths[i]; ++level) bars += "\\Annahme";
        // The line number shown is the index i, counted from 0. The range dash is written as a
        // text command, since cells outside math mode are text.
        latex += numberText(i) + " & " + latexText(line.performator) + " & " + bars +
                 latexFormula(line.formula) + " & " + latexText(line.rule) + " & " +
                 citedLines(line, "\\textendash{}") + " \\\\\n";
    }
    return latex + "\\end{longtable}\n";
}

}  // namespace

std::string proofLatexDocument(const ProofSheet& sheet, std::string_view heading) {
    std::string latex = LatexPreamble;
    // With an empty heading no section is written, and the table follows the preamble directly.
    if (!heading.empty()) latex += "\\section*{" + latexText(heading) + "}\n\n";
    return latex + latexProofTable(sheet) + "\n\\end{document}\n";
}

std::string proofsLatexDocument(std::string_view title, std::span<const LatexProof> proofs) {
    std::string latex = LatexPreamble;
    // The title section is always written, even when the title is empty.
    latex += "\\section*{" + latexText(title) + "}\n\n";
    for (const LatexProof& proof : proofs) {
        latex += "\\subsection*{" + latexText(proof.heading) + "}\n\n";
        // A proof with a non-empty note shows the note as text instead of its table.
        latex += proof.note.empty() ? latexProofTable(proof.sheet) : latexText(proof.note) + "\n";
        latex += "\n";
    }
    return latex + "\\end{document}\n";
}

std::string proofHtmlDocument(const ProofSheet& sheet, std::string_view heading, GlyphSet glyphs) {
    using namespace file_texts;
    // An empty heading leaves the window title "Tessaro" but writes no h1.
    const std::string title = htmlFromWindows1252(heading.empty() ? "Tessaro" : heading);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
        "</title>\n<style>\n" + HtmlStyle + "</style>\n</head>\n<body>\n";
    if (!heading.empty()) html += "<h1>" + htmlFromWindows1252(heading) + "</h1>\n";
    html += "<table cellspacing=\"0\">\n<thead><tr>";
    // Uses the same captions as the LaTeX header, converted to UTF-8 and escaped.
    for (const std::string* caption :
         {&LineColumn, &PerformatorColumn, &FormulaColumn, &RuleColumn, &CitedLinesColumn})
        html += "<th>" + htmlFromWindows1252(*caption) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    const std::vector<int> depths = openAssumptions(sheet);
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        std::string bars;
        // The bar is already UTF-8 and is appended outside htmlText, so it is never escaped.
        for (int level = 0; level < depths[i]; ++level) bars += "\xE2\x94\x82 ";  // U+2502
        // The class "formula" lets only this cell wrap, under HtmlStyle; "line" right-aligns the
        // number. The cited lines need no escaping, because they hold only digits, ", " and the en
        // dash as UTF-8.
        html += "<tr><td class=\"line\">" + numberText(i) + "</td><td>" +
                htmlFromWindows1252(line.performator) + "</td><td class=\"formula\">" + bars +
                htmlText(utf16ToUtf8(toDisplayText(line.formula, glyphs))) + "</td><td>" +
                htmlFromWindows1252(line.rule) + "</td><td>" + citedLines(line, "\xE2\x80\x93") +
                "</td></tr>\n";  // U+2013
    }
    html += "</tbody>\n</table>\n</body>\n</html>\n";
    return html;
}

}  // namespace tessaro
