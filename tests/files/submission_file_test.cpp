/*
 * Checks the submission file: submissionFileText writes a Submission, whose strings are
 * Windows-1252, as UTF-8 lines ending in CR LF. The lines are a version line, the title, a
 * 64-hex-digit fingerprint, the name, the number, a task count, then each task as "Aufgabe n"
 * followed by its derivation in the session file's form, and finally "Ende". parseSubmission
 * returns a FileReading whose problem names the line and what was expected there. The problem is
 * in Windows-1252 and is converted for comparison, and a refused file leaves the content empty.
 */
#include "files/submission_file.h"

#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace tessaro {
namespace {

// The cited lines default to NoLine, so most rows need only their first four arguments.
ProofLine row(bool available, const char* performator, const char* formula, const char* rule,
              int a = NoLine, int b = NoLine, int c = NoLine) {
    ProofLine line;
    line.available = available;
    line.performator = performator;
    line.formula = formula;
    line.rule = rule;
    line.applicationLines = {a, b, c};
    return line;
}

// 64 lowercase hex digits, the form the fingerprint line requires; 64 uppercase ones are refused
// below.
const std::string Fingerprint(64, 'a');

Submission sample() {
    Submission s;
    s.title = "Blatt 3 \x96 Quantoren";
    s.fingerprint = Fingerprint;
    s.name = "J\xFCrgen M\xFCller";
    s.number = "123456";
    // The middle task is empty, so the file must also carry a task with zero rows.
    s.tasks = {{row(false, "Es-gilt", "(AsA)", "Beh"), row(false, "Sei", "A", "AR"),
                row(true, "Also", "(AsA)", "SE", 1, 1)},
               {},
               {row(true, "Da", "(AsB)", "Anz"), row(true, "W\xE4re", "nA", "AR")}};
    return s;
}

const std::string SampleText =
    "Tessaro-Abgabe 1\r\n"
    "\xC3\x9C"
    "bungsblatt: Blatt 3 \xE2\x80\x93 Quantoren\r\n"
    "Fingerabdruck: " +
    Fingerprint +
    "\r\n"
    "Name: J\xC3\xBCrgen M\xC3\xBCller\r\n"
    "Matrikelnummer: 123456\r\n"
    "Aufgaben: 3\r\n"
    "Aufgabe 1\r\n3\r\n"
    "0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n"
    "0\r\nSei\r\nA\r\nAR\r\n100\r\n100\r\n100\r\n"
    "1\r\nAlso\r\n(AsA)\r\nSE\r\n1\r\n1\r\n100\r\n"
    "Aufgabe 2\r\n0\r\n"
    "Aufgabe 3\r\n2\r\n"
    "1\r\nDa\r\n(AsB)\r\nAnz\r\n100\r\n100\r\n100\r\n"
    "1\r\nW\xC3\xA4re\r\nnA\r\nAR\r\n100\r\n100\r\n100\r\n"
    "Ende\r\n";

TEST(submission_file, writes_utf8_lines_with_the_derivation_form_of_every_task) {
    EXPECT_EQ(submissionFileText(sample()), SampleText);
}

TEST(submission_file, reads_what_it_writes_with_any_line_end) {
    std::string lf = SampleText;
    // Erases each CR; the next search starts at the LF that moved into its place.
    for (std::size_t at = lf.find("\r\n"); at != lf.npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    // CR LF, bare LF, and a UTF-8 byte order mark with trailing blank lines must all read the
    // same.
    for (const std::string& bytes : {SampleText, lf, "\xEF\xBB\xBF" + SampleText + "\r\n \r\n"}) {
        const FileReading<Submission> reading = parseSubmission(bytes);
        ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
        EXPECT_EQ(submissionFileText(reading.content), SampleText);  // every value, every row
    }
}

TEST(submission_file, a_line_break_in_a_name_stays_on_its_line) {
    Submission s = sample();
    // Two CR LF bytes in the name are written as two spaces, so the number is still read from its
    // own line.
    s.name = "Eva\r\nMatrikelnummer: 1";
    const FileReading<Submission> reading = parseSubmission(submissionFileText(s));
    ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
    EXPECT_EQ(reading.content.name, "Eva  Matrikelnummer: 1");
    EXPECT_EQ(reading.content.number, "123456");
}

TEST(submission_file, every_kind_of_damage_is_refused_whole_with_its_line) {
    const auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = SampleText;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const auto cut = [](const std::string& before) {
        return SampleText.substr(0, SampleText.find(before));
    };
    struct Case {
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"", "Sie ist leer."},
        {"\r\n  \r\n", "Sie ist leer."},
        {"2\r\n0\r\n", "Sie ist keine Abgabe zu einem Übungsblatt von Tessaro."},
        {"\x89PNG\r\n\x1A\n", "Sie ist keine Abgabe zu einem Übungsblatt von Tessaro."},
        {replaced("Tessaro-Abgabe 1", "Tessaro-Abgabe 2"),
         "Sie ist eine Abgabe in der Version „2“, die diese Ausgabe von Tessaro nicht kennt."},
        {cut("Fingerabdruck"), "Zeile 3 fehlt (der Fingerabdruck des Übungsblatts)."},
        {replaced("Fingerabdruck: ", "Fingerabdruck: x"),
         "Zeile 3 enthält „x"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa…“ statt 64 Hexadezimalziffern (der "
         "Fingerabdruck des Übungsblatts)."},
        {replaced(Fingerprint, std::string(64, 'A')),
         "Zeile 3 enthält „AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…“ statt 64 Hexadezimalziffern (der "
         "Fingerabdruck des Übungsblatts)."},
        {replaced("Name: ", "Nachname: "),
         "Zeile 4 enthält „Nachname: Jürgen Müller“ statt „Name: …“ (der Name)."},
        {cut("Matrikelnummer"), "Zeile 5 fehlt (die Matrikelnummer)."},
        {replaced("Aufgaben: 3", "Aufgaben: 0"),
         "Zeile 6 enthält „0“ statt einer ganzen Zahl von 1 bis 50 (die Anzahl der Aufgaben)."},
        {replaced("Aufgaben: 3", "Aufgaben: 51"),
         "Zeile 6 enthält „51“ statt einer ganzen Zahl von 1 bis 50 (die Anzahl der Aufgaben)."},
        {replaced("Aufgaben: 3", "Aufgaben: 4"),
         "Zeile 48 enthält „Ende“ statt „Aufgabe 4“ (der "
         "Anfang von Aufgabe 4)."},
        {replaced("Aufgaben: 3", "Aufgaben: 2"),
         "Zeile 32 enthält „Aufgabe 3“ statt „Ende“ (das Ende der Abgabe)."},
        {replaced("Aufgabe 1\r\n3", "Aufgabe 1\r\n100"),
         "Zeile 8 enthält „100“ statt einer ganzen Zahl von 0 bis 99 (die Zeilenzahl von "
         "Aufgabe 1)."},
        {replaced("Aufgabe 1\r\n3", "Aufgabe 1\r\n4"),
         "Zeile 30 enthält „Aufgabe 2“ statt 0 oder 1 (die Verfügbarkeit von Ableitungszeile 3 "
         "in Aufgabe 1)."},
        {replaced("Aufgabe 1\r\n3", "Aufgabe 1\r\n2"),
         "Zeile 23 enthält „1“ statt „Aufgabe 2“ (der Anfang von Aufgabe 2)."},
        {replaced("Aufgabe 2", "Aufgabe 5"),
         "Zeile 30 enthält „Aufgabe 5“ statt „Aufgabe 2“ (der Anfang von Aufgabe 2)."},
        {replaced("SE\r\n1\r\n1", "SE\r\neins\r\n1"),
         "Zeile 27 enthält „eins“ statt einer ganzen Zahl (die 1. Anwendungszeile von "
         "Ableitungszeile 2 in Aufgabe 1)."},
        {cut("1\r\nW\xC3\xA4re"),
         "Zeile 41 fehlt (die Verfügbarkeit von Ableitungszeile 1 in "
         "Aufgabe 3)."},
        {cut("Ende"), "Zeile 48 fehlt (das Ende der Abgabe)."},
        {SampleText + "Aufgabe 4\r\n", "Zeile 49 enthält „Aufgabe 4“ nach dem Ende der Abgabe."},
        {replaced("Name: J\xC3\xBCrgen", "Name: \xE2\x82\xAC\xCE\xB1"),
         "Zeile 4 enthält das Zeichen U+03B1, das es in Windows-1252 nicht gibt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const FileReading<Submission> reading = parseSubmission(c.bytes);
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        // A refused file yields no partial content: the title and the tasks stay empty.
        EXPECT_TRUE(reading.content.title.empty() && reading.content.tasks.empty());
    }
}

}  // namespace
}  // namespace tessaro
