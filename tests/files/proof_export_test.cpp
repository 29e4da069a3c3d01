/*
 * Checks the three export forms of a proof sheet: the column-aligned text of proofText, the LaTeX
 * article of proofLatexDocument and the UTF-8 page of proofHtmlDocument. Sheets are built with
 * sheetOf, and single LaTeX rows are pulled out of a whole document by the line number that starts
 * them, so each case compares one row and not the full output. Escaping is checked for every
 * column and the heading, once as text and once inside a formula. The compiled_latex fixture
 * writes the LaTeX into a temporary folder and runs pdflatex on it, and it skips when pdflatex is
 * not installed.
 */
#include "files/proof_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sheet_builder.h"
#include "temp_folder.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

using fixtures::sheetOf;

// (AsA) as tessaro-check and the window leave it: line 1's section closed by line 2.
ProofSheet proofOfAsA() {
    ProofSheet sheet = sheetOf(
        {{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "(AsA)", "SE", {1, 1, NoLine}}});
    sheet.lines[1].available = false;
    return sheet;
}

// The line of the document that holds row `row`, as the document starts it.
std::string lineStartingWith(const std::string& document, const std::string& start) {
    // Putting the newline in front of `start` anchors the match to the start of a line, so "0 & "
    // cannot match inside "10 & ".
    const std::size_t at = document.find("\n" + start);
    // A missing line returns a readable marker instead of failing, so EXPECT_EQ shows which start
    // was searched for.
    if (at == std::string::npos) return "(no line starting with " + start + ")";
    // Example: in "a\n0 & x\nb" with start "0 & ", at is 1 and the next newline is at 7, so
    // substr(2, 5) gives "0 & x"; with no later newline, find gives npos and the substring runs to
    // the end.
    return document.substr(at + 1, document.find('\n', at + 1) - at - 1);
}

// A sheet of one line with the given performator and formula, as LaTeX's table row; no
// assumption, so that no bar stands before the formula.
std::string latexRow(const std::string& performator, const std::string& formula) {
    const ProofSheet sheet = sheetOf({{performator, formula, "Anz"}});
    // With an empty heading there is no \section line, and the header row starts with \textbf, so
    // "0 & " picks out the only proof row.
    return lineStartingWith(proofLatexDocument(sheet, ""), "0 & ");
}

// ---- Text ----

TEST(proof_text, columns_line_up_as_tessaro_check_prints_them) {
    // The columns of tessaro-check's report of this proof, without status and messages.
    EXPECT_EQ(proofText(proofOfAsA()),
              "0.    Es-gilt  (A→A)  | Beh\n"
              "1.    Sei      A      | AR\n"
              "2. |  Also     (A→A)  | SE 1 1\n");
}

// Widths count shown characters, not UTF-8 bytes: the formula column is six wide for "¬(A۸B)", so
// "¬A" gets four extra blanks before the two that separate the columns.
TEST(proof_text, umlauts_and_glyphs_take_one_column_each) {
    const ProofSheet sheet =
        sheetOf({{"Wäre"_w1252, "n(AkB)", "AR"}, {"Also", "nA", "W", {0, NoLine, NoLine}}});
    EXPECT_EQ(proofText(sheet),
              "0. |  Wäre  ¬(A۸B)  | AR\n"
              "1. |  Also  ¬A      | W 0\n");
}

// No lines give an empty string, with no header and no trailing newline.
TEST(proof_text, empty_sheet_gives_no_text) { EXPECT_EQ(proofText(sheetOf({})), ""); }

// ---- LaTeX ----

TEST(proof_latex_document, is_an_article_with_the_heading_and_a_row_per_line) {
    const std::string latex = proofLatexDocument(proofOfAsA(), "Beweisschema");
    // rfind starting at position 0 can only match at the very start, so this asserts that the
    // document opens with the comment line.
    EXPECT_EQ(latex.rfind("% Made by Tessaro.", 0), 0u) << latex;
    EXPECT_NE(latex.find("\n\\documentclass[a4paper,11pt]{article}\n"), std::string::npos);
    EXPECT_NE(latex.find("\n\\begin{document}\n\\section*{Beweisschema}\n"), std::string::npos);
    EXPECT_NE(latex.find("\\textbf{Zeile} & \\textbf{Performator} & \\textbf{Formel} & "
                         "\\textbf{Regel} & \\textbf{Anwendungszeilen} \\\\\n\\hline\n\\endhead\n"
                         "0 & Es{-}gilt & $(A\\rightarrow A)$ & Beh &  \\\\\n"
                         "1 & Sei & \\Annahme$A$ & AR &  \\\\\n"
                         "2 & Also & $(A\\rightarrow A)$ & SE & 1 \\\\\n"
                         "\\end{longtable}\n"),
              std::string::npos)
        << latex;
    // "\end{document}" and its newline are 15 characters, so the document must end exactly there.
    EXPECT_EQ(latex.substr(latex.size() - 15), "\\end{document}\n");
    // An empty heading leaves out the \section* line altogether.
    EXPECT_EQ(proofLatexDocument(proofOfAsA(), "").find("\\section"), std::string::npos);
}

