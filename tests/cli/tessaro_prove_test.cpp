// Runs the built tessaro-prove and hands what it writes to the built tessaro-check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/program_run.h"

namespace {

using namespace tessaro;
using fixtures::Outcome;

const std::string Prover = TESSARO_BINARY_DIR "/src/cli/tessaro-prove";
const std::string Checker = TESSARO_BINARY_DIR "/src/cli/tessaro-check";

class tessaro_prove : public fixtures::ProgramTest {
  protected:
    tessaro_prove() : ProgramTest(Prover) {}
};

TEST_F(tessaro_prove, writes_a_derivation_file_that_tessaro_check_finds_complete) {
    ASSERT_TRUE(std::filesystem::exists(Checker)) << Checker << " is not built";
    for (const char* statement :
         {"(AsA)", "(((AsB)sA)sA)", "(QxF(x)bnqxnF(x))", "QxQy((x=y)b(y=x))"}) {
        const Outcome proof = run(Prover, {statement});
        EXPECT_EQ(proof.status, 0) << statement;
        EXPECT_EQ(proof.err, "");
        file("beweis.txt", proof.out);
        const Outcome check = run(Checker, {"beweis.txt"});
        EXPECT_EQ(check.status, 0) << statement << "\n" << check.out;
    }
}

TEST_F(tessaro_prove, writes_the_window_file_layout) {
    const Outcome proof = run(Prover, {"(AsA)"});
    EXPECT_EQ(proof.out,
              "3\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n"
              "0\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n"
              "1\r\nAlso\r\n(AsA)\r\nSE\r\n1\r\n1\r\n100\r\n");
}

TEST_F(tessaro_prove, names_a_counterexample_for_a_schema_that_is_not_valid) {
    const Outcome result = run(Prover, {"(AsB)"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "tessaro-prove: Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr und B "
              "falsch ist.\n");
}

TEST_F(tessaro_prove, says_so_when_no_proof_is_found) {
    const Outcome result = run(Prover, {"(qxF(x)sQxF(x))"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tessaro-prove: Kein Beweis gefunden.\n");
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
        EXPECT_EQ(result.status, 2) << c.statement;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("tessaro-prove: ") + c.message + "\n");
    }
}

TEST_F(tessaro_prove, answers_help_in_german) {
    const Outcome result = run(Prover, {"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("Aufruf: tessaro-prove FORMEL\n", 0), 0u);
}

}  // namespace
