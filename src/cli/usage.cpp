#include "cli/usage.h"

namespace tessaro::cli {

const char* const UsageLine =
    "Aufruf: tessaro-check [--json] [--streng LISTENDATEI] DATEI...\n"
    "        tessaro-check --latex|--text [--streng LISTENDATEI] DATEI\n";

const char* const ManualPage = R"(NAME
    tessaro-check - gespeicherte Ableitungen von Tessaro prüfen

SYNOPSIS
    tessaro-check [--json] [--streng LISTENDATEI] DATEI...
    tessaro-check --latex|--text [--streng LISTENDATEI] DATEI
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

EXAMPLES
    tessaro-check beweis.txt
    tessaro-check --json abgaben/*.txt > ergebnisse.jsonl
    tessaro-check --streng sammlungen.txt abgaben/*.txt
    tessaro-check --latex beweis.txt > beweis.tex
    pdflatex beweis.tex && pdflatex beweis.tex   (erst im zweiten Lauf
                                                   stehen die Spalten richtig)
)";

}  // namespace tessaro::cli
