/*
 * Holds the two fixed texts tessaro-check prints about itself: the short usage summary and the
 * German manual page of --help. Both are string literals with static storage, so the pointers stay
 * valid for the whole run and nothing is formatted at run time. The texts describe behaviour
 * carried out elsewhere, so each option, key, status or exit code named here must be kept in step
 * with the code that implements it.
 */
#include "cli/usage.h"

namespace tessaro::cli {

// Three lines, each ending in "\n", one per way of calling: reports on one or more files
// (optionally JSON and strict checking with a list file), the export of one file as LaTeX or text,
// and grading submissions against a sheet with CSV or JSON output. --help is left out here and
// appears only in the manual page's synopsis.
const char* const UsageLine =
    "Aufruf: tessaro-check [--json] [--streng LISTENDATEI] DATEI...\n"
    "        tessaro-check --latex|--text [--streng LISTENDATEI] DATEI\n"
    "        tessaro-check --blatt BLATT [--csv|--json] ABGABE...\n";

// A raw literal, so the quotes and line breaks of the page stand as written. It begins directly
// with "NAME" and ends with a newline before the closing delimiter. The --blatt parts describe
// what sheet_report.cpp produces: the CSV header "Name;Matrikelnummer;Datei;Aufgabe 1;...;Summe",
// the apostrophe before =, +, - or @, the empty task cells with the reason under "Summe", and the
// JSON keys file, graded, error, name, matrikelnummer, tasks, points and maxPoints. The plain
// report's "ok" or "FEHLER" per row followed by a summary line matches textReport. Changing either
// side means changing the other.
const char* const ManualPage = R"(NAME
    tessaro-check - gespeicherte Ableitungen von Tessaro prüfen

SYNOPSIS
    tessaro-check [--json] [--streng LISTENDATEI] DATEI...
    tessaro-check --latex|--text [--streng LISTENDATEI] DATEI
    tessaro-check --blatt BLATT [--csv|--json] ABGABE...
    tessaro-check --help

DESCRIPTION
    tessaro-check liest jede DATEI so, wie "Ableitung laden" sie liest, und gibt
    ihre Zeilen 0, 1, 2, ... in dieser Reihenfolge in ein frisches Tessaro ein
    (leeres Beweisblatt, leere Sammlungen, Spielmodus aus), jede genau so, als
    hätte die Studentin Performator, Formel und Regel in die drei Felder getippt
    und die drei gespeicherten Anwendungszeilen in die drei Zahlenfelder. Die
    gespeicherte Verfügbarkeit wird nicht übernommen, sondern neu ermittelt.
    Die erste abgelehnte Zeile beendet die Prüfung der Datei.

    Mit --streng wird jede DATEI so geprüft wie im Fenster mit der Einstellung
    "Strenge Prüfung", mit den beiden Sammlungen der LISTENDATEI statt leerer:
    In einem Beweis (Zeile 0 mit "Es-gilt") muss eine Zeile mit "Anz" genau ein
    Theorem der Theoremsammlung wiederholen; in einer Ableitung bleibt "Da ...
    Anz" frei, denn damit werden Prämissen angezogen. Eine Zeile mit "ZR1" muss
    ein Schema der Schemasammlung sein oder eine Einsetzung in eines (für jedes
    Mitteilungszeichen für Aussagen A, B, C, D überall dieselbe Formel), in
    Beweisen wie in Ableitungen. Sonst wird die Zeile mit einer Meldung
    abgelehnt, die sagt, welcher Sammlung sie fehlt.

OPTIONS
    --json    Für jede DATEI ein JSON-Objekt auf einer Zeile, in der Reihenfolge
              der Argumente.
    --latex   Statt des Berichts den Beweis der einen DATEI als LaTeX-Dokument
              (siehe OUTPUT).
    --text    Statt des Berichts den Beweis der einen DATEI als Text, so wie
              "Beweis kopieren" ihn in die Zwischenablage legt.
    --streng LISTENDATEI
              Strenge Prüfung mit den Sammlungen der LISTENDATEI, einer Datei,
              wie "Schema- / Theoremliste speichern" sie schreibt. Die Ausgabe
              bleibt dieselbe; abgelehnte Zeilen tragen die Meldung der
              strengen Prüfung.
    --blatt BLATT
              Jede ABGABE ist eine Datei, wie "Abgabe speichern" sie zu dem
              Übungsblatt BLATT schreibt. Jede Aufgabe jeder ABGABE wird wie im
              Fenster neu eingegeben, mit der Regel der Aufgaben: "Da ... Anz"
              nur für die Prämissen der Aufgabe oder die Aussage einer früheren,
              in derselben Abgabe gelösten Aufgabe, "ZR1" nur für eine solche
              Aussage, die ein Schema ist, oder eine Einsetzung in eines, gleich
              ob streng geprüft wird. Eine Aufgabe bekommt ihre Punkte nur, wenn
              ihre Zeilen genau mit ihren Startzeilen beginnen ("Es-gilt S Beh",
              bei einer Ableitungsaufgabe die Prämissen als "Da P Anz"), keine
              Zeile abgelehnt wird und sie gelöst ist. Ausgegeben werden je
              Abgabe und Aufgabe das Urteil ("gelöst", "nicht gelöst",
              "abgelehnt", "falsche Startzeilen", "offen"), die Punkte und der
              Grund. Eine Abgabe zu einem anderen Blatt (Fingerabdruck), eine
              nicht lesbare Datei oder eine Datei, die keine Abgabe ist, wird in
              ihrer Zeile gemeldet; die übrigen werden weiter bewertet.
    --csv     Mit --blatt: eine Tabelle (UTF-8, Semikolons, Anführungszeichen
              nach RFC 4180, CR LF) mit der Kopfzeile
                Name;Matrikelnummer;Datei;Aufgabe 1;...;Aufgabe N;Summe
              und einer Zeile je ABGABE mit den Punkten; bei einer nicht
              bewerteten ABGABE bleiben die Aufgaben leer, und unter "Summe"
              steht der Grund. Ein Feld, das mit =, +, - oder @ beginnt, bekommt
              ein Apostroph davor, damit keine Tabellenkalkulation es als Formel
              liest.
    --help    Diese Beschreibung zeigen.
    --        Alle folgenden Argumente sind Dateien.

OUTPUT
    Ohne --json: je eingegebener Zeile eine Zeile mit "ok" oder "FEHLER", der
    Zeile, wie die drei Spalten des Beweisblatts sie zeigen (Formeln mit den
    Zeichen der Anzeige), und ihrer Meldung; danach eine Zeile mit dem Ergebnis
    der Datei.