TEST(proof_latex_document, formulas_use_the_symbols_of_logic) {
    struct Case {
        const char* formula;
        const char* latex;
    };
    // The letters s, b, k, a and n stand for the connectives and Q and q for the quantifiers. A
    // bound variable is followed by the thin space \, before the formula it binds.
    const Case cases[] = {
        {"(AsB)", "$(A\\rightarrow B)$"},
        {"(AbB)", "$(A\\leftrightarrow B)$"},
        {"(AkB)", "$(A\\wedge B)$"},
        {"(AaB)", "$(A\\vee B)$"},
        {"nnA", "$\\neg \\neg A$"},
        {"QxF(x)", "$\\forall x\\,F(x)$"},
        {"qvQy(v=y)", "$\\exists v\\,\\forall y\\,(v=y)$"},  // v is a variable here
        {"(xRy)", "$(xRy)$"},
        {"(f(x)~(x*y))", "$(f(x)\\sim (x\\ast y))$"},
        {"E(1,y,S)", "$E(1,y,S)$"},
        {"Q", "$\\forall $"},  // a quantifier at the end binds nothing
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels any failure with the formula under test.
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(latexRow("Sei", c.formula),
                  std::string("0 & Sei & ") + c.latex + " & Anz &  \\\\");
    }
}

// Each text is tried in both places. As the performator it is in text mode, where specials become
// escaped commands. As the formula it is in math mode, where they are wrapped in \mbox so that
// they print as text there too.
TEST(proof_latex_document, every_special_character_is_escaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string performator;  // as the text column shows it
        std::string formula;      // as math mode shows it
    };
    // clang-format off
    const Case cases[] = {
        {"specials",        "#$%&_{}",    "\\#\\$\\%\\&\\_\\{\\}",
                                          "$\\mbox{\\#}\\mbox{\\$}\\mbox{\\%}\\mbox{\\&}\\mbox{\\_}\\mbox{\\{}\\mbox{\\}}$"},
        {"accents",         "~^",         "\\textasciitilde{}\\textasciicircum{}",
                                          "$\\sim \\mbox{\\textasciicircum{}}$"},
        {"a command",       "\\def{x}",   "\\textbackslash{}def\\{x\\}",
                                          "$\\mbox{\\textbackslash{}}def\\mbox{\\{}x\\mbox{\\}}$"},
        {"ligatures",       "--,,``<<",   "{-}{-}{,}{,}\\textasciigrave{}\\textasciigrave{}\\textless{}\\textless{}",
                                          "$--,,\\mbox{\\textasciigrave{}}\\mbox{\\textasciigrave{}}<<$"},
        {"quotes",          "\"'|",       "\\textquotedbl{}\\textquotesingle{}\\textbar{}",
                                          "$\\mbox{\\textquotedbl{}}\\mbox{\\textquotesingle{}}|$"},
        {"umlauts",         "Wäre"_w1252, "Wäre",   "$W\\mbox{ä}re$"},
        {"euro and times",  "\x80\xD7",   "\\texteuro{}\\texttimes{}",
                                          "$\\mbox{\\texteuro{}}\\mbox{\\texttimes{}}$"},
        {"unassigned byte", "\x81",       "?",       "$\\mbox{?}$"},
        {"control bytes",   "\x01\x7F",   "??",      "$\\mbox{?}\\mbox{?}$"},
        {"blank",           "A B",        "A B",     "$A\\mbox{ }B$"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The formula A and the rule Anz stay fixed, so only the performator cell varies. The
        // braces in {-}{-} and {,}{,} keep TeX from joining the pairs into a dash or quote
        // ligature.
        EXPECT_EQ(latexRow(c.text, "A"), "0 & " + c.performator + " & $A$ & Anz &  \\\\");
        // In math mode, ~ becomes the \sim connective, dashes, commas and < stay math symbols, and
        // a blank becomes \mbox{ } because math mode drops plain spaces.
        EXPECT_EQ(latexRow("Sei", c.text), "0 & Sei & " + c.formula + " & Anz &  \\\\");
    }
    // The heading goes through the same text escaping, so "50% & {mehr}" becomes \section*{50\% \&
    // \{mehr\}}.
    EXPECT_NE(
        proofLatexDocument(proofOfAsA(), "50% & {mehr}").find("\\section*{50\\% \\& \\{mehr\\}}"),
        std::string::npos);
}

