// Runs the built tessaro-check on derivation files written here and reads what it prints.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cli/program_run.h"
#include "text/windows1252_literal.h"

namespace {

using namespace tessaro;
using fixtures::Outcome;

// The same binary as the grading tests, here run on single derivation files.
const std::string Program = TESSARO_BINARY_DIR "/src/cli/tessaro-check";

// One value per line, CR LF, as the window writes them.
std::string derivation(std::initializer_list<std::string> values) {
    // Each value gets CR LF, including the last, so every file ends in a line break.
    std::string text;
    for (const std::string& value : values) text += value + "\r\n";
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text that ends in '\n' forms a line; anything after the last newline is dropped, so an
    // output without a final newline loses its last line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Appended after the problem line in every usage error below.
const char* const Usage =
    "Aufruf: tessaro-check [--json] [--streng LISTENDATEI] DATEI...\n"
    "        tessaro-check --latex|--text [--streng LISTENDATEI] DATEI\n"
    "        tessaro-check --blatt BLATT [--csv|--json] ABGABE...\n";

class tessaro_check : public fixtures::ProgramTest {
  protected:
    tessaro_check() : ProgramTest(Program) {}
};

// One proof line per source line:
// clang-format off

// (AsA): line 1 is discharged by line 2, which completes the proof.
const std::string ProofOfAsA = derivation({"3", "0", "Es-gilt", "(AsA)", "Beh", "100", "100", "100",
                                           "1", "Sei", "A", "AR", "100", "100", "100",
                                           "1", "Also", "(AsA)", "SE", "1", "1", "100"});

// "available" comes from the checker and not from the file: the file's flags are 0, 1, 1, but row
// 1 is reported unavailable.
const std::string ProofOfAsAJson =
    R"j({"file": "beweis.txt", "status": "complete", "kind": "Beweisschema", "lines": [)j"
    R"j({"row": 0, "performator": "Es-gilt", "formula": "(AsA)", "rule": "Beh", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": "viel Spaß"}, )j"
    R"j({"row": 1, "performator": "Sei", "formula": "A", "rule": "AR", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": ""}, )j"
    R"j({"row": 2, "performator": "Also", "formula": "(AsA)", "rule": "SE", "applicationLines": [1, 1, 100], "admitted": true, "available": true, "message": "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen werden"}], )j"
    R"j("error": null})j";

// A complete proof gives one JSON object followed by a newline, status 0 and nothing on stderr.
TEST_F(tessaro_check, complete_proof_gives_its_json_object_and_status_0) {
    file("beweis.txt", ProofOfAsA);
    const Outcome result = run({"--json", "beweis.txt"});
    EXPECT_EQ(result.out, ProofOfAsAJson + "\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

TEST_F(tessaro_check, promotion_shows_and_stored_availability_is_ignored) {
    // Line 4 is typed as W 2 and becomes SE 1 3; the file's availability marks are all wrong.
    file("ableitung.txt",
         derivation({"5", "1", "Es-gilt", "(Bs(AsB))", "Beh", "100", "100", "100",
                     "0", "Sei", "A", "AR", "100", "100", "100",
                     "0", "Da", "(AsB)", "Anz", "100", "100", "100",
                     "0", "Also", "B", "SB", "2", "1", "100",
                     "0", "Also", "(AsB)", "W", "2", "100", "100"}));
    // The last row is reported as SE 1 3 with a message about the W that was typed. The proof is
    // still "incomplete", since the (AsB) it reaches is not the statement (Bs(AsB)).
    const Outcome result = run({"--json", "ableitung.txt"});
    EXPECT_EQ(result.out,
              R"j({"file": "ableitung.txt", "status": "incomplete", "kind": "Beweisschema", "lines": [)j"
              R"j({"row": 0, "performator": "Es-gilt", "formula": "(Bs(AsB))", "rule": "Beh", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": "viel Spaß"}, )j"
              R"j({"row": 1, "performator": "Sei", "formula": "A", "rule": "AR", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": ""}, )j"
              R"j({"row": 2, "performator": "Da", "formula": "(AsB)", "rule": "Anz", "applicationLines": [100, 100, 100], "admitted": true, "available": true, "message": ""}, )j"
              R"j({"row": 3, "performator": "Also", "formula": "B", "rule": "SB", "applicationLines": [2, 1, 100], "admitted": true, "available": false, "message": ""}, )j"
              R"j({"row": 4, "performator": "Also", "formula": "(AsB)", "rule": "SE", "applicationLines": [1, 3, 100], "admitted": true, "available": true, "message": "W ist möglich. Es wurde jedoch SE ausgeführt"}], )j"
              R"j("error": null})j"
              "\n");
    // An incomplete proof exits 1.
    EXPECT_EQ(result.status, 1);
}

