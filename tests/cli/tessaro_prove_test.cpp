// Runs the built tessaro-prove and hands what it writes to the built tessaro-check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/program_run.h"

namespace {

using namespace tessaro;
using fixtures::Outcome;

// Both paths are built from TESSARO_BINARY_DIR, which the build has to define, so these tests run
// the built executables rather than linking their code.
const std::string Prover = TESSARO_BINARY_DIR "/src/cli/tessaro-prove";
const std::string Checker = TESSARO_BINARY_DIR "/src/cli/tessaro-check";

// The fixture is given the prover's path; the calls to run that pass only an argument list rely on
// it, while run(Prover, ...) and run(Checker, ...) name the program outright.
class tessaro_prove : public fixtures::ProgramTest {
  protected:
    tessaro_prove() : ProgramTest(Prover) {}
};

TEST_F(tessaro_prove, writes_a_derivation_file_that_tessaro_check_finds_complete) {
    // An assertion rather than an expectation: without the checker every later step fails for an
    // unrelated reason, so the test stops here and names the missing path.
    ASSERT_TRUE(std::filesystem::exists(Checker)) << Checker << " is not built";
    for (const char* statement :
         {"(AsA)", "(((AsB)sA)sA)", "(QxF(x)bnqxnF(x))", "QxQy((x=y)b(y=x))"}) {
        // Each statement is a separate call; the prover must succeed and write nothing to standard
        // error.
        const Outcome proof = run(Prover, {statement});
        EXPECT_EQ(proof.status, 0) << statement;
        EXPECT_EQ(proof.err, "");
        // The prover's standard output is written unchanged to beweis.txt, so the checker reads
        // exactly what was printed; each loop pass overwrites the same file.
        file("beweis.txt", proof.out);
        const Outcome check = run(Checker, {"beweis.txt"});
        // The checker's output is streamed on failure, so the reason it rejected the file shows
        // next to the statement.
        EXPECT_EQ(check.status, 0) << statement << "\n" << check.out;
    }
}

// Tautologies the truth table settles, "there is" from a constant or a closed term, function
// terms with identity: each proof is one tessaro-check finds complete.
TEST_F(tessaro_prove, proves_valid_statements_the_search_alone_gave_up_on) {
    ASSERT_TRUE(std::filesystem::exists(Checker)) << Checker << " is not built";
    for (const char* statement : {
             "((AsA)b(As(As((AsA)bA))))",
             "((n((AaA)kB)b(((BbA)aA)b((BsA)aB)))aB)",
             "(((((DbC)sA)bB)b(nCbA))b(((DbC)sA)b(Bb(nCbA))))",
             "(F(0)sqxF(x))",
             "(F(f(0))sqxF(x))",
             "(E(0,1,2)sqxqyqzE(x,y,z))",
             "(nF(f(2))sqxnF(x))",
             "((0=0)bqx((x=0)k(x=x)))",
             "Qxqy(y=f(x))",
             "(Qx(f(f(x))=x)sQxqy(f(y)=x))",
         }) {
        const Outcome proof = run(Prover, {statement});
        // Standard error is streamed on failure, since it holds the prover's reason for giving no
        // proof.
        EXPECT_EQ(proof.status, 0) << statement << "\n" << proof.err;
        file("beweis.txt", proof.out);
        const Outcome check = run(Checker, {"beweis.txt"});
        EXPECT_EQ(check.status, 0) << statement << "\n" << check.out;
        // Exit status 0 alone is not taken as enough: the checker's output must also contain
        // "vollständig", so a file it accepts without calling the proof complete fails here.
        EXPECT_NE(check.out.find("vollständig"), std::string::npos) << check.out;
    }
}

// Valid, but no proof the assistant finds fits 99 lines: said so, never "bleibt offen".
TEST_F(tessaro_prove, says_a_tautology_is_valid_where_its_proof_does_not_fit_the_sheet) {
    // Status 1 with empty standard output means no proof file is written; the message tells a
    // statement the truth table shows valid apart from one whose search stays open.
    const Outcome result = run({"((((AbB)bC)b(Ab(BbC)))k((AbB)b((AbC)b(BbC))))"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "tessaro-prove: Die Aussage ist allgemeingültig (die Wahrheitstafel zeigt es), aber "
              "ihr Beweis passt nicht auf das Beweisblatt.\n");
}

TEST_F(tessaro_prove, writes_the_window_file_layout) {
    const Outcome proof = run(Prover, {"(AsA)"});
    // The expected text fixes the file layout: CRLF line ends, a count of 3 lines, then seven
    // fields per line, namely a leading number, the performator, the formula, the rule and three
    // citation slots, where 100 fills each slot no line is cited in (the SE line cites 1 and 1).
    EXPECT_EQ(proof.out,
              "3\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n"
              "0\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n"
              "1\r\nAlso\r\n(AsA)\r\nSE\r\n1\r\n1\r\n100\r\n");
}

// Exit status 1 and, on the standard error output, why there is no proof.
TEST_F(tessaro_prove, names_a_counterexample_or_a_countermodel_or_says_the_search_gave_up) {
    // Each case pairs a statement with the exact reason expected after the "tessaro-prove: "
    // prefix.
    struct Case {
        const char* statement;
        const char* message;
    };
    for (const Case& c :
         {Case{"(AsB)",
               "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr und B falsch ist."},
          Case{"(qxF(x)sQxF(x))",
               "Diese Aussage ist nicht beweisbar: In einem Bereich mit den Dingen 1 und 2 ist "
               "sie falsch, wenn F auf 1 zutrifft und auf 2 nicht."},
          Case{"(Qx(F(x)aG(x))s(QxF(x)aQxG(x)))",
               "Diese Aussage ist nicht beweisbar: In einem Bereich mit den Dingen 1 und 2 ist "
               "sie falsch, wenn F auf 1 zutrifft und auf 2 nicht und G auf 2 zutrifft und auf 1 "
               "nicht."},
          Case{"nqxqyqzquqv(n(x=y)k(n(x=z)k(n(x=u)k(n(x=v)k(n(y=z)k(n(y=u)k(n(y=v)k(n(z=u)k(n("
               "z=v)kn(u=v))))))))))",
               "Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
               "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen."}}) {
        // Every case runs with and without --erklaeren: the explain flag must change neither the
        // status nor the failure message.
        for (bool explain : {false, true}) {
            const Outcome result = explain ? run({"--erklaeren", c.statement}) : run({c.statement});
            EXPECT_EQ(result.status, 1) << c.statement;
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, std::string("tessaro-prove: ") + c.message + "\n");
        }
    }
}

TEST_F(tessaro_prove, explains_each_line_with_its_idea) {
    // With --erklaeren the output is one space-separated line per proof line: number, performator,
    // formula, rule, cited lines, and for each derived line a colon and the idea behind its rule.
    const Outcome result = run({"--erklaeren", "((AkB)sA)"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "0 Es-gilt ((AkB)sA) Beh\n"
              "1 Sei (AkB) AR: Nimm das Antezedens an und leite das Sukzedens her; dann liefert "
              "SE die Subjunktion.\n"
              "2 Also A KB 1: KB nimmt das benötigte Konjunkt aus der Konjunktion.\n"
              "3 Also ((AkB)sA) SE 1 2: SE schließt die Annahme und liefert die Subjunktion aus "
              "dem Antezedens und der zuletzt gewonnenen Formel.\n");
    // The flag may also follow the formula; the output must be identical.
    EXPECT_EQ(run({"((AkB)sA)", "--erklaeren"}).out, result.out);
}

TEST_F(tessaro_prove, refuses_a_statement_the_window_refuses_with_its_message) {
    struct Case {
        const char* statement;
        const char* message;
    };
    for (const Case& c :
         {Case{"(AsB", "Keine korrekte Formel"},
          Case{"F(S)", "in objektsprachlichen Behauptungen sind keine Parameter zulässig"},
          Case{"(AkF(1))",
               "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen "
               "dürfen nicht vermischt werden"}}) {
        const Outcome result = run(Prover, {c.statement});
        // Status 2 marks input refused as malformed, kept apart from status 1 for a well-formed
        // statement without a proof.
        EXPECT_EQ(result.status, 2) << c.statement;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("tessaro-prove: ") + c.message + "\n");
    }
}

TEST_F(tessaro_prove, answers_help_in_german_and_wants_exactly_one_formula) {
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    // rfind with start position 0 only matches at the beginning, so this checks that the help
    // starts with the usage line.
    EXPECT_EQ(result.out.rfind("Aufruf: tessaro-prove [--erklaeren] FORMEL\n", 0), 0u);
    // The help names what a valid propositional statement gets instead of "aufgegeben".
    EXPECT_NE(result.out.find("passt ihr Beweis nicht auf das Beweisblatt"), std::string::npos);
    // The embedded newline pins where the help text wraps between these words.
    EXPECT_NE(result.out.find("Fallunterscheidung nach der\nWahrheitstafel"), std::string::npos);
    const std::string wrong = "tessaro-prove: genau eine Formel angeben (--help zeigt die Hilfe)\n";
    // No argument, the flag alone and two formulas each get status 2 and the same message; the
    // flag by itself counts as no formula.
    for (const Outcome& call : {run({}), run({"--erklaeren"}), run({"(AsA)", "(AsA)"})}) {
        EXPECT_EQ(call.status, 2);
        EXPECT_EQ(call.out, "");
        EXPECT_EQ(call.err, wrong);
    }
}

}  // namespace
