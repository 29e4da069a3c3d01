// The replay: rows entered as Enter enters them, and a row deleted as "Zeile löschen" deletes
// it.
#include "proof/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proof/completion.h"
#include "sheet_builder.h"

namespace tessaro {
namespace {

using fixtures::sheetOf;

// The first lineCount lines, the rows that were entered, without the empty rows behind them.
std::vector<ProofLine> rowsOf(const ProofSheet& sheet) {
    return {sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount};
}

// The rows one by one, each checked below the ones before: what Enter does.
ProofSheet enteredOneByOne(const std::vector<ProofLine>& rows,
                           const std::optional<StrictCollections>& strict = std::nullopt) {
    // The reference the replay tests compare against: it stops at the first refused row and leaves
    // that row off the sheet.
    ProofSheet sheet;
    sheet.clearSheet();
    for (const ProofLine& row : rows) {
        // Each row is checked at the current lineCount, so its number follows its position in the
        // list.
        const LineVerdict verdict = checkLine(sheet, row, sheet.lineCount, strict);
        if (!verdict.admitted) break;
        putOnSheet(sheet, sheet.lineCount, verdict);
    }
    return sheet;
}

// Every row up to MaxLines is compared, not only the used ones, so anything left in rows past
// lineCount counts as a difference.
void expectSameSheet(const ProofSheet& actual, const ProofSheet& expected) {
    ASSERT_EQ(actual.lineCount, expected.lineCount);
    for (int i = 0; i < MaxLines; ++i) {
        SCOPED_TRACE(i);
        const ProofLine& a = actual.lines[i];
        const ProofLine& e = expected.lines[i];
        EXPECT_EQ(a.performator, e.performator);
        EXPECT_EQ(a.formula, e.formula);
        EXPECT_EQ(a.rule, e.rule);
        EXPECT_EQ(a.applicationLines, e.applicationLines);
        EXPECT_EQ(a.available, e.available);
        EXPECT_EQ(a.message, e.message);
    }
}

// rowsOf of this sheet gives the three rows of a complete proof of (AsA), reused by several tests.
const ProofSheet SelfImplication = sheetOf(
    {{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "(AsA)", "SE", {1, 1, NoLine}}});

TEST(replay, enters_the_rows_as_enter_does_and_tells_the_kind_and_the_completion) {
    const Replay replay = replayRows(rowsOf(SelfImplication));
    expectSameSheet(replay.sheet, enteredOneByOne(rowsOf(SelfImplication)));
    EXPECT_EQ(replay.sheet.lineCount, 3);
    EXPECT_FALSE(replay.sheet.lines[1].available);  // its section is closed
    EXPECT_EQ(replay.kind, ProofKind::Beweisschema);
    EXPECT_TRUE(replay.completes);
    EXPECT_TRUE(replay.everCompleted);
    EXPECT_FALSE(replay.refusal);
    // The congratulation lands on the completing line, as it does with Enter.
    EXPECT_EQ(replay.sheet.lines[2].message, congratulation());
}

TEST(replay, stops_at_the_first_refused_row_and_says_why) {
    std::vector<ProofLine> rows = rowsOf(sheetOf({{"Es-gilt", "(AsA)", "Beh"},
                                                  {"Also", "B", "W", {0, NoLine, NoLine}},
                                                  {"Sei", "A", "AR"}}));
    const Replay replay = replayRows(rows);
    EXPECT_EQ(replay.sheet.lineCount, 1);
    ASSERT_TRUE(replay.refusal);
    // The refusal names the row by its index in the list and carries the refused verdict whole.
    EXPECT_EQ(replay.refusal->row, 1);
    EXPECT_FALSE(replay.refusal->verdict.admitted);
    EXPECT_FALSE(replay.refusal->verdict.message.empty());
    EXPECT_TRUE(replay.sheet.lines[1].formula.empty());  // nothing of it on the sheet
    EXPECT_FALSE(replay.completes);
}

TEST(replay, a_refused_line_0_still_names_its_kind) {
    // Es-gilt with AR is refused at row 0, yet the replay still reports the kind the refused
    // verdict named.
    const Replay replay = replayRows(rowsOf(sheetOf({{"Es-gilt", "(AsA)", "AR"}})));
    ASSERT_TRUE(replay.refusal);
    EXPECT_EQ(replay.refusal->row, 0);
    EXPECT_EQ(replay.kind, replay.refusal->verdict.kind);
}

TEST(replay, holds_anz_and_zr1_to_the_collections_when_given) {
    // Row 1 draws in Qx(x=x) with Anz and row 2 enters the statement with ZR1; under strict
    // checking the first needs that formula among the theorems and the second needs (AsA) among
    // the schemas.
    const std::vector<ProofLine> rows = rowsOf(sheetOf({{"Es-gilt", "(F(1)sF(1))", "Beh"},
                                                        {"Da", "Qx(x=x)", "Anz"},
                                                        {"Also", "(F(1)sF(1))", "ZR1"}}));
    const FormulaText theorems[] = {"Qx(x=x)"};
    const FormulaText schemas[] = {"(AsA)"};
    struct Case {
        const char* name;
        std::optional<StrictCollections> strict;
        int lineCount;
    };
    // lineCount shows where the replay stopped: 3 when all rows went in, 2 when ZR1 was refused, 1
    // when Anz already was.
    const Case cases[] = {
        {"free", std::nullopt, 3},
        {"strict, both collected", StrictCollections{theorems, schemas}, 3},
        {"strict, no schema", StrictCollections{theorems, {}}, 2},
        {"strict, nothing collected", StrictCollections{}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Replay replay = replayRows(rows, c.strict);
        EXPECT_EQ(replay.sheet.lineCount, c.lineCount);
        EXPECT_EQ(replay.refusal.has_value(), c.lineCount < 3);
        EXPECT_EQ(replay.completes, c.lineCount == 3);
        // A strict replay must still match entering one by one under the same collections.
        expectSameSheet(replay.sheet, enteredOneByOne(rows, c.strict));
    }
}

TEST(replay, onto_a_sheet_below_its_lines_and_never_beyond_its_last_row) {
    ProofSheet sheet = replayRows(rowsOf(sheetOf({{"Es-gilt", "(AsA)", "Beh"}}))).sheet;
    const std::vector<ProofLine> rest = {SelfImplication.lines[1], SelfImplication.lines[2]};
    // replayOnto checks the rest below the sheet's lines, so the two steps together give the same
    // sheet as the whole proof entered at once.
    const ReplayOutcome outcome = replayOnto(sheet, rest);
    EXPECT_TRUE(outcome.completes);
    EXPECT_FALSE(outcome.kind);  // line 0 was not among the rows
    expectSameSheet(sheet, enteredOneByOne(rowsOf(SelfImplication)));

    // More rows than fit: replayOnto stops at MaxLines and does not report the rows it had no room
    // for as refused.
    ProofSheet full;
    full.clearSheet();
    // MaxLines + 5 copies of one Sei line, each of which can go in below the others.
    const std::vector<ProofLine> many(MaxLines + 5, sheetOf({{"Sei", "A", "AR"}}).lines[0]);
    const ReplayOutcome filled = replayOnto(full, many);
    EXPECT_EQ(full.lineCount, MaxLines);
    EXPECT_FALSE(filled.refusal);
}

// The prover's steps must go on as they are: a "ZR1" line the check would promote to a
// discharging rule counts as refused then.
TEST(replay, a_rewritten_row_is_refused_when_the_rows_must_stay_as_they_are) {
    const ProofSheet start = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}});
    const std::vector<ProofLine> promoted = rowsOf(sheetOf({{"Also", "(AsA)", "ZR1"}}));
    ProofSheet taken = start;
    const ReplayOutcome asEnter = replayOnto(taken, promoted);
    // When the check keeps ZR1, nothing is rewritten and the test is skipped.
    if (taken.lines[2].rule == "ZR1") GTEST_SKIP() << "the check does not promote this line";
    EXPECT_FALSE(asEnter.refusal);