TEST_F(tessaro_check, first_refused_row_ends_the_file_as_entered) {
    // The second row cites row 5, which does not exist; the third row is valid on its own, but it
    // is never checked.
    file("falsch.txt", derivation({"3", "1", "Sei", "A", "AR", "100", "100", "100",
                                   "1", "Also", "(AkA)", "KE", "0", "5", "100",
                                   "1", "Also", "A", "W", "0", "100", "100"}));
    const Outcome result = run({"--json", "falsch.txt"});
    // Only rows up to and including the refused one appear; the refused row has admitted false,
    // and the status is "refused".
    EXPECT_EQ(result.out,
              R"j({"file": "falsch.txt", "status": "refused", "kind": "Ableitungsschema", "lines": [)j"
              R"j({"row": 0, "performator": "Sei", "formula": "A", "rule": "AR", "applicationLines": [100, 100, 100], "admitted": true, "available": true, "message": ""}, )j"
              R"j({"row": 1, "performator": "Also", "formula": "(AkA)", "rule": "KE", "applicationLines": [0, 5, 100], "admitted": false, "available": false, "message": " Die Anwendungszeile 5 existiert nicht "}], )j"
              R"j("error": null})j"
              "\n");
    // A refused file exits 1, like an incomplete one.
    EXPECT_EQ(result.status, 1);
}

TEST_F(tessaro_check, derivation_and_empty_file_exit_0_one_line_each_in_order) {
    file("ableitung.txt", derivation({"2", "1", "Sei", "A", "AR", "100", "100", "100",
                                      "1", "Also", "(AkA)", "KE", "0", "0", "100"}));
    // A file whose row count is 0 and that has nothing else.
    file("leer.txt", "0\r\n");
    const Outcome result = run({"--json", "leer.txt", "ableitung.txt"});
    // The output order follows the command line, not the order in which the files were written.
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"j({"file": "leer.txt", "status": "empty", "kind": null, "lines": [], "error": null})j");
    // A derivation without errors and an empty file both count as fine: status 0.
    EXPECT_NE(lines[1].find(R"j("status": "derivation", "kind": "Ableitungsschema")j"),
              std::string::npos);
    EXPECT_EQ(result.status, 0);
}

TEST_F(tessaro_check, unreadable_files_are_invalid_with_the_load_message_and_status_2) {
    file("kurz.txt", "2\r\n1\r\nSei\r\n");
    file("beweis.txt", ProofOfAsA);
    // fehlt.txt is never written. Unreadable files do not stop the run: beweis.txt after them is
    // still checked and printed in full.
    const Outcome result = run({"--json", "kurz.txt", "fehlt.txt", "beweis.txt"});
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              R"j({"file": "kurz.txt", "status": "invalid", "kind": null, "lines": [], "error": )j"
              R"j("Die Datei „kurz.txt“ kann nicht als Ableitung geladen werden: Zeile 4 fehlt (die Formel von Ableitungszeile 0)."})j");
    EXPECT_EQ(lines[1],
              R"j({"file": "fehlt.txt", "status": "invalid", "kind": null, "lines": [], "error": )j"
              R"j("Die Datei „fehlt.txt“ kann nicht als Ableitung geladen werden: Sie lässt sich nicht öffnen."})j");
    EXPECT_EQ(lines[2], ProofOfAsAJson);
    // One unreadable file is enough to make the whole run exit 2, even though beweis.txt is
    // complete.
    EXPECT_EQ(result.status, 2);
}