TEST(proof_latex_document, bars_stand_for_open_assumptions_and_sections_show_as_ranges) {
    // ((AsB)s((BsC)s(AsC))) as the assistant proves it: three nested assumptions.
    const ProofSheet sheet = sheetOf({{"Es-gilt", "((AsB)s((BsC)s(AsC)))", "Beh"},
                                      {"Sei", "(AsB)", "AR"},
                                      {"Sei", "(BsC)", "AR"},
                                      {"Sei", "A", "AR"},
                                      {"Also", "B", "SB", {1, 3, NoLine}},
                                      {"Also", "C", "SB", {2, 4, NoLine}},
                                      {"Also", "(AsC)", "SE", {3, 5, NoLine}},
                                      {"Also", "((BsC)s(AsC))", "SE", {2, 6, NoLine}},
                                      {"Da", "(AsA)", "Anz"},
                                      {"Also", "((AsB)s((BsC)s(AsC)))", "SE", {1, 7, NoLine}}});
    const std::string latex = proofLatexDocument(sheet, "Beweisschema");
    struct Case {
        const char* start;
        const char* line;
    };
    // The SB row citing 2 and 4 lists both with a comma, while the SE row citing section 3 to 5
    // prints the range 3\textendash{}5.
    const Case cases[] = {
        {"3 & ", "3 & Sei & \\Annahme\\Annahme\\Annahme$A$ & AR &  \\\\"},
        {"5 & ", "5 & Also & \\Annahme\\Annahme\\Annahme$C$ & SB & 2, 4 \\\\"},
        {"6 & ", "6 & Also & \\Annahme\\Annahme$(A\\rightarrow C)$ & SE & 3\\textendash{}5 \\\\"},
        {"8 & ", "8 & Da & \\Annahme$(A\\rightarrow A)$ & Anz &  \\\\"},
        {"9 & ",
         "9 & Also & $((A\\rightarrow B)\\rightarrow ((B\\rightarrow C)\\rightarrow (A\\rightarrow "
         "C)))$ & SE & 1\\textendash{}7 \\\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(lineStartingWith(latex, c.start), c.line);
    }
}

// ---- LaTeX, compiled ----

class compiled_latex : public ::testing::Test {
  protected:
    void SetUp() override {
        // command -v exits nonzero when pdflatex is not on the PATH, and the test is then skipped,
        // not failed.
        if (std::system("command -v pdflatex > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "pdflatex fehlt: TeX Live ist nicht installiert";
    }

    // pdflatex's log when the document compiles to a PDF, or why not.
    std::string compile(const std::string& latex) {
        // beweis.tex, beweis.log and beweis.pdf are all read and written inside folder_.
        const std::filesystem::path dir = folder_.path();
        // Binary mode writes the bytes without line-end translation. The temporary stream is
        // closed at the end of the statement, so the file is complete before pdflatex runs.
        std::ofstream(dir / "beweis.tex", std::ios::binary) << latex;
        // With nonstopmode and halt-on-error, pdflatex stops at the first error instead of
        // prompting, and stdin from /dev/null keeps it from waiting for input.
        const std::string command = "cd '" + dir.string() +
                                    "' && pdflatex -interaction=nonstopmode -halt-on-error "
                                    "beweis.tex > /dev/null 2>&1 < /dev/null";
        const int status = std::system(command.c_str());
        std::ifstream log(dir / "beweis.log", std::ios::binary);
        // Reads the whole log; if no log was written, text is empty.
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        // Either a nonzero exit status or a missing PDF counts as failure.
        if (status != 0 || !std::filesystem::exists(dir / "beweis.pdf"))
            ADD_FAILURE() << "pdflatex failed:\n"
                          << text.substr(text.size() - std::min<std::size_t>(text.size(), 3000));
        return text;
    }

  private:
    fixtures::TempFolder folder_;
};

TEST_F(compiled_latex, proof_compiles_to_a_pdf) {
    const std::string log = compile(proofLatexDocument(proofOfAsA(), "Beweisschema"));
    // pdflatex records a glyph that its font lacks as "Missing character" in the log without
    // failing the run, so the log is checked on its own.
    EXPECT_EQ(log.find("Missing character"), std::string::npos);
}

TEST_F(compiled_latex, every_byte_in_every_column_compiles_and_shows) {
    std::string everyByte;
    // Every byte value from 1 to 255, 255 in all; starting at 1 keeps the zero byte out of the
    // string.
    for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    ProofSheet sheet = sheetOf({{everyByte, everyByte, everyByte}, {"Sei", "A", everyByte}});
    const std::string log = compile(proofLatexDocument(sheet, everyByte));
    EXPECT_EQ(log.find("Missing character"), std::string::npos) << log;
}

// ---- HTML ----

TEST(proof_html_document, is_a_utf8_page_with_the_heading_and_a_row_per_line) {
    const std::string html = proofHtmlDocument(proofOfAsA(), "Beweisschema");
    // rfind at position 0 asserts that the page opens with this head, with the charset declared
    // before the title.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                         "<title>Beweisschema</title>\n",
                         0),
              0u)
        << html;
    EXPECT_NE(html.find("font-family: 'DejaVu Sans'"), std::string::npos);
    EXPECT_NE(
        html.find(
            "<body>\n<h1>Beweisschema</h1>\n<table cellspacing=\"0\">\n"
            "<thead><tr><th>Zeile</th><th>Performator</th><th>Formel</th>"
            "<th>Regel</th><th>Anwendungszeilen</th></tr></thead>\n<tbody>\n"
            "<tr><td class=\"line\">0</td><td>Es-gilt</td><td "
            "class=\"formula\">(A→A)</td><td>Beh</td>"
            "<td></td></tr>\n"
            "<tr><td class=\"line\">1</td><td>Sei</td><td class=\"formula\">│ A</td><td>AR</td>"
            "<td></td></tr>\n"
            "<tr><td class=\"line\">2</td><td>Also</td><td class=\"formula\">(A→A)</td><td>SE</td>"
            "<td>1</td></tr>\n</tbody>\n</table>\n</body>\n</html>\n"),
        std::string::npos)
        << html;
    // Without a heading the title falls back to "Tessaro" and no h1 is written.
    const std::string untitled = proofHtmlDocument(proofOfAsA(), "");
    EXPECT_NE(untitled.find("<title>Tessaro</title>"), std::string::npos);
    EXPECT_EQ(untitled.find("<h1>"), std::string::npos);
}

TEST(proof_html_document, markup_characters_and_control_bytes_are_escaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string html;
        std::string formula;  // the display form maps bytes 0x80 to 0x9F to controls
    };
    // The title, the h1 and the performator and rule cells all expect the html column; only the
    // formula cell has its own expectation, and in the last case its two bytes both come out as
    // "?".
    const Case cases[] = {
        {"markup", "<i>&lt;</i>", "&lt;i&gt;&amp;lt;&lt;/i&gt;", "&lt;i&gt;&amp;lt;&lt;/i&gt;"},
        {"quotes", "\"'", "&quot;&#39;", "&quot;&#39;"},
        {"umlaut", "Wäre"_w1252, "Wäre", "Wäre"},
        {"control bytes", "A\x01\x7F", "A??", "A??"},
        {"unassigned byte and euro", "\x81\x80", "?€", "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text fills every column and the heading, so one sheet checks every place at
        // once.
        const ProofSheet sheet = sheetOf({{c.text, c.text, c.text}});
        const std::string html = proofHtmlDocument(sheet, c.text);
        EXPECT_NE(html.find("<title>" + c.html + "</title>"), std::string::npos) << html;
        EXPECT_NE(html.find("<h1>" + c.html + "</h1>"), std::string::npos) << html;
        EXPECT_NE(html.find("<td>" + c.html + "</td><td class=\"formula\">" + c.formula +
                            "</td><td>" + c.html + "</td>"),
                  std::string::npos)
            << html;
    }
}

TEST(proof_html_document, formulas_show_in_the_glyphs_asked_for) {
    const ProofSheet sheet = sheetOf({{"Sei", "QxnF(x)", "AR"}});
    // The default glyphs show the quantifier Q as Λ and GlyphSet::Textbook shows it as ⋀, while ¬
    // and the assumption bar are the same in both.
    EXPECT_NE(proofHtmlDocument(sheet, "").find("<td class=\"formula\">│ Λx¬F(x)</td>"),
              std::string::npos);
    EXPECT_NE(proofHtmlDocument(sheet, "", GlyphSet::Textbook)
                  .find("<td class=\"formula\">│ ⋀x¬F(x)</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace tessaro
