/*
 * Tests writing and reading derivation files. derivationFileText turns a ProofSheet into CR LF
 * ended values: a row count, then seven values per row (availability, performator, formula, rule
 * and three slots). parseDerivationFile turns bytes back into DerivationRows or a problem text.
 * Rows are compared through described, so a mismatch prints whole rows. A broken file must be
 * refused whole, with empty content and a problem naming the line and the field at fault.
 */
#include "files/derivation_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/notation.h"
#include "sheet_builder.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

using fixtures::sheetOf;

// Every field of each row, one row a string, so a mismatch shows the whole row.
std::vector<std::string> described(const DerivationRows& rows) {
    // Availability becomes 1 or 0 and each slot its decimal text, so the row Sei A AR with three
    // slots of 100 and no message reads "1 Sei A AR 100 100 100 []".
    std::vector<std::string> texts;
    for (const ProofLine& line : rows) {
        std::string text = (line.available ? "1 " : "0 ") + line.performator + " " + line.formula +
                           " " + line.rule;
        for (int slot : line.applicationLines) text += " " + numberText(slot);
        texts.push_back(text + " [" + line.message + "]");
    }
    return texts;
}

// Only the first lineCount entries of sheet.lines are in use, so the rest are left out before
// comparing with parsed rows.
DerivationRows rowsOf(const ProofSheet& sheet) {
    return {sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount};
}

// ---- Writing ----

TEST(derivation_file_text, statement_line_gives_the_eight_lines) {
    // Count 1, then the row: availability 0, performator, formula, rule and three slots; a row
    // given no slots is written with 100 in each.
    const ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}});
    EXPECT_EQ(derivationFileText(sheet),
              "1\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n");
}

TEST(derivation_file_text, empty_sheet_is_the_single_line_zero) {
    ProofSheet sheet;
    // With no rows left, the file is only the count 0.
    sheet.clearSheet();
    EXPECT_EQ(derivationFileText(sheet), "0\r\n");
}

TEST(derivation_file_text, performator_waere_is_stored_with_the_byte_e4) {
    const ProofSheet sheet = sheetOf({{"Wäre"_w1252, "A", "AR"}});
    const std::string text = derivationFileText(sheet);
    EXPECT_EQ(text, "1\r\n1\r\n" + "Wäre"_w1252 + "\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n");
    // Offset 6 skips "1\r\n1\r\n", so these four bytes are the performator, and its ä must be the
    // single byte E4.
    EXPECT_EQ(text.substr(6, 4), std::string("W") + static_cast<char>(0xE4) + "re");
}

// ---- Reading ----

TEST(derivation_file_parse, reads_back_what_was_written) {
    // The statement line and a closed assumption are unavailable; the slots differ per row.
    ProofSheet sheet = sheetOf({{"Es-gilt", "(As(BsA))", "Beh"},
                                {"Sei", "A", "AR"},
                                {"Sei", "B", "AR"},
                                {"Also", "A", "W", {1, NoLine, NoLine}},
                                {"Also", "(BsA)", "SE", {2, 3, NoLine}},
                                {"Also", "(As(BsA))", "SE", {1, 4, NoLine}}});
    // Rows 1 to 4 are switched off while row 5 stays on, so both values of the flag must survive
    // the round trip.
    for (int i = 1; i <= 4; ++i) sheet.lines[i].available = false;
    // Writing and then parsing, so the test holds only if the two agree on every field.
    const auto reading = parseDerivationFile(derivationFileText(sheet));
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(described(reading.content), described(rowsOf(sheet)));
}

TEST(derivation_file_parse, lf_blanks_and_tabs_separate_like_cr_lf) {
    // A lone LF, blanks, tabs and an empty line all end a value, and the last value needs no line
    // end; the slots 100, 3 and -2 come through unchanged.
    const auto reading = parseDerivationFile("1\n1 \t Sei\nA\r\nAR\n\n100  3\t-2");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(described(reading.content), std::vector<std::string>{"1 Sei A AR 100 3 -2 []"});
}

TEST(derivation_file_parse, zero_rows_is_an_empty_proof) {
    // A count of 0 with no rows is a valid proof, unlike a file with no values at all.
    const auto reading = parseDerivationFile("0\r\n");
    EXPECT_TRUE(reading.ok());
    EXPECT_TRUE(reading.content.empty());
}

TEST(derivation_file_parse, a_slot_is_any_whole_decimal_int) {
    struct Case {
        const char* word;
        int slot;
    };
    // Leading zeros and a minus sign are accepted, and both int limits are read exactly;
    // -2147483647 - 1 spells the lowest int without overflowing a literal.
    const Case cases[] = {
        {"0", 0},
        {"-2", -2},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Only the first slot varies and the other two are 100, so each case tests that one field.
        const auto reading = parseDerivationFile("1\r\n1\r\nSei\r\nA\r\nAR\r\n" +
                                                 std::string(c.word) + "\r\n100\r\n100\r\n");
        ASSERT_TRUE(reading.ok()) << reading.problem;
        EXPECT_EQ(reading.content[0].applicationLines[0], c.slot);
    }
}