TEST_F(tessaro_check, json_strings_are_escaped_and_utf8) {
    // A quote, a backslash, a control character and the Windows-1252 byte of "ä".
    file("zeichen.txt",
         derivation({"1", "1", "S\"e\\i\x01", "Wäre"_w1252, "AR", "100", "100", "100"}));
    const Outcome result = run({"--json", "zeichen.txt"});
    EXPECT_NE(result.out.find(R"j("performator": "S\"e\\i\u0001", "formula": "Wäre")j"),
              std::string::npos)
        << result.out;
    // The file is not accepted as complete or error-free, so the run exits 1.
    EXPECT_EQ(result.status, 1);
}

TEST_F(tessaro_check, text_report_shows_rows_in_the_three_columns_and_a_summary) {
    file("beweis.txt", ProofOfAsA);
    const Outcome result = run({"beweis.txt"});
    // Without an output option each row gets a mark (ok), its number, a bar when the row is
    // available, its performator and formula, and its rule with the cited rows and the message. A
    // summary line closes each file. The formula (AsA) is shown as (A→A).
    EXPECT_EQ(result.out,
              "  ok      0.    Es-gilt  (A→A)  | Beh     viel Spaß\n"
              "  ok      1.    Sei      A      | AR\n"
              "  ok      2. |  Also     (A→A)  | SE 1 1  Glückwunsch, das war ein korrekter Beweis! "
              "Die Aussage kann nun in die Sammlung aufgenommen werden\n"
              "beweis.txt: vollständig (Beweisschema), 3 von 3 Zeilen zugelassen\n");
    EXPECT_EQ(result.status, 0);
}

TEST_F(tessaro_check, usage_errors_exit_2_with_the_usage_line) {
    const char* const usage = Usage;
    // --json alone names no file.
    const Outcome none = run({"--json"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, std::string("tessaro-check: keine Datei angegeben\n") + usage);
    // An unknown option is quoted back in the message.
    const Outcome unknown = run({"--jsn", "beweis.txt"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, std::string("tessaro-check: unbekannte Option „--jsn“\n") + usage);
}

// A proof of (F(1)sF(1)) that draws in a theorem and states an instance of (AsA) by ZR1.
const std::string ProofByCollections = derivation({"3", "0", "Es-gilt", "(F(1)sF(1))", "Beh", "100", "100", "100",
                                                   "1", "Da", "Qx(x=x)", "Anz", "100", "100", "100",
                                                   "1", "Also", "(F(1)sF(1))", "ZR1", "100", "100", "100"});

// Both collections as "Schema- / Theoremliste speichern" writes them, level 1 reached.
std::string listFile(const std::string& schema, const std::string& theorem) {
    // The schema count and one schema, the theorem count and one theorem, then the two values that
    // record level 1.
    return derivation({"1", schema, "1", theorem, "1", "0"});
}

TEST_F(tessaro_check, strict_checking_holds_anz_and_zr1_to_the_list_files_collections) {
    struct Case {
        const char* name;
        std::string list;
        std::string out;
        int status;
    };
    // Row 0 as the two refused cases share it. Only the status and the rows that follow it differ.
    const std::string statement = R"j({"file": "beweis.txt", "status": "refused", "kind": "Beweis", "lines": [)j"
                                  R"j({"row": 0, "performator": "Es-gilt", "formula": "(F(1)sF(1))", "rule": "Beh", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": "viel Spaß"}, )j";
    // With both collections present the proof is complete. With the theorem missing, row 1 is
    // refused and row 2 is never reported. With no schema matching, row 1 is admitted but row 2 is
    // refused. Complete exits 0; refused exits 1.
    const Case cases[] = {
        {"both collected", listFile("(AsA)", "Qx(x=x)"),
         R"j({"file": "beweis.txt", "status": "complete", "kind": "Beweis", "lines": [)j"
         R"j({"row": 0, "performator": "Es-gilt", "formula": "(F(1)sF(1))", "rule": "Beh", "applicationLines": [100, 100, 100], "admitted": true, "available": false, "message": "viel Spaß"}, )j"
         R"j({"row": 1, "performator": "Da", "formula": "Qx(x=x)", "rule": "Anz", "applicationLines": [100, 100, 100], "admitted": true, "available": true, "message": ""}, )j"
         R"j({"row": 2, "performator": "Also", "formula": "(F(1)sF(1))", "rule": "ZR1", "applicationLines": [100, 100, 100], "admitted": true, "available": true, "message": "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen werden"}], )j"
         R"j("error": null})j", 0},
        {"the theorem missing", listFile("(AsA)", "Qy(y=y)"),
         statement +
         R"j({"row": 1, "performator": "Da", "formula": "Qx(x=x)", "rule": "Anz", "applicationLines": [100, 100, 100], "admitted": false, "available": false, "message": "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis dürfen mit 'Anz' nur Theoreme der Theoremsammlung angezogen werden."}], )j"
         R"j("error": null})j", 1},
        {"no schema it is an instance of", listFile("(AkA)", "Qx(x=x)"),
         statement +
         R"j({"row": 1, "performator": "Da", "formula": "Qx(x=x)", "rule": "Anz", "applicationLines": [100, 100, 100], "admitted": true, "available": true, "message": ""}, )j"
         R"j({"row": 2, "performator": "Also", "formula": "(F(1)sF(1))", "rule": "ZR1", "applicationLines": [100, 100, 100], "admitted": false, "available": false, "message": "Strenge Prüfung: Die Formel ist weder ein Schema der Schemasammlung noch eine Einsetzung in eines. Mit 'ZR1' dürfen nur solche Formeln eingegeben werden."}], )j"
         R"j("error": null})j", 1},
    };
    file("beweis.txt", ProofByCollections);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // beweis.txt is written once; only the list file changes from case to case.
        file("listen.txt", c.list);
        const Outcome result = run({"--streng", "listen.txt", "--json", "beweis.txt"});
        EXPECT_EQ(result.out, c.out + "\n");
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, "");
    }
    // Without --streng the same proof is complete with no collections at all.
    const Outcome free = run({"beweis.txt"});
    // Without --streng, Anz and ZR1 are not checked against any list and the proof is complete.
    EXPECT_EQ(linesOf(free.out).back(), "beweis.txt: vollständig (Beweis), 3 von 3 Zeilen zugelassen");
    EXPECT_EQ(free.status, 0);
}

