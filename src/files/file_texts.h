// Every German text of the file area in one table: what keeps a file from being read or
// written, what a reader finds wrong in a file, and the notices that name the file.
//
// The texts are kept verbatim on purpose, slips, blanks and typographic quotes included:
// students and teachers know them as they stand, and the tests compare them byte for byte.
// Do not "correct" them; a changed byte is a changed message.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "formula/notation.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace tessaro::file_texts {

// ---- What keeps a file from being read or written (a problem, Windows-1252) ----

inline const std::string& CannotOpen = "Sie lässt sich nicht öffnen."_w1252;
inline const std::string& TooLarge = "Sie ist größer als 16 MB."_w1252;
inline const std::string& CannotRead = "Sie lässt sich nicht lesen."_w1252;
inline const std::string& FolderNotWritable =
    "Im Ordner der Datei lässt sich nicht schreiben."_w1252;
inline const std::string& WritingFailed = "Beim Schreiben ist ein Fehler aufgetreten."_w1252;
inline const std::string& CannotReplace = "Die Datei lässt sich nicht ersetzen."_w1252;
inline const std::string& DiskFull = "Auf dem Datenträger ist nicht genug Platz."_w1252;
inline const std::string& SyncFailed =
    "Beim Übertragen auf den Datenträger ist ein Fehler aufgetreten."_w1252;
inline const std::string& PermissionsNotKept =
    "Die Zugriffsrechte der Datei lassen sich nicht übernehmen."_w1252;
inline const std::string& LinkUnresolvable =
    "Die symbolische Verknüpfung lässt sich nicht auflösen."_w1252;

// ---- What a reader finds wrong (a problem, Windows-1252) ----
// `what` names the value in the reader's words, as the functions below give it.

inline const std::string& Empty = "Sie ist leer."_w1252;

// A file read as UTF-8 that holds a character outside Windows-1252, written as U+ and at least
// four hexadecimal digits, since the message itself cannot show it.
inline std::string notInWindows1252(int line, char32_t character) {
    std::string digits;
    for (char32_t rest = character; rest > 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[rest & 0xF]);
    return "Zeile " + numberText(line) + " enthält das Zeichen U+"_w1252 + digits +
           ", das es in Windows-1252 nicht gibt.";
}

// „word“ for a message, cut short so that a long broken line cannot flood the notice.
inline std::string quoted(std::string_view word) {
    constexpr std::size_t Shown = 30;
    std::string text = "„"_w1252 + std::string(word.substr(0, Shown));
    if (word.size() > Shown) text += "…"_w1252;
    return text + "“"_w1252;
}

inline std::string lineMissing(int line, std::string_view what) {
    return "Zeile " + numberText(line) + " fehlt (" + std::string(what) + ").";
}

inline std::string lineTooLong(int line, std::string_view what) {
    return "Zeile " + numberText(line) + " ist länger als 32.767 Zeichen ("_w1252 +
           std::string(what) + ").";
}

// instead: what should have stood there, one of the texts that follow.
inline std::string lineHolds(int line, std::string_view word, std::string_view instead,
                             std::string_view what) {
    return "Zeile " + numberText(line) + " enthält "_w1252 + quoted(word) + " statt " +
           std::string(instead) + " (" + std::string(what) + ").";
}

inline const std::string& ZeroOrOne = "0 oder 1"_w1252;
inline const std::string& AnInteger = "einer ganzen Zahl"_w1252;
inline const std::string& ACollectionCount = "einer ganzen Zahl von 0 bis 99"_w1252;
inline const std::string& ALevel = "einer ganzen Zahl von 1 bis 8"_w1252;
inline const std::string& APointCount = "einer ganzen Zahl ab 0"_w1252;
inline const std::string& ASchema = "eines Aussagenschemas"_w1252;
inline const std::string& ATheorem =
    "einer geschlossenen objektsprachlichen Formel ohne Parameter"_w1252;

// The derivation file: its first line, its end, and the seven values of a row.

inline std::string notALineCount(int line, std::string_view word) {
    return "Zeile " + numberText(line) + " enthält "_w1252 + quoted(word) +
           " statt einer Zeilenzahl von 0 bis 99.";
}

inline std::string afterTheDerivation(int line, std::string_view word) {
    return "Zeile " + numberText(line) + " enthält "_w1252 + quoted(word) +
           " nach dem Ende der Ableitung.";
}

// value: 0 availability, 1 performator, 2 formula, 3 rule, 4 to 6 the application lines.
inline std::string rowValue(int value, int row) {
    static const std::array<std::string, 7> names = {"die Verfügbarkeit"_w1252,
                                                     "der Performator"_w1252,
                                                     "die Formel"_w1252,
                                                     "die Regel"_w1252,
                                                     "die 1. Anwendungszeile"_w1252,
                                                     "die 2. Anwendungszeile"_w1252,
                                                     "die 3. Anwendungszeile"_w1252};
    return names[value] + " von Ableitungszeile " + numberText(row);
}

