/*
 * Looks up the German tooltip for a window control by its id. The sentences sit in one constant
 * table, and controlTooltip adds more text to the sentence it finds. It first adds the caption of
 * the control's first key, taken from keysOf in control_keys.h, and then an optional note on how
 * the keyboard behaves. An id with no table entry yields an empty string.
 */
#include "window/control_tooltips.h"

#include <string_view>

#include "window/control_ids.h"
#include "window/control_keys.h"

namespace tessaro {
namespace {

// One row of the tooltip table. The id is matched against the ids:: constants passed to
// controlTooltip.
struct Tooltip {
    int id;
    // The main sentence, written with no final full stop, so that the key caption and note can
    // follow it directly.
    std::u16string_view text;
    // When left empty, controlTooltip adds nothing after the key caption.
    std::u16string_view note = u"";  // after the key: how the keyboard works around it
};

// Beside the design table: one sentence per control a student can work with, in tab order.
constexpr Tooltip Tooltips[] = {
    {ids::Performator, u"Performator der Zeile: Es-gilt, Sei, Also, Da oder Wäre",
     u"Die Eingabetaste springt wie Tab zum nächsten Feld"},
    {ids::Formula, u"Formel der Zeile in Buchstabenschreibweise, z. B. (AsB)"},
    {ids::Rule, u"Regel der Zeile, z. B. SE, KB oder AR; beim Tippen werden die Regeln angeboten"},
    {ids::ApplicationLine1,
     u"Erste Anwendungszeile: die Nummer einer Zeile, auf die sich die "
     u"Regel stützt"},
    {ids::ApplicationLine2,
     u"Zweite Anwendungszeile: die Nummer einer weiteren Zeile, auf die "
     u"sich die Regel stützt"},
    {ids::ApplicationLine3,
     u"Dritte Anwendungszeile: die Nummer einer weiteren Zeile, auf die "
     u"sich die Regel stützt"},
    {ids::EnterButton, u"Zeile prüfen und eintragen",
     u"Die Eingabetaste allein trägt nichts ein, sie springt zum nächsten Feld; die Leertaste "
     u"drückt die Schaltfläche, die den Fokus hat"},
    {ids::HintButton, u"Die nächste Zeile eines Beweises vorschlagen"},
    {ids::DeleteLineButton,
     u"Die in der Formelspalte gewählte Zeile löschen und die Zeilen "
     u"dahinter neu prüfen"},
    {ids::ResetButton, u"Den Beweis verwerfen und neu beginnen"},
    {ids::UndoButton, u"Die letzte Änderung zurücknehmen",
     u"In einem Feld mit noch nicht eingetragenem Getippten nimmt sie zuerst das Getippte "
     u"zurück"},
    {ids::RedoButton, u"Die zurückgenommene Änderung wiederholen"},
    {ids::NumberList, u"Zeilennummern, Verfügbarkeit (|) und Performatoren des Beweises"},
    {ids::FormulaList,
     u"Formeln des Beweises; ein Klick hängt die Formel an das Formelfeld an "
     u"und wählt die Zeile zum Löschen"},
    {ids::RuleList, u"Regeln und Anwendungszeilen des Beweises"},
    {ids::CollectSchemaButton, u"Die bewiesene Aussage in die Schemasammlung aufnehmen"},
    {ids::ConcreteFormula, u"Konkrete Formel für den Satzbuchstaben des Schemas"},
    {ids::AcceptConcreteButton, u"Die konkrete Formel für den Satzbuchstaben einsetzen"},
    {ids::CancelInstantiationButton, u"Das Einsetzen in das Schema abbrechen (Esc)"},
    {ids::SchemaList,
     u"Gesammelte Aussagenschemata; ein Klick setzt das Schema als Zeile mit "
     u"ZR1 ein"},
    {ids::CollectTheoremButton, u"Die bewiesene Aussage in die Theoremsammlung aufnehmen"},
    {ids::TheoremList,
     u"Gesammelte Theoreme; ein Klick zieht das Theorem als Zeile mit Anz "
     u"heran"},
    {ids::SaveDerivationButton, u"Den Beweis in eine Datei speichern"},
    {ids::LoadDerivationButton, u"Einen Beweis aus einer Datei laden"},
    {ids::SaveListButton,
     u"Schema- und Theoremsammlung mit dem Spielstand in eine Datei "
     u"speichern"},
    {ids::LoadListButton,
     u"Schema- und Theoremsammlung mit dem Spielstand aus einer Datei "
     u"laden"},
    {ids::CopyProofButton, u"Den Beweis als Text in die Zwischenablage kopieren"},
    {ids::LatexExportButton, u"Den Beweis als LaTeX-Datei speichern"},
    {ids::PrintButton, u"Den Beweis drucken"},
    {ids::PdfExportButton, u"Den Beweis als PDF-Datei speichern"},
    {ids::GameMode,
     u"Spielmodus: acht Levels mit Formeln zum Beweisen, Punkten, Titeln und "
     u"Kommentaren"},
    {ids::StrictCheck,
     u"Strenge Prüfung: Anz nur mit gesammelten Theoremen, ZR1 nur mit "
     u"gesammelten Schemata"},
    {ids::TextbookGlyphs, u"Formeln mit den Zeichen des Lehrbuchs zeigen"},
    {ids::HelpButton, u"Die Hilfe zu Tessaro öffnen"},
    {ids::PreviousLevelButton, u"Zum vorigen Level"},
    {ids::NextLevelButton, u"Zum nächsten Level"},
    {ids::LevelList,
     u"Formeln dieses Levels, die noch zu beweisen sind; eine Wahl setzt sie als "
     u"Behauptung ein"},
};

}  // namespace

// Scans the table from the top and stops at the first row whose id matches. A second row with the
// same id would never be read. The result is built in three parts: the sentence, then " (caption)"
// if the control has a key, then ". note" if the row has a note. For ids::Performator with no key
// this gives "Performator der Zeile: Es-gilt, Sei, Also, Da oder Wäre. Die Eingabetaste springt
// wie Tab zum nächsten Feld".
std::u16string controlTooltip(int id) {
    for (const Tooltip& tooltip : Tooltips) {
        if (tooltip.id != id) continue;
        std::u16string text(tooltip.text);
        // Only the front of this list is used; any further keys of the control are left out of the
        // tooltip.
        const std::vector<std::string_view> keys = keysOf(id);
        if (!keys.empty()) text += u" (" + keyCaption(keys.front()) + u")";
        // The key goes in first and the note after it, so the bracketed key stays next to the
        // sentence it belongs to.
        if (!tooltip.note.empty()) text += std::u16string(u". ") + std::u16string(tooltip.note);
        return text;
    }
    // The result for ids with no row, such as captions and other statics.
    return {};
}

}  // namespace tessaro