    Mit --json je DATEI:
      {"file": F, "status": S, "kind": K, "lines": [L...], "error": E}
    S ist "complete" (Beweis vollständig), "incomplete" (alle Zeilen
    zugelassen, Beweis nicht vollständig), "derivation" (Zeile 0 ist keine
    Behauptung, alle Zeilen zugelassen), "refused" (eine Zeile abgelehnt; sie
    ist die letzte in "lines"), "empty" (keine Zeilen) oder "invalid" (Datei
    nicht lesbar; E ist dann die Meldung, sonst null). K ist die Überschrift
    "Beweis", "Beweisschema", "Ableitung" oder "Ableitungsschema", oder null.
    Jedes L ist
      {"row": i, "performator": P, "formula": F, "rule": R,
       "applicationLines": [a, b, c], "admitted": bool, "available": bool,
       "message": M}
    mit der Formel in interner Schreibweise und den Werten, wie sie am Ende auf
    dem Beweisblatt stehen (eine abgelehnte Zeile, wie sie eingegeben wurde);
    M ist die Meldung, die Tessaro nach der Eingabe dieser Zeile zeigte.

    Mit --blatt und --json je ABGABE:
      {"file": F, "graded": bool, "error": E, "name": N,
       "matrikelnummer": M, "tasks": [T...], "points": p, "maxPoints": m}
    E ist der Grund, wenn die ABGABE nicht bewertet wurde, sonst null; jedes T
    ist
      {"task": i, "verdict": V, "points": p, "maxPoints": m, "reason": R}
    mit V "solved", "unsolved", "refused", "wrong-start" oder "empty".

    Mit --latex oder --text der Beweis, wie "Ableitung laden" ihn in das
    Fenster brächte: die zugelassenen Zeilen, bis vor eine abgelehnte. --text
    gibt je Zeile die drei Spalten des Beweisblatts aus, wie oben ohne "ok"
    und Meldung. --latex gibt ein vollständiges LaTeX-Dokument aus (UTF-8,
    mit pdflatex übersetzbar): die Art des Beweises als Überschrift, dann eine
    Tabelle mit Zeile, Performator, Formel in logischen Zeichen, Regel und
    Anwendungszeilen; ein Strich vor der Formel für jede offene Annahme.
    Eine abgelehnte Zeile und ihre Meldung stehen dann im Bericht auf der
    Standardfehlerausgabe, ebenso die Meldung einer nicht lesbaren Datei.

EXIT STATUS
    0    alle Dateien vollständig, fehlerfreie Ableitungen oder leer
    1    eine Datei mit abgelehnter Zeile oder unvollständigem Beweis
    2    eine Datei nicht lesbar, die LISTENDATEI nicht lesbar (die Meldung
         steht dann auf der Standardfehlerausgabe, und keine DATEI wird
         geprüft), oder falscher Aufruf

    Mit --latex und --text ebenso; bei Status 2 wird kein Dokument
    ausgegeben.

    Mit --blatt: 0 jede ABGABE wurde gelesen und bewertet, 1 eine ABGABE
    wurde nicht bewertet (anderes Blatt, nicht lesbar, keine Abgabe), 2 das
    BLATT ist nicht lesbar (die Meldung steht auf der Standardfehlerausgabe,
    und keine ABGABE wird bewertet) oder falscher Aufruf.

EXAMPLES
    tessaro-check beweis.txt
    tessaro-check --json abgaben/*.txt > ergebnisse.jsonl
    tessaro-check --streng sammlungen.txt abgaben/*.txt
    tessaro-check --blatt blatt3.txt --csv abgaben/*.txt > punkte.csv
    tessaro-check --latex beweis.txt > beweis.tex
    pdflatex beweis.tex && pdflatex beweis.tex   (erst im zweiten Lauf
                                                   stehen die Spalten richtig)
)";

}  // namespace tessaro::cli