TEST_F(tessaro_check, strict_checking_leaves_anz_in_a_derivation_free) {
    file("listen.txt", listFile("(AsA)", "Qx(x=x)"));
    // A derivation draws in Qy(y=y), which is not in the theorem list.
    file("ableitung.txt", derivation({"1", "1", "Da", "Qy(y=y)", "Anz", "100", "100", "100"}));
    const Outcome result = run({"--streng", "listen.txt", "ableitung.txt"});
    // --streng holds only a proof's Anz to the theorem collection; the derivation is still
    // error-free.
    EXPECT_EQ(linesOf(result.out).back(), "ableitung.txt: fehlerfrei (Ableitung), 1 von 1 Zeilen zugelassen");
    EXPECT_EQ(result.status, 0);
}

TEST_F(tessaro_check, an_unreadable_list_file_exits_2_before_any_file_is_checked) {
    file("beweis.txt", ProofByCollections);
    // One schema, then nothing: the file ends where its third line, the theorem count, should
    // stand.
    file("kaputt.txt", "1\r\n(AsA)\r\n");
    struct Case {
        const char* list;
        const char* problem;
    };
    const Case cases[] = {
        {"fehlt.txt", "Sie lässt sich nicht öffnen."},
        {"kaputt.txt", "Zeile 3 fehlt (die Anzahl der Theoreme)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const Outcome result = run({"--streng", c.list, "beweis.txt"});
        // A list file that cannot be read stops the run with status 2 before beweis.txt is
        // checked, so stdout stays empty.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("tessaro-check: Die Datei „") + c.list +
                                  "“ kann nicht als Schema- / Theoremliste gelesen werden: " +
                                  c.problem + "\n");
    }
    // --streng as the last argument has no list file to take.
    const Outcome noList = run({"--streng"});
    EXPECT_EQ(noList.status, 2);
    EXPECT_EQ(noList.err, std::string("tessaro-check: --streng ohne LISTENDATEI\n") + Usage);
}