// The list file: its values.

inline const std::string& SchemaCount = "die Anzahl der Schemata"_w1252;
inline const std::string& TheoremCount = "die Anzahl der Theoreme"_w1252;
inline const std::string& HighestLevel = "das höchste Level"_w1252;

inline std::string schemaEntry(int number) { return "das Schema Nr. " + numberText(number); }
inline std::string theoremEntry(int number) { return "das Theorem Nr. " + numberText(number); }
inline std::string levelPoints(int level) { return "die Punktzahl von Level " + numberText(level); }

// The exercise sheet: what breaks its rules. Each names the file line it stands on.

inline std::string sheetLine(int line, std::string_view what) {
    return "Zeile " + numberText(line) + ": " + std::string(what);
}

inline const std::string& SheetHasNoTask = "Das Übungsblatt enthält keine Aufgabe."_w1252;
inline const std::string& SheetTitleFirst =
    "Das Übungsblatt muss mit seinem Titel beginnen: „Übungsblatt: …“ (Kommentare mit # "
    "dürfen davor stehen)."_w1252;
inline const std::string& SheetTitleMissing = "Nach „Übungsblatt:“ fehlt der Titel."_w1252;
inline const std::string& SheetTitleRepeated = "Das Übungsblatt hat schon einen Titel."_w1252;
inline const std::string& SheetTooManyTasks = "Ein Übungsblatt hat höchstens 50 Aufgaben."_w1252;
inline const std::string& TaskNumberMissing = "Nach „Aufgabe“ fehlt die Nummer der Aufgabe."_w1252;
inline const std::string& TaskPointsMissing =
    "Nach der Nummer der Aufgabe fehlen ihre Punkte, z. B. „(2 Punkte)“, und ein "
    "Doppelpunkt."_w1252;
inline const std::string& TaskFormulaMissing = "Nach „:“ fehlt die Formel der Aufgabe."_w1252;
inline const std::string& TaskTwoTurnstiles = "Die Aufgabe enthält „|-“ zweimal."_w1252;
inline const std::string& TaskNoConclusion =
    "Nach den Prämissen fehlt „|-“ mit der Konklusion."_w1252;
inline const std::string& TaskConclusionMissing = "Nach „|-“ fehlt die Konklusion."_w1252;
inline const std::string& TaskPremiseMissing =
    "Vor „|-“ oder zwischen zwei Kommas fehlt eine Prämisse."_w1252;
inline const std::string& TaskTooManyPremises = "Eine Aufgabe hat höchstens 98 Prämissen."_w1252;
inline const std::string& HintWithoutTask =
    "Der Hinweis gehört zu keiner Aufgabe: Er steht unter der Aufgabe, zu der er gehört."_w1252;

inline std::string sheetUnknownKeyword(int line, std::string_view word) {
    return "Zeile " + numberText(line) + " beginnt mit "_w1252 + quoted(word) +
           ", das ist kein Stichwort eines Übungsblatts. Erlaubt sind „Übungsblatt:“, "
           "„Aufgabe“ und „Hinweis:“; Kommentare beginnen mit #."_w1252;
}

inline std::string taskNumberRepeated(int number) {
    return "Die Aufgabe " + numberText(number) + " gibt es schon."_w1252;
}

// The tasks are numbered 1, 2, 3, ... without a gap.
inline std::string taskNumberOutOfOrder(int number, int expected) {
    return "Hier steht Aufgabe " + numberText(number) +
           ", die nächste Aufgabe ist aber Aufgabe "_w1252 + numberText(expected) +
           " (die Aufgaben werden 1, 2, 3, … gezählt)."_w1252;
}

inline std::string notAPointCount(std::string_view word) {
    return quoted(word) + " ist keine Punktzahl: Erlaubt ist eine ganze Zahl von 0 bis 100."_w1252;
}

inline std::string hintRepeated(int number) {
    return "Die Aufgabe " + numberText(number) + " hat schon einen Hinweis."_w1252;
}

// message: what the line check says about the formula as a starting line of the task.
inline std::string formulaRefused(std::string_view formula, std::string_view message) {
    std::string_view said = message;
    while (said.starts_with(' ')) said.remove_prefix(1);
    return "Die Formel "_w1252 + quoted(formula) +
           " nimmt Tessaro als Zeile der Aufgabe nicht an: "_w1252 + std::string(said);
}

// The submission: its values, for the messages of the reader.

