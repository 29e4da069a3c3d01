// The Tipp's job and answer in their text form: what one side writes the other reads back
// unchanged, and a text that is no job or answer is refused.
#include "assistant/hint_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

// Builds a row that, by default, cites no lines and is available.
ProofLine line(const char* performator, const char* formula, const char* rule,
               std::array<int, 3> cited = {NoLine, NoLine, NoLine}, bool available = true) {
    ProofLine result;
    result.performator = performator;
    result.formula = formula;
    result.rule = rule;
    result.applicationLines = cited;
    result.available = available;
    return result;
}

// Compares the four fields that job rows and answer steps share; availability is checked
// separately for jobs.
void expectSameLine(const ProofLine& read, const ProofLine& written) {
    EXPECT_EQ(read.performator, written.performator);
    EXPECT_EQ(read.formula, written.formula);
    EXPECT_EQ(read.rule, written.rule);
    EXPECT_EQ(read.applicationLines, written.applicationLines);
}

// Only printable ASCII from 0x20 to 0x7E passes; bytes of 0x80 and above fail whether char is
// signed (they are negative) or not.
bool printable(const std::string& text) {
    for (const char c : text)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

TEST(hint_job, a_job_reads_back_as_written_in_printable_ascii) {
    ProofSheet sheet;
    // The rows are then written straight into lines, bypassing entry checks, so any content can be
    // tested.
    sheet.clearSheet();
    // A non-ASCII performator, control characters in a formula, and negative and extreme
    // citations: the text must carry them all and read them back.
    const ProofLine rows[] = {
        line("Es-gilt", "(AsA)", "Beh", {NoLine, NoLine, NoLine}, false), line("Sei", "A", "AR"),
        line("W\xE4re", "%\t\n\x01", "KB", {-7, 0, 2147483647}),  // whatever a row holds
    };
    for (const ProofLine& row : rows) sheet.lines[sheet.lineCount++] = row;

    // A job turned into text and read back must be unchanged, availability included.
    const std::string text = hintJobText(hintJobOf(sheet));
    EXPECT_TRUE(printable(text)) << text;
    const std::optional<HintJob> read = readHintJob(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectSameLine(read->rows[i], rows[i]);
        EXPECT_EQ(read->rows[i].available, rows[i].available);
    }
    // The sheet rebuilt from the read job keeps the control characters exactly.
    const std::optional<ProofSheet> again = sheetOfHintJob(*read);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->lineCount, 3);
    EXPECT_EQ(again->lines[2].formula, "%\t\n\x01");
}

TEST(hint_job, a_derivation_job_carries_its_conclusion) {
    // The conclusion holds a space and a %, and both must survive the round trip.
    HintJob job{{line("Da", "(AsB)", "Anz"), line("Da", "A", "Anz")}, "n(B k %)"};
    const std::string text = hintJobText(job);
    EXPECT_TRUE(printable(text)) << text;
    const std::optional<HintJob> read = readHintJob(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rows.size(), 2u);
    EXPECT_EQ(read->conclusion, "n(B k %)");

    // Each broken text misplaces or misshapes the conclusion field and must be refused.
    for (const char* broken :
         {"J|C A", "J|1 Da A Anz 100 100 100|C ",
          "J|1 Da A Anz 100 100 100|C A|1 Da A Anz 100 100 100", "J|1 Da A Anz 100 100 100|C A B"})
        EXPECT_FALSE(readHintJob(broken).has_value()) << broken;
}

TEST(hint_job, an_answer_reads_back_as_written_in_printable_ascii) {
    // Three shapes: steps with ideas (one idea non-ASCII, one empty), a verdict alone, and an
    // empty answer.
    const HintAnswer steps{{{line("Also", "(AsA)", "SE", {1, 1, NoLine}), "Die Idee: \xDC"},
                            {line("Sei", "B", "AR"), ""}},
                           {}};
    const HintAnswer verdict{{}, "Der Beweis ist schon vollst\xE4ndig."};
    const HintAnswer stopped{};
    for (const HintAnswer* answer : {&steps, &verdict, &stopped}) {
        const std::string text = hintAnswerText(*answer);
        SCOPED_TRACE(text);
        EXPECT_TRUE(printable(text));
        const std::optional<HintAnswer> read = readHintAnswer(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->verdict, answer->verdict);
        ASSERT_EQ(read->steps.size(), answer->steps.size());
        for (std::size_t i = 0; i < answer->steps.size(); ++i) {
            expectSameLine(read->steps[i].line, answer->steps[i].line);
            EXPECT_EQ(read->steps[i].idea, answer->steps[i].idea);
        }
    }
}

TEST(hint_job, a_text_that_is_no_job_or_answer_is_refused) {
    // Each text breaks the format in one way: empty input, a bad escape, a wrong tag, a wrong
    // field count, or a non-numeric or out-of-range value.
    const char* const notJobs[] = {
        "",
        "%",
        "%4",
        "%GG",
        "J",
        "J|",
        "X|1 Sei A AR 100 100 100",
        "J|1 Sei A AR 100 100",              // a field missing
        "J|1 Sei A AR 100 100 100 ",         // one too many
        "J|2 Sei A AR 100 100 100",          // availability neither 1 nor 0
        "J|1 Sei A AR 100 100 99999999999",  // beyond int
        "J|1 Sei A AR 100 x 100",
        "J|1 Sei %4 AR 100 100 100",  // a broken escape
    };
    for (const char* text : notJobs) EXPECT_FALSE(readHintJob(text).has_value()) << text;
    std::string tooLong = "J";
    // MaxLines + 1 rows, one more than a sheet holds, must be refused.
    for (int row = 0; row <= MaxLines; ++row) tooLong += "|1 Sei A AR 100 100 100";
    EXPECT_FALSE(readHintJob(tooLong).has_value());

    const char* const notAnswers[] = {
        "",
        "%",
        "%4",
        "%GG",
        "X",
        "S",
        "S|a b",
        "V%G1",
        "S|Sei A AR 100 100 9999 idee",  // cites no row of a sheet
        "S|Sei A AR -1 100 100 idee",
    };
    // Answers are refused in the same way, including citations that no sheet row could carry.
    for (const char* text : notAnswers) EXPECT_FALSE(readHintAnswer(text).has_value()) << text;
}

TEST(hint_job, a_job_without_rows_or_beyond_a_sheet_gives_no_sheet) {
    EXPECT_FALSE(sheetOfHintJob(HintJob{}).has_value());
    // An empty job gives no sheet, and a sheet holds at most MaxLines rows.
    EXPECT_FALSE(sheetOfHintJob(HintJob{std::vector<ProofLine>(MaxLines + 1)}).has_value());
    EXPECT_TRUE(sheetOfHintJob(HintJob{std::vector<ProofLine>(MaxLines)}).has_value());
}

}  // namespace
}  // namespace tessaro