// clang-format on

// ---- The proof as a document ----

TEST_F(tessaro_check, text_prints_the_proof_as_the_window_copies_it) {
    file("beweis.txt", ProofOfAsA);
    // --text writes only the document: no ok marks, no messages and no summary line.
    const Outcome result = run({"--text", "beweis.txt"});
    EXPECT_EQ(result.out,
              "0.    Es-gilt  (A→A)  | Beh\n"
              "1.    Sei      A      | AR\n"
              "2. |  Also     (A→A)  | SE 1 1\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(tessaro_check, latex_prints_a_document_headed_by_the_kind) {
    file("beweis.txt", ProofOfAsA);
    const Outcome result = run({"--latex", "beweis.txt"});
    EXPECT_NE(result.out.find("\\documentclass"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\\section*{Beweisschema}"), std::string::npos);
    // A table row in the body: the row number, the performator, the formula in math mode with
    // \rightarrow, the rule and the cited row.
    EXPECT_NE(result.out.find("\n2 & Also & $(A\\rightarrow A)$ & SE & 1 \\\\\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.substr(result.out.size() - 15), "\\end{document}\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(tessaro_check, document_holds_the_rows_before_a_refused_one_and_the_report_goes_to_stderr) {
    file("falsch.txt",
         derivation({"3",  "1", "Sei", "A",   "AR", "100",  "100", "100", "1", "Also", "(AkA)",
                     "KE", "0", "5",   "100", "1",  "Also", "A",   "W",   "0", "100",  "100"}));
    const Outcome result = run({"--text", "falsch.txt"});
    // Only row 0 comes before the refused row; its bar shows that it is available.
    EXPECT_EQ(result.out, "0. |  Sei  A  | AR\n");
    // The report on stderr marks the refused row with FEHLER and gives the checker's message.
    EXPECT_NE(result.err.find(
                  "FEHLER  1.    Also  (A۸A)  | KE 0 5   Die Anwendungszeile 5 existiert nicht"),
              std::string::npos)
        << result.err;
    // A refused row still exits 1 when a document is written.
    EXPECT_EQ(result.status, 1);
}

TEST_F(tessaro_check, document_of_an_unreadable_file_is_not_printed_and_exits_2) {
    file("kurz.txt", "2\r\n1\r\nSei\r\n");
    for (const char* option : {"--text", "--latex"}) {
        SCOPED_TRACE(option);
        const Outcome result = run({option, "kurz.txt"});
        // A file that cannot be read produces no part of a document, only the load message on
        // stderr and status 2.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "tessaro-check: Die Datei „kurz.txt“ kann nicht als Ableitung geladen werden: "
                  "Zeile 4 fehlt (die Formel von Ableitungszeile 0).\n");
        EXPECT_EQ(result.status, 2);
    }
}

TEST_F(tessaro_check, document_options_take_one_file_and_exclude_each_other) {
    file("beweis.txt", ProofOfAsA);
    auto expectUsageError = [](const Outcome& result, const std::string& problem) {
        SCOPED_TRACE(problem);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tessaro-check: " + problem + "\n" + Usage);
        EXPECT_EQ(result.status, 2);
    };
    // --latex and --text each need exactly one file, and the three output options exclude each
    // other; each mistake gets its own message followed by the usage text.
    const std::string twoFiles = "--latex und --text nehmen genau eine DATEI";
    const std::string both = "--json, --latex und --text schließen einander aus";
    expectUsageError(run({"--latex", "beweis.txt", "beweis.txt"}), twoFiles);
    expectUsageError(run({"--text", "--json", "beweis.txt"}), both);
    expectUsageError(run({"--latex", "--text", "beweis.txt"}), both);
}

TEST_F(tessaro_check, help_is_a_manual_page) {
    // --help exits 0 and prints seven manual-page section headings, each checked by its title.
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* section : {"NAME\n", "SYNOPSIS\n", "DESCRIPTION\n", "OPTIONS\n", "OUTPUT\n",
                                "EXIT STATUS\n", "EXAMPLES\n"})
        EXPECT_NE(result.out.find(section), std::string::npos) << section;
}

}  // namespace