TEST(derivation_file_parse, longest_allowed_text_is_read) {
    // MaxFormulaBytes is the longest text accepted; one byte more is refused in the broken-files
    // test.
    const std::string formula(MaxFormulaBytes, 'A');
    const auto reading =
        parseDerivationFile("1\r\n1\r\nDa\r\n" + formula + "\r\nAnz\r\n100\r\n100\r\n100\r\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content[0].formula, formula);
}

TEST(derivation_file_parse, broken_files_are_refused_whole) {
    // row starts with a line end so it can follow a count, and holds one complete row; slots below
    // stops before the third slot so a case appends only that.
    const std::string row = "\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100";
    const std::string slots = "1\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n";
    const std::string longText(MaxFormulaBytes + 1, 'A');
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    // Counts must be 0 to 99 without sign; availability must be 0 or 1; a slot must be plain
    // decimal that fits int, so a plus sign, hex or 2147483648 is refused. A missing value names
    // the line where it was expected; a word over 30 characters is shown cut with an ellipsis; a
    // lone CR ends a line like CR LF.
    const Case cases[] = {
        {"empty", "", "Sie ist leer."},
        {"only separators", " \r\n\t\n", "Sie ist leer."},
        {"count not a number", "eins\r\n",
         "Zeile 1 enthält „eins“ statt einer Zeilenzahl von 0 bis 99."_w1252},
        {"count above 99", "100\r\n",
         "Zeile 1 enthält „100“ statt einer Zeilenzahl von 0 bis 99."_w1252},
        {"count below 0", "-1\r\n",
         "Zeile 1 enthält „-1“ statt einer Zeilenzahl von 0 bis 99."_w1252},
        {"count with a plus sign", "+1" + row + "\r\n",
         "Zeile 1 enthält „+1“ statt einer Zeilenzahl von 0 bis 99."_w1252},
        {"rows missing", "2" + row + "\r\n",
         "Zeile 9 fehlt (die Verfügbarkeit von Ableitungszeile 1)."_w1252},
        {"last slot missing, no final line end", "1\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n100",
         "Zeile 8 fehlt (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"blank last line", "1\r\n1\r\nSei\r\n  \t",
         "Zeile 4 fehlt (die Formel von Ableitungszeile 0)."_w1252},
        {"truth value 2", "1\r\n2\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n",
         "Zeile 2 enthält „2“ statt 0 oder 1 (die Verfügbarkeit von Ableitungszeile 0)."_w1252},
        {"truth value as word", "1\r\nwahr\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n",
         "Zeile 2 enthält „wahr“ statt 0 oder 1 (die Verfügbarkeit von Ableitungszeile 0)."_w1252},
        {"slot not an integer", "1\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n1x\r\n100\r\n",
         "Zeile 7 enthält „1x“ statt einer ganzen Zahl (die 2. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"slot beyond int", "1\r\n1\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n99999999999\r\n",
         "Zeile 8 enthält „99999999999“ statt einer ganzen Zahl (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"slot just beyond int", slots + "2147483648\r\n",
         "Zeile 8 enthält „2147483648“ statt einer ganzen Zahl (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"slot with a plus sign", slots + "+5\r\n",
         "Zeile 8 enthält „+5“ statt einer ganzen Zahl (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"slot in hexadecimal", slots + "0x10\r\n",
         "Zeile 8 enthält „0x10“ statt einer ganzen Zahl (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
        {"text too long", "1\r\n1\r\nSei\r\n" + longText + "\r\nAR\r\n100\r\n100\r\n100\r\n",
         "Zeile 4 ist länger als 32.767 Zeichen (die Formel von Ableitungszeile 0)."_w1252},
        {"values after the last row", "1" + row + "\r\nSei\r\n",
         "Zeile 9 enthält „Sei“ nach dem Ende der Ableitung."_w1252},
        {"long word is cut in the message", "1\r\n" + std::string(40, '7') + "\r\n",
         "Zeile 2 enthält „"_w1252 + std::string(30, '7') +
             "…“ statt 0 oder 1 (die Verfügbarkeit von Ableitungszeile 0)."_w1252},
        {"lone CR ends a line", "1\r1\rSei\rA\rAR\r100\r100\rx\r",
         "Zeile 8 enthält „x“ statt einer ganzen Zahl (die 3. Anwendungszeile von Ableitungszeile 0)."_w1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reading = parseDerivationFile(c.bytes);
        // On every refusal content must be empty, so a caller never gets part of a file.
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_FALSE(reading.ok());
        EXPECT_TRUE(reading.content.empty());
    }
}

}  // namespace
}  // namespace tessaro