    ProofSheet kept = start;
    // With Rewritten::Refused, a row the check admits only in rewritten form counts as refused:
    // the verdict says admitted, but the row is not put on, and the sheet keeps its two lines.
    const ReplayOutcome exact = replayOnto(kept, promoted, std::nullopt, Rewritten::Refused);
    ASSERT_TRUE(exact.refusal);
    EXPECT_TRUE(exact.refusal->verdict.admitted);
    EXPECT_EQ(kept.lineCount, 2);
}

// ---- Deletion ----

TEST(delete_row, moves_the_rows_up_renumbers_their_citations_and_gives_availability_back) {
    const ProofSheet sheet = replayRows(rowsOf(sheetOf({{"Es-gilt", "(AsA)", "Beh"},
                                                        {"Da", "B", "Anz"},
                                                        {"Sei", "A", "AR"},
                                                        {"Also", "(AsA)", "SE", {2, 2, NoLine}}})))
                                 .sheet;
    ASSERT_EQ(sheet.lineCount, 4);
    ASSERT_FALSE(sheet.lines[2].available);

    const RowDeletion deletion = deleteRow(sheet, 1);
    EXPECT_FALSE(deletion.refusal);
    const ProofSheet& after = deletion.sheet;
    ASSERT_EQ(after.lineCount, 3);
    EXPECT_EQ(after.lines[1].formula, "A");
    // The SE citations {2, 2} become {1, 1}, following the assumption to its new row, and NoLine
    // stays NoLine.
    EXPECT_EQ(after.lines[2].applicationLines, (std::array<int, 3>{1, 1, NoLine}));
    EXPECT_FALSE(after.lines[1].available);
    // The rows left after the deletion must check out as if entered afresh; row 3, the row under
    // entry, is copied from the result so the comparison is about the entered rows only.
    expectSameSheet(after, [&] {
        ProofSheet expected = enteredOneByOne(rowsOf(after));
        expected.lines[3] = after.lines[3];
        return expected;
    }());
    EXPECT_TRUE(after.lines[3].available);  // the row under entry, empty
    EXPECT_TRUE(after.lines[3].formula.empty());
}

