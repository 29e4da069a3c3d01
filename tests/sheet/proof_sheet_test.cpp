/*
 * Tests ProofSheet: its fixed array of MaxLines rows with lineCount, its two clearing methods, the
 * text of the number and rule columns, and the two ways a check reports on a ProofLine. A default
 * sheet and a cleared sheet differ only in availability: default rows are unavailable, while
 * clearSheet makes every row available.
 */
#include "sheet/proof_sheet.h"

#include <gtest/gtest.h>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::sheetOf;

TEST(proof_sheet, starts_empty_with_unused_slots_and_no_flags) {
    const ProofSheet sheet;
    EXPECT_EQ(sheet.lineCount, 0);
    for (const ProofLine& line : sheet.lines) {
        EXPECT_TRUE(line.performator.empty() && line.formula.empty() && line.rule.empty() &&
                    line.message.empty());
        EXPECT_EQ(line.applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
        EXPECT_FALSE(line.available);
    }
}

TEST(proof_sheet, clear_sheet_empties_every_row_and_makes_it_available) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "A", "Beh"}, {"Sei", "A", "AR", {0, 1, 2}}});
    // Row 98 lies past lineCount, yet clearSheet resets it too, so every slot is cleared and not
    // only the entered rows.
    sheet.lines[98].message = "alt";
    sheet.lines[98].applicationLines = {1, 2, 3};
    sheet.clearSheet();
    EXPECT_EQ(sheet.lineCount, 0);
    for (const ProofLine& line : sheet.lines) {
        EXPECT_TRUE(line.performator.empty() && line.formula.empty() && line.rule.empty() &&
                    line.message.empty());
        EXPECT_EQ(line.applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
        EXPECT_TRUE(line.available);
    }
}

TEST(proof_sheet, clear_line_empties_the_texts_but_keeps_the_slots) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "A", "Beh"}, {"Also", "(AkB)", "KE", {0, 1, NoLine}}});
    sheet.lines[1].available = false;
    sheet.lines[1].message = "non sequitur";
    // clearLine empties the four texts and makes the row available again, but it keeps the
    // application-line slots {0, 1, NoLine}.
    sheet.clearLine(1);
    const ProofLine& line = sheet.lines[1];
    EXPECT_TRUE(line.performator.empty() && line.formula.empty() && line.rule.empty() &&
                line.message.empty());
    EXPECT_TRUE(line.available);
    EXPECT_EQ(line.applicationLines, (std::array<int, 3>{0, 1, NoLine}));
}

TEST(proof_sheet, number_column_marks_available_lines) {
    const ProofSheet sheet = sheetOf(
        {{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "A", "W", {1, NoLine, NoLine}}});
    // An available row shows "|" after its number, and the unavailable statement row shows a blank
    // in that place. The next two blanks and the performator follow in both cases.
    EXPECT_EQ(numberColumnText(sheet, 0), "0.    Es-gilt");
    EXPECT_EQ(numberColumnText(sheet, 2), "2. |  Also");
}

TEST(proof_sheet, rule_column_lists_the_used_slots_each_followed_by_a_blank) {
    const ProofSheet sheet = sheetOf({{"Es-gilt", "B", "Beh"},
                                      {"Sei", "A", "AR"},
                                      {"Da", "(AsB)", "Anz"},
                                      {"Also", "B", "SB", {1, 2, NoLine}},
                                      {"Also", "B", "AB", {NoLine, 3, 12}}});
    // NoLine slots are skipped. {NoLine, 3, 12} gives "3 12 ", and AR with no slots gives only "|
    // AR ".
    EXPECT_EQ(ruleColumnText(sheet, 1), "| AR ");
    EXPECT_EQ(ruleColumnText(sheet, 3), "| SB 1 2 ");
    EXPECT_EQ(ruleColumnText(sheet, 4), "| AB 3 12 ");
}

// The two ways a check reports: a refusal replaces what the line said, a fault is added to it.
TEST(proof_sheet, a_refusal_replaces_the_message_and_a_fault_is_appended) {
    ProofLine line;
    line.available = true;
    line.message = "W ist möglich. Es wurde jedoch SE ausgeführt"_w1252;
    // refuseLine clears availability and replaces the earlier hint outright.
    refuseLine(line, "non sequitur");
    EXPECT_FALSE(line.available);
    EXPECT_EQ(line.message, "non sequitur");

    line.available = true;
    // addFault appends the text with no separator, since the text brings its own leading blank. It
    // also clears availability even though the line had just been set available.
    addFault(line, " Die Anwendungszeile 4 ist nicht verfügbar"_w1252);
    addFault(line, " Die Anwendungszeile 7 existiert nicht ");
    EXPECT_FALSE(line.available);
    EXPECT_EQ(line.message,
              "non sequitur Die Anwendungszeile 4 ist nicht verfügbar Die Anwendungszeile 7 "
              "existiert nicht "_w1252);
}
