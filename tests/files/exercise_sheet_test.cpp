/*
 * Tests parseExerciseSheet, which reads a teacher's exercise sheet into an ExerciseSheet of title,
 * tasks with number, points, premises and conclusion, and hints, and tests the fingerprint
 * computed from it. Reading accepts UTF-8 with or without a byte order mark as well as
 * Windows-1252, with LF or CR LF, and stores text as Windows-1252. A broken sheet is refused whole
 * with an empty sheet and a problem naming the line. normalisedSheetText rebuilds a fixed text
 * from title, task numbers, points and formulas, and sheetFingerprint hashes it, so hints,
 * comments and spacing leave the hash alone.
 */
#include "files/exercise_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace tessaro {
namespace {

// The sheet of the README, as a teacher types it in an editor set to UTF-8.
const std::string Blatt3 =
    "# Blatt 3: comments start with #, blank lines are ignored\n"
    "\xC3\x9C"
    "bungsblatt: Blatt 3 \xE2\x80\x93 Quantoren\n"
    "Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x))\n"
    "Hinweis: Beginne mit einer Annahme.\n"
    "\n"
    "Aufgabe 2 (3 Punkte): (AsB), nB \xE2\x8A\xA2 nA\n"
    "Aufgabe 3 (1 Punkt): ((A\xE2\x86\x92"
    "B)\xE2\x86\x92((B\xE2\x86\x92"
    "C)\xE2\x86\x92(A\xE2\x86\x92"
    "C)))\n";

// The expected reading of Blatt3: the title without its keyword, the dash as its Windows-1252
// byte, task 3 with the letter s in place of its arrows, and hints with one entry per task, empty
// where a task has none.
ExerciseSheet blatt3() {
    ExerciseSheet sheet;
    sheet.title = "Blatt 3 \x96 Quantoren";
    sheet.tasks = {{1, 2, {}, "(QxF(x)sqxF(x))"},
                   {2, 3, {"(AsB)", "nB"}, "nA"},
                   {3, 1, {}, "((AsB)s((BsC)s(AsC)))"}};
    sheet.hints = {"Beginne mit einer Annahme.", "", ""};
    return sheet;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    // Each LF becomes CR LF; every other byte is kept.
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// ---- Good sheets ----

TEST(exercise_sheet_parse, reads_the_example_in_every_spelling_a_teacher_may_save) {
    // The same sheet in Windows-1252 with CR LF, |- in place of the UTF-8 symbol, no blanks around
    // separators, a leading tab, a blank before the colon and trailing blanks; it must read as the
    // same sheet.
    const std::string windows1252 =
        "# Blatt 3\r\n"
        "\xDC"
        "bungsblatt: Blatt 3 \x96 Quantoren\r\n"
        "Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x))\r\n"
        "Hinweis: Beginne mit einer Annahme.\r\n"
        "Aufgabe 2 (3 Punkte):(AsB),nB|-nA\r\n"
        "\tAufgabe 3 (1 Punkt) : ((AsB)s((BsC)s(AsC)))   \r\n";
    const struct {
        const char* name;
        std::string bytes;
    } spellings[] = {
        {"utf8_lf", Blatt3},
        {"utf8_crlf", withCrLf(Blatt3)},
        {"utf8_bom", "\xEF\xBB\xBF" + Blatt3},
        {"windows1252", windows1252},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.name);
        const FileReading<ExerciseSheet> reading = parseExerciseSheet(spelling.bytes);
        // The problem is Windows-1252 text, so it is converted before gtest prints it.
        ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
        EXPECT_EQ(reading.content, blatt3());
    }
}

TEST(exercise_sheet_parse, premises_are_split_at_commas_outside_brackets_only) {
    // The commas inside E(...) belong to the formula, so only the comma after the closing bracket
    // splits the premises.
    const auto reading = parseExerciseSheet(
        "\xC3\x9C"
        "bungsblatt: Relationen\n"
        "Aufgabe 1 (0 Punkte): QxQyQzE(x,y,z), E(S,T,U) |- qzE(S,T,z)\n");
    ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
    EXPECT_EQ(reading.content.tasks.front().premises,
              (std::vector<FormulaText>{"QxQyQzE(x,y,z)", "E(S,T,U)"}));
    EXPECT_EQ(reading.content.tasks.front().conclusion, "qzE(S,T,z)");
}

TEST(exercise_sheet_parse, fifty_tasks_and_a_hundred_points_are_the_most) {
    std::string text =
        "\xC3\x9C"
        "bungsblatt: Viel\n";
    // MaxSheetTasks tasks of 100 points each is the limit; the broken-sheets test shows a 51st
    // task refused.
    for (int n = 1; n <= MaxSheetTasks; ++n)
        text += "Aufgabe " + std::to_string(n) + " (100 Punkte): (AsA)\n";
    const auto reading = parseExerciseSheet(text);
    ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
    EXPECT_EQ(reading.content.tasks.size(), 50u);
    EXPECT_EQ(reading.content.tasks.back().points, 100);
}

// ---- Broken sheets: refused whole, naming the line and the fault ----

TEST(exercise_sheet_parse, broken_sheets_are_refused_whole_and_name_line_and_fault) {
    const std::string title =
        "\xC3\x9C"
        "bungsblatt: Blatt\n";
    // A minimal valid task; cases add it after title to reach the line under test.
    const std::string task1 = "Aufgabe 1 (1 Punkt): (AsA)\n";
    std::string fiftyOne = title;
    for (int n = 1; n <= 51; ++n)
        fiftyOne += "Aufgabe " + std::to_string(n) + " (1 Punkt): (AsA)\n";
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // The title must come first, after any comments, and only once; the only keywords are the
    // title keyword, Aufgabe and Hinweis. Tasks must be numbered 1, 2, 3 without gap or repeat,
    // and points must be a whole number from 0 to 100 in brackets, followed by a colon.
    const Case cases[] = {
        {"", "Sie ist leer."},
        {"# nur ein Kommentar\r\n\r\n", "Sie ist leer."},
        {task1,
         "Zeile 1: Das Übungsblatt muss mit seinem Titel beginnen: „Übungsblatt: …“ "
         "(Kommentare mit # dürfen davor stehen)."},
        {"\xC3\x9C"
         "bungsblatt:   \n" +
             task1,
         "Zeile 1: Nach „Übungsblatt:“ fehlt der Titel."},
        {title + task1 + title, "Zeile 3: Das Übungsblatt hat schon einen Titel."},
        {title, "Das Übungsblatt enthält keine Aufgabe."},
        {title + "L\xC3\xB6sung: (AsA)\n",
         "Zeile 2 beginnt mit „Lösung:“, das ist kein Stichwort eines Übungsblatts. Erlaubt sind "
         "„Übungsblatt:“, „Aufgabe“ und „Hinweis:“; Kommentare beginnen mit #."},
        {title + "Datei: /etc/passwd\n",
         "Zeile 2 beginnt mit „Datei:“, das ist kein Stichwort eines Übungsblatts. Erlaubt sind "
         "„Übungsblatt:“, „Aufgabe“ und „Hinweis:“; Kommentare beginnen mit #."},
        {title + "Aufgaben 1 (1 Punkt): (AsA)\n",
         "Zeile 2 beginnt mit „Aufgaben“, das ist kein Stichwort eines Übungsblatts. Erlaubt sind "
         "„Übungsblatt:“, „Aufgabe“ und „Hinweis:“; Kommentare beginnen mit #."},
        {title + "Aufgabe (1 Punkt): (AsA)\n",
         "Zeile 2: Nach „Aufgabe“ fehlt die Nummer der Aufgabe."},
        {title + task1 + task1, "Zeile 3: Die Aufgabe 1 gibt es schon."},
        {title + "Aufgabe 2 (1 Punkt): (AsA)\n",
         "Zeile 2: Hier steht Aufgabe 2, die nächste Aufgabe ist aber Aufgabe 1 (die Aufgaben "
         "werden 1, 2, 3, … gezählt)."},
        {title + "Aufgabe 0 (1 Punkt): (AsA)\n",
         "Zeile 2: Hier steht Aufgabe 0, die nächste Aufgabe ist aber Aufgabe 1 (die Aufgaben "
         "werden 1, 2, 3, … gezählt)."},
        {title + task1 + "Aufgabe 3 (1 Punkt): (AsA)\n",
         "Zeile 3: Hier steht Aufgabe 3, die nächste Aufgabe ist aber Aufgabe 2 (die Aufgaben "
         "werden 1, 2, 3, … gezählt)."},
        {fiftyOne, "Zeile 52: Ein Übungsblatt hat höchstens 50 Aufgaben."},
        {title + "Aufgabe 1: (AsA)\n",
         "Zeile 2: Nach der Nummer der Aufgabe fehlen ihre Punkte, z. B. „(2 Punkte)“, und ein "
         "Doppelpunkt."},
        {title + "Aufgabe 1 (2 Punkte) (AsA)\n",
         "Zeile 2: Nach der Nummer der Aufgabe fehlen ihre Punkte, z. B. „(2 Punkte)“, und ein "
         "Doppelpunkt."},
        {title + "Aufgabe 1 (2): (AsA)\n",
         "Zeile 2: Nach der Nummer der Aufgabe fehlen ihre Punkte, z. B. „(2 Punkte)“, und ein "
         "Doppelpunkt."},
        {title + "Aufgabe 1 (101 Punkte): (AsA)\n",
         "Zeile 2: „101“ ist keine Punktzahl: Erlaubt ist eine ganze Zahl von 0 bis 100."},
        {title + "Aufgabe 1 (-1 Punkte): (AsA)\n",
         "Zeile 2: „-1“ ist keine Punktzahl: Erlaubt ist eine ganze Zahl von 0 bis 100."},
        {title + "Aufgabe 1 (1,5 Punkte): (AsA)\n",
         "Zeile 2: „1,5“ ist keine Punktzahl: Erlaubt ist eine ganze Zahl von 0 bis 100."},
        {title + "Aufgabe 1 (99999999999 Punkte): (AsA)\n",
         "Zeile 2: „99999999999“ ist keine Punktzahl: Erlaubt ist eine ganze Zahl von 0 bis 100."},
        {title + "Aufgabe 1 (2 Punkte):   \n", "Zeile 2: Nach „:“ fehlt die Formel der Aufgabe."},
        {title + "Aufgabe 1 (2 Punkte): (AsA\n",
         "Zeile 2: Die Formel „(AsA“ nimmt Tessaro als Zeile der Aufgabe nicht an: Keine "
         "korrekte Formel"},
        {title + "Aufgabe 1 (2 Punkte): QxF(X)\n",
         "Zeile 2: Die Formel „QxF(X)“ nimmt Tessaro als Zeile der Aufgabe nicht an: in "
         "objektsprachlichen Behauptungen sind keine Parameter zulässig"},
        {title + "Aufgabe 1 (2 Punkte): (AsQxF(x))\n",
         "Zeile 2: Die Formel „(AsQxF(x))“ nimmt Tessaro als Zeile der Aufgabe nicht an: "
         "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht vermischt "
         "werden"},
        {title + "Aufgabe 1 (2 Punkte): A, QxF(x) \xE2\x8A\xA2 A\n",
         "Zeile 2: Die Formel „QxF(x)“ nimmt Tessaro als Zeile der Aufgabe nicht an: Es darf "
         "keine prädikatenlogische Aussage in einem Beweisschema oder einem Ableitungsschema "
         "eingegeben werden."},
        {title + "Aufgabe 1 (2 Punkte): F(x) |- F(a)\n",
         "Zeile 2: Die Formel „F(x)“ nimmt Tessaro als Zeile der Aufgabe nicht an: Keine "
         "geschlossene formel. Ungebundene Variablen: x Keine geschlossene Formel. Ungebundene "
         "Variablen: x"},  // both texts, as line 0 of the window shows them
        {title + "Aufgabe 1 (2 Punkte): (AsB), A\n",
         "Zeile 2: Nach den Prämissen fehlt „|-“ mit der Konklusion."},
        {title + "Aufgabe 1 (2 Punkte): (AsB), A |-  \n",
         "Zeile 2: Nach „|-“ fehlt die Konklusion."},
        {title + "Aufgabe 1 (2 Punkte): |- A\n",
         "Zeile 2: Vor „|-“ oder zwischen zwei Kommas fehlt eine Prämisse."},
        {title + "Aufgabe 1 (2 Punkte): A, , B |- A\n",
         "Zeile 2: Vor „|-“ oder zwischen zwei Kommas fehlt eine Prämisse."},
        {title + "Aufgabe 1 (2 Punkte): A |- B \xE2\x8A\xA2 A\n",
         "Zeile 2: Die Aufgabe enthält „|-“ zweimal."},
        {title + "Hinweis: zu nichts\n" + task1,
         "Zeile 2: Der Hinweis gehört zu keiner Aufgabe: Er steht unter der Aufgabe, zu der er "
         "gehört."},
        {title + task1 + "Hinweis: eins\nHinweis: zwei\n",
         "Zeile 4: Die Aufgabe 1 hat schon einen Hinweis."},
        {"\xC3\x9C"
         "bungsblatt: Blatt \xCE\xB1\n" +
             task1,
         "Zeile 1 enthält das Zeichen U+03B1, das es in Windows-1252 nicht gibt."},
        {title + "Aufgabe 1 (2 Punkte): (A\xE2\x87\x92"
                 "A)\n",
         "Zeile 2 enthält das Zeichen U+21D2, das es in Windows-1252 nicht gibt."},
        {title + "Aufgabe 1 (2 Punkte): " + std::string(MaxFormulaBytes, 'n') + "A\n",
         "Zeile 2 ist länger als 32.767 Zeichen (Übungsblatt)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const FileReading<ExerciseSheet> reading = parseExerciseSheet(c.bytes);
        EXPECT_FALSE(reading.ok());
        // Compared in UTF-8 so the expected texts can be plain literals.
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        // An empty ExerciseSheet, so nothing read before the fault is kept.
        EXPECT_EQ(reading.content, ExerciseSheet{});
    }
}

// ---- The fingerprint ----

TEST(exercise_sheet_fingerprint, is_sha256_of_title_numbers_points_and_formulas_in_letters) {
    // Points lose their word, premises are joined by ", " and followed by " |- ", hints are left
    // out, the dash is written back in UTF-8, and every line ends with LF.
    EXPECT_EQ(normalisedSheetText(blatt3()),
              "\xC3\x9C"
              "bungsblatt: Blatt 3 \xE2\x80\x93 Quantoren\n"
              "Aufgabe 1 (2): (QxF(x)sqxF(x))\n"
              "Aufgabe 2 (3): (AsB), nB |- nA\n"
              "Aufgabe 3 (1): ((AsB)s((BsC)s(AsC)))\n");
    // 64 characters, the length of a SHA-256 digest written as two characters per byte.
    EXPECT_EQ(sheetFingerprint(blatt3()).size(), 64u);
}

TEST(exercise_sheet_fingerprint, hints_comments_blanks_and_spelling_keep_it) {
    // Taken from the parsed text, so the spellings below are compared through parsing as well.
    const std::string fingerprint = sheetFingerprint(parseExerciseSheet(Blatt3).content);
    // Changed and added hints, a new comment, extra blank lines, Punkt and Punkte swapped, other
    // spacing around comma and colon, and a CR LF ending; none of these reaches the normalised
    // text.
    const std::string same[] = {
        "\xC3\x9C"
        "bungsblatt: Blatt 3 \xE2\x80\x93 Quantoren\n"
        "Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x))\n"
        "Hinweis: Nimm das Antezedens an.\n"
        "# ein neuer Kommentar\n\n\n"
        "Aufgabe 2 (3 Punkt): (AsB) ,nB |- nA\n"
        "Hinweis: neu\n"
        "Aufgabe 3 (1 Punkte):((AsB)s((BsC)s(AsC)))\r\n",
    };
    for (const std::string& text : same) {
        const auto reading = parseExerciseSheet(text);
        ASSERT_TRUE(reading.ok()) << windows1252ToUtf8(reading.problem);
        EXPECT_EQ(sheetFingerprint(reading.content), fingerprint);
    }
}

TEST(exercise_sheet_fingerprint, title_points_formulas_and_tasks_change_it) {
    const std::string fingerprint = sheetFingerprint(blatt3());
    // Applies one edit to a fresh copy of blatt3 and returns its fingerprint, so each check
    // differs from the reference by that edit alone.
    const auto changed = [](auto change) {
        ExerciseSheet sheet = blatt3();
        change(sheet);
        return sheetFingerprint(sheet);
    };
    EXPECT_NE(changed([](ExerciseSheet& s) { s.title = "Blatt 4"; }), fingerprint);
    EXPECT_NE(changed([](ExerciseSheet& s) { s.tasks[0].points = 3; }), fingerprint);
    EXPECT_NE(changed([](ExerciseSheet& s) { s.tasks[1].conclusion = "nnA"; }), fingerprint);
    EXPECT_NE(changed([](ExerciseSheet& s) { s.tasks[1].premises.pop_back(); }), fingerprint);
    EXPECT_NE(changed([](ExerciseSheet& s) { s.tasks.pop_back(); }), fingerprint);
    // A premise moved into the conclusion is another task, though the letters are the same.
    EXPECT_NE(changed([](ExerciseSheet& s) { s.tasks[1].premises = {"(AsB),nB"}; }), fingerprint);
    // Hints are not in the normalised text, so changing them keeps the fingerprint.
    EXPECT_EQ(changed([](ExerciseSheet& s) { s.hints = {"", "", "x"}; }), fingerprint);
}

}  // namespace
}  // namespace tessaro
