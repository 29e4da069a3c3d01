// The German texts the commands themselves write into the window, as Windows-1252 bytes; the
// checks' messages, the files' notices and the collections' captions have tables of their own.
//
// The texts are kept verbatim on purpose: students know them as they stand, and the tests
// compare them byte for byte. Do not "correct" them; a changed byte is a changed message.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_texts.h"
#include "text/windows1252_literal.h"

namespace tessaro::command_texts {

// ---- The "Enter" button, refused before the sheet is touched ----

inline const std::string& SheetFull =
    "Das Beweisblatt ist voll: Ein Beweis hat höchstens 99 Zeilen."_w1252;

// slot: 1 to 3
inline std::string noIntegerInField(int slot) {
    return "Keine gültige Anwendungszeile: Im Feld der "_w1252 + std::to_string(slot) +
           ". Anwendungszeile steht keine ganze Zahl.";
}

// ---- "Tipp" ----

inline const std::string& ProofAlreadyComplete = "Der Beweis ist schon vollständig."_w1252;
inline const std::string& DerivationAlreadyComplete =
    "Die Ableitung ist schon vollständig: Eine Zeile enthält die Konklusion."_w1252;

// The first press: the idea of the step (a sentence of its own) and the rule it takes.
inline std::string hintIdea(std::string_view idea, std::string_view ruleName) {
    return std::string(idea) + " Regel: " + std::string(ruleName) + ".";
}

// The third press: the line has been in the fields since the second; entering it is the
// student's own step.
inline const std::string& HintLineReady =
    "Die Zeile steht in den Eingabefeldern bereit; „Enter“ trägt sie ein."_w1252;

// While the search runs the button stops it, and the comment line says so; then it is "Tipp"
// again.
inline const std::u16string HintCaption = u"Tipp";
inline const std::u16string HintStopCaption = u"Suche stoppen";
inline const std::string& HintSearching =
    "Der Assistent sucht den nächsten Schritt … „Suche stoppen“ bricht die Suche ab."_w1252;
inline const std::string& HintSearchStopped = "Die Suche wurde abgebrochen."_w1252;

// ---- "Ableitung laden": a row of the file that the line check refuses ----

// row: the refused row of the derivation; later: how many rows of the file follow it; reason:
// the row's message, leading blanks of an appended fault dropped.
inline std::u16string derivationRowRefused(const std::filesystem::path& path, int row, int later,
                                           std::string_view reason) {
    std::string after =
        "“ wird nicht zugelassen und steht zur Korrektur in den Eingabefeldern."_w1252;
    if (row > 0) after += " Die Zeilen davor sind geladen.";
    if (later == 0) after += " Weitere Zeilen enthält die Datei nicht."_w1252;
    if (later == 1) after += " Die Zeile danach wurde nicht geladen.";
    if (later > 1) after += " Die " + numberText(later) + " Zeilen danach wurden nicht geladen.";
    const std::size_t start = std::min(reason.find_first_not_of(' '), reason.size());
    after += " Grund: " + std::string(reason.substr(start));
    return file_texts::aboutFile("Ableitungszeile " + numberText(row) + " der Datei „"_w1252, path,
                                 after);
}

// ---- Closing the window ----

inline const std::string& UnsavedWorkQuestion =
    "Der Beweis oder die Sammlungen enthalten ungespeicherte Änderungen. Trotzdem beenden?"_w1252;

// ---- The recovery file ----

inline const std::string& RecoveryQuestion =
    "Die letzte Sitzung wurde nicht beendet. Wiederherstellen?"_w1252;

// A problem (Windows-1252) for recoveryNotRestored.
inline const std::string& RecoveryDamaged = "Sie ist unvollständig oder beschädigt."_w1252;

inline std::u16string recoveryNotRestored(const std::filesystem::path& path,
                                          std::string_view problem) {
    return file_texts::aboutFile("Die letzte Sitzung kann nicht aus der Datei „"_w1252, path,
                                 "“ wiederhergestellt werden: "_w1252 + std::string(problem));
}

// Not every line of the session came back: row `row` was refused, `later` lines followed it.
// The session as it was stays in the file named.
inline std::u16string recoveryRowRefused(const std::filesystem::path& keptIn, int row, int later) {
    std::string before = "Zeile " + numberText(row) +
                         " der letzten Sitzung wird nicht zugelassen und steht zur Korrektur in "
                         "den Eingabefeldern.";
    if (later == 0) before += " Weitere Zeilen enthielt sie nicht.";
    if (later == 1) before += " Die Zeile danach fehlt.";
    if (later > 1) before += " Die " + numberText(later) + " Zeilen danach fehlen.";
    return file_texts::aboutFile(
        before + " Die ganze Sitzung bleibt unverändert in der Datei „"_w1252, keptIn,
        "“ erhalten."_w1252);
}

inline std::u16string recoveryNotKept(const std::filesystem::path& path, std::string_view problem) {
    return file_texts::aboutFile(
        "Die Sitzung kann nicht in der Wiederherstellungsdatei „"_w1252, path,
        "“ gesichert werden: "_w1252 + std::string(problem) +
            " Nach einem Absturz lässt sie sich nicht wiederherstellen."_w1252);
}

// ---- "Strenge Prüfung" ----

inline std::u16string settingsNotSaved(const std::filesystem::path& path,
                                       std::string_view problem) {
    return file_texts::aboutFile(
        "Die Einstellung „Strenge Prüfung“ kann nicht in der Datei „"_w1252, path,
        "“ gespeichert werden: "_w1252 + std::string(problem) +
            " Sie gilt nur bis zum Ende dieser Sitzung."_w1252);
}

// A proof to be collected while lines are checked strictly, with a line that does not pass.
inline const std::string& ProofNotStrict =
    "Strenge Prüfung: Der Beweis enthält eine Zeile mit 'Anz' oder 'ZR1', die nicht aus den "
    "Sammlungen stammt. Die Aussage wird nicht aufgenommen und zählt im Spiel nicht."_w1252;

// ---- The file dialogs: the names they propose before a file was saved or loaded ----

inline const std::string& ProposedDerivationName = "Ableitung.txt"_w1252;
inline const std::string& ProposedSubmissionName = "Abgabe.txt"_w1252;

// ---- An exercise sheet in work ----

inline const std::string& TaskOpen = "offen"_w1252;
inline const std::string& TaskBegun = "begonnen"_w1252;
inline const std::string& TaskSolved = "gelöst"_w1252;

inline std::string taskPoints(int points) {
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
}

inline const std::string& SheetInGameMode =
    "Im Spielmodus lässt sich kein Übungsblatt öffnen. Schalte zuerst den Spielmodus aus."_w1252;
inline const std::string& NameAndNumberMissing =
    "Trage vor der Abgabe deinen Namen und deine Matrikelnummer ein."_w1252;
inline const std::string& SubmissionSaved = "Die Abgabe ist gespeichert."_w1252;

inline std::string lacksStartingLines(int task) {
    return "Sie beginnt nicht mit den Anfangszeilen von Aufgabe "_w1252 + std::to_string(task) +
           ".";
}

}  // namespace tessaro::command_texts