TEST(delete_row, ends_before_the_first_line_that_fails_which_waits_with_its_message) {
    const ProofSheet sheet = replayRows(rowsOf(sheetOf({{"Es-gilt", "(AsA)", "Beh"},
                                                        {"Sei", "A", "AR"},
                                                        {"Also", "(AsA)", "SE", {1, 1, NoLine}},
                                                        {"Da", "B", "Anz"}})))
                                 .sheet;
    ASSERT_EQ(sheet.lineCount, 4);
    const RowDeletion deletion = deleteRow(sheet, 1);  // the assumption goes: SE cites nothing
    ASSERT_TRUE(deletion.refusal);
    EXPECT_EQ(deletion.refusal->row, 1);
    const ProofSheet& after = deletion.sheet;
    EXPECT_EQ(after.lineCount, 1);
    EXPECT_EQ(after.lines[1].formula, "(AsA)");
    EXPECT_EQ(after.lines[1].applicationLines, (std::array<int, 3>{0, 0, NoLine}));
    EXPECT_FALSE(after.lines[1].available);
    EXPECT_EQ(after.lines[1].message, deletion.refusal->verdict.message);
    for (int row = 2; row < MaxLines; ++row) {
        EXPECT_TRUE(after.lines[row].formula.empty()) << row;
        EXPECT_TRUE(after.lines[row].available) << row;
    }
}

TEST(delete_row, line_0_and_rows_beyond_the_sheet_stay) {
    // Row 0, a negative row and rows at or past lineCount (3) are not deleted: the sheet comes
    // back unchanged and no refusal is reported.
    for (const int row : {-1, 0, 3, 4, MaxLines}) {
        const RowDeletion deletion = deleteRow(SelfImplication, row);
        EXPECT_FALSE(deletion.refusal);
        expectSameSheet(deletion.sheet, SelfImplication);
    }
}

// A line checked strictly when it went in may fail the strict re-check when the collections
// have changed since, or strict checking was switched on after it went in.
TEST(delete_row, rechecks_as_strictly_as_it_is_told) {
    const ProofSheet sheet = replayRows(rowsOf(sheetOf({{"Es-gilt", "(F(1)sF(1))", "Beh"},
                                                        {"Sei", "F(1)", "AR"},
                                                        {"Da", "Qx(x=x)", "Anz"}})))
                                 .sheet;
    ASSERT_EQ(sheet.lineCount, 3);
    const FormulaText theorems[] = {"Qx(x=x)"};
    // Without collections the re-check is free, as the entry was.
    EXPECT_FALSE(deleteRow(sheet, 1).refusal);
    EXPECT_FALSE(deleteRow(sheet, 1, StrictCollections{theorems, {}}).refusal);
    // With empty collections the Anz line, moved up to row 1, fails and waits there.
    const RowDeletion strict = deleteRow(sheet, 1, StrictCollections{});
    ASSERT_TRUE(strict.refusal);
    EXPECT_EQ(strict.sheet.lineCount, 1);
    EXPECT_EQ(strict.sheet.lines[1].formula, "Qx(x=x)");
}

}  // namespace
}  // namespace tessaro