inline const std::string& SubmissionVersion = "die Versionszeile"_w1252;
inline const std::string& SubmissionTitle = "der Titel des Übungsblatts"_w1252;
inline const std::string& SubmissionFingerprint = "der Fingerabdruck des Übungsblatts"_w1252;
inline const std::string& SubmissionName = "der Name"_w1252;
inline const std::string& SubmissionNumber = "die Matrikelnummer"_w1252;
inline const std::string& SubmissionTaskCount = "die Anzahl der Aufgaben"_w1252;
inline const std::string& SubmissionEnd = "das Ende der Abgabe"_w1252;
inline std::string submissionTask(int number) {
    return "der Anfang von Aufgabe " + numberText(number);
}
inline std::string submissionRowCount(int number) {
    return "die Zeilenzahl von Aufgabe " + numberText(number);
}
// value: as rowValue; the row of the task's lines.
inline std::string submissionRowValue(int number, int value, int row) {
    return rowValue(value, row) + " in Aufgabe " + numberText(number);
}

inline const std::string& NotASubmission =
    "Sie ist keine Abgabe zu einem Übungsblatt von Tessaro."_w1252;
inline std::string submissionVersionUnknown(std::string_view version) {
    return "Sie ist eine Abgabe in der Version "_w1252 + quoted(version) +
           ", die diese Ausgabe von Tessaro nicht kennt."_w1252;
}
inline const std::string& ATaskCount = "einer ganzen Zahl von 1 bis 50"_w1252;
inline const std::string& ARowCount = "einer ganzen Zahl von 0 bis 99"_w1252;
inline const std::string& AFingerprint = "64 Hexadezimalziffern"_w1252;
inline std::string aTaskHeading(int number) {
    return "„Aufgabe "_w1252 + numberText(number) + "“"_w1252;
}
inline const std::string& AnEndLine = "„Ende“"_w1252;
inline std::string afterTheSubmission(int line, std::string_view word) {
    return "Zeile " + numberText(line) + " enthält "_w1252 + quoted(word) +
           " nach dem Ende der Abgabe.";
}

// ---- The notices that name the file (UTF-16, for the window) ----

// before, the path as the window shows it, then after.
inline std::u16string aboutFile(std::string_view before, const std::filesystem::path& path,
                                std::string_view after) {
    return windows1252ToUtf16(before) + pathText(path) + windows1252ToUtf16(after);
}

inline std::u16string derivationLoadNotice(const std::filesystem::path& path,
                                           std::string_view problem) {
    return aboutFile("Die Datei „"_w1252, path,
                     "“ kann nicht als Ableitung geladen werden: "_w1252 + std::string(problem));
}

inline std::u16string derivationSaveNotice(const std::filesystem::path& path,
                                           std::string_view problem) {
    return aboutFile("Die Ableitung kann nicht in der Datei „"_w1252, path,
                     "“ gespeichert werden: "_w1252 + std::string(problem) +
                         " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

inline std::u16string listLoadNotice(const std::filesystem::path& path, std::string_view problem) {
    return aboutFile("Die Datei „"_w1252, path,
                     "“ kann nicht als Schema- / Theoremliste geladen werden: "_w1252 +
                         std::string(problem) +
                         " Sammlungen und Spielstand bleiben unverändert."_w1252);
}

inline std::u16string listSaveNotice(const std::filesystem::path& path, std::string_view problem) {
    return aboutFile("Die Schema- / Theoremliste kann nicht in der Datei „"_w1252, path,
                     "“ gespeichert werden: "_w1252 + std::string(problem) +
                         " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

inline std::u16string sheetOpenNotice(const std::filesystem::path& path, std::string_view problem) {
    return aboutFile("Die Datei „"_w1252, path,
                     "“ kann nicht als Übungsblatt geöffnet werden: "_w1252 + std::string(problem));
}

inline std::u16string submissionReadNotice(const std::filesystem::path& path,
                                           std::string_view problem) {
    return aboutFile("Die Datei „"_w1252, path,
                     "“ kann nicht als Abgabe gelesen werden: "_w1252 + std::string(problem));
}

inline std::u16string submissionSaveNotice(const std::filesystem::path& path,
                                           std::string_view problem) {
    return aboutFile("Die Abgabe kann nicht in der Datei „"_w1252, path,
                     "“ gespeichert werden: "_w1252 + std::string(problem) +
                         " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

// format: "LaTeX" or "PDF".
inline std::u16string proofExportNotice(std::string_view format, const std::filesystem::path& path,
                                        std::string_view problem) {
    return aboutFile(
        "Der Beweis kann nicht als "_w1252 + std::string(format) + " in der Datei „"_w1252, path,
        "“ gespeichert werden: "_w1252 + std::string(problem) +
            " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

// ---- The columns of an exported proof (Windows-1252) ----

inline const std::string& LineColumn = "Zeile"_w1252;
inline const std::string& PerformatorColumn = "Performator"_w1252;
inline const std::string& FormulaColumn = "Formel"_w1252;
inline const std::string& RuleColumn = "Regel"_w1252;
inline const std::string& CitedLinesColumn = "Anwendungszeilen"_w1252;

}  // namespace tessaro::file_texts
