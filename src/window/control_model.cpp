#include "window/control_model.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "window/control_ids.h"
#include "window/control_tooltips.h"

namespace tessaro {
namespace {

struct ControlDesign {
    int id;
    ControlKind kind;
    const char16_t* caption;
    bool visible;
    bool enabled;
};

using K = ControlKind;

// Every control with an id, with its design caption and initial state, in tab order: the order
// a student reads the window in, which Tab and Return follow. The entry fields and their
// buttons come first, as the focus starts in the performator field; then the proof columns, the
// collections (each collect button before its list, the instantiation row above the schema
// list), the option buttons row by row, the check boxes and the level controls.
constexpr ControlDesign Designs[] = {
    {ids::Performator, K::Edit, u"", true, true},
    {ids::Formula, K::Edit, u"", true, true},
    {ids::Rule, K::Edit, u"", true, true},
    {ids::ApplicationLine1, K::IntegerEdit, u"", true, false},
    {ids::ApplicationLine2, K::IntegerEdit, u"", true, false},
    {ids::ApplicationLine3, K::IntegerEdit, u"", true, false},
    {ids::EnterButton, K::Button, u"Enter", true, true},
    {ids::HintButton, K::Button, u"Tipp", true, false},
    {ids::DeleteLineButton, K::Button, u"Zeile löschen", true, true},
    {ids::ResetButton, K::Button, u"Reset", true, true},
    {ids::UndoButton, K::Button, u"Rückgängig", false, false},
    {ids::RedoButton, K::Button, u"Wiederholen", false, false},
    {ids::NumberList, K::ListBox, u"", true, true},
    {ids::FormulaList, K::ListBox, u"", true, true},
    {ids::RuleList, K::ListBox, u"", true, true},
    {ids::CollectSchemaButton, K::Button,
     u">>>>>>>> Aussage in Schema- sammlung aufnehmen >>>>>>>>", false, true},
    {ids::ConcreteFormula, K::Edit, u"", false, true},
    {ids::AcceptConcreteButton, K::Button, u"Eingabe", false, true},
    {ids::CancelInstantiationButton, K::Button, u"Abbrechen", false, true},
    {ids::SchemaList, K::ListBox, u"", true, true},
    {ids::CollectTheoremButton, K::Button,
     u">>>>>>>> Aussage in Theorem- sammlung aufnehmen >>>>>>>>", false, true},
    {ids::TheoremList, K::ListBox, u"", true, true},
    {ids::SaveDerivationButton, K::Button, u"Ableitung speichern", true, true},
    {ids::LoadDerivationButton, K::Button, u"Ableitung laden", true, true},
    {ids::SaveListButton, K::Button, u"Schema- / Theoremliste speichern", true, true},
    {ids::LoadListButton, K::Button, u"Schema- / Theoremliste laden", true, true},
    {ids::CopyProofButton, K::Button, u"Beweis kopieren", true, false},
    {ids::LatexExportButton, K::Button, u"Als LaTeX exportieren", true, false},
    {ids::PrintButton, K::Button, u"Drucken...", true, false},
    {ids::PdfExportButton, K::Button, u"Als PDF speichern", true, false},
    {ids::GameMode, K::CheckBox, u"Spielmodus", true, true},
    {ids::StrictCheck, K::CheckBox, u"Strenge Prüfung", true, true},
    {ids::TextbookGlyphs, K::CheckBox, u"Lehrbuchzeichen", true, true},
    {ids::HelpButton, K::Button, u"Hilfe", false, true},
    {ids::PreviousLevelButton, K::Button, u"<<", false, true},
    {ids::NextLevelButton, K::Button, u">>", false, true},
    {ids::LevelList, K::ComboBox, u"", false, true},
    {ids::Heading, K::Static, u"Beweis / Beweisschema / Ableitung / Ableitungsschema:", true, true},
    {ids::CombinedHeading, K::Static, u"Beweis / Beweisschema / Ableitung / Ableitungsschema:",
     true, true},
    {ids::Preview, K::Static, u"", true, true},
    {ids::ErrorLabel, K::Static, u"FEHLER:", false, true},
    {ids::Message, K::Static, u"", true, true},
    {ids::FormulaLabel, K::Static, u"Formel:", true, true},
    {ids::CombinedLabel, K::Static, u"Aussage / Aussagenschema:", true, true},
    {ids::PremiseSectionCaption, K::Static, u"Prämissenabschnitt von   bis", false, true},
    {ids::Comment, K::Static, u"", true, true},
    {ids::SchemaCaption, K::Static, u"Schemasammlung:", true, true},
    {ids::LetterAsked, K::Static, u"Statisch", false, true},
    {ids::LevelLabel, K::Static, u"Level 1:", false, true},
    {ids::LevelName, K::Static, u"Der Konjunktor:", false, true},
    {ids::LevelPercent, K::Static, u"0%", false, true},
    {ids::LevelHint, K::Static,
     u"Beweise diese Aussagenschemata um das nächste Level freizuschalten:", false, true},
};

// What reading an unknown id gives where asserts are off.
const Control NoControl{};

}  // namespace

ControlModel::ControlModel() {
    for (const ControlDesign& design : Designs) {
        Control control;
        control.id = design.id;
        control.kind = design.kind;
        control.text = design.caption;
        control.visible = design.visible;
        control.enabled = design.enabled;
        control.tooltip = controlTooltip(design.id);
        controls_[design.id] = control;
        order_.push_back(design.id);
    }
    focus_ = order_.front();
}

bool ControlModel::has(int id) const { return controls_.count(id) != 0; }

const Control& ControlModel::control(int id) const {
    const auto found = controls_.find(id);
    assert(found != controls_.end() && "no control has this id");
    return found != controls_.end() ? found->second : NoControl;
}

// An unknown id gets a fresh control each time, so nothing written to one is read back.
Control& ControlModel::at(int id) {
    const auto found = controls_.find(id);
    assert(found != controls_.end() && "no control has this id");
    if (found != controls_.end()) return found->second;
    unshown_ = Control{};
    return unshown_;
}

const std::u16string& ControlModel::text(int id) const { return control(id).text; }

void ControlModel::setText(int id, std::u16string_view text) {
    Control& control = at(id);
    if (control.text == text) return;
    control.text = text;
    const bool isField =
        control.kind == ControlKind::Edit || control.kind == ControlKind::IntegerEdit;
    if (isField &&
        std::find(changedFields_.begin(), changedFields_.end(), id) == changedFields_.end())
        changedFields_.push_back(id);
}

int ControlModel::takeChangedField() {
    if (changedFields_.empty()) return 0;
    const int id = changedFields_.front();
    changedFields_.erase(changedFields_.begin());
    return id;
}

void ControlModel::show(int id, bool visible) { at(id).visible = visible; }
bool ControlModel::isVisible(int id) const { return control(id).visible; }
void ControlModel::enable(int id, bool enabled) { at(id).enabled = enabled; }
bool ControlModel::isEnabled(int id) const { return control(id).enabled; }
bool ControlModel::isChecked(int id) const { return control(id).checked; }
void ControlModel::setChecked(int id, bool checked) { at(id).checked = checked; }

void ControlModel::clearList(int id) {
    Control& control = at(id);
    control.rows.clear();
    control.selectedRow = -1;
}

void ControlModel::appendRow(int id, std::u16string_view row) { at(id).rows.emplace_back(row); }

void ControlModel::setRowBars(int id, std::vector<RowBar> bars) {
    at(id).rowBars = std::move(bars);
}

void ControlModel::setCompletions(int id, std::vector<Completion> completions) {
    at(id).completions = std::move(completions);
}

void ControlModel::setPlaceholder(int id, std::u16string_view placeholder) {
    at(id).placeholder = placeholder;
}

const std::vector<std::u16string>& ControlModel::rows(int id) const { return control(id).rows; }

int ControlModel::selectedRow(int id) const { return control(id).selectedRow; }

void ControlModel::selectRow(int id, int row) {
    Control& control = at(id);
    control.selectedRow = (row >= 0 && row < static_cast<int>(control.rows.size())) ? row : -1;
}

std::u16string ControlModel::selectedRowText(int id) const {
    const Control& c = control(id);
    return c.selectedRow < 0 ? std::u16string() : c.rows[c.selectedRow];
}

void ControlModel::deleteRow(int id, int row) {
    Control& control = at(id);
    if (row < 0 || row >= static_cast<int>(control.rows.size())) return;
    control.rows.erase(control.rows.begin() + row);
    if (control.selectedRow == row)
        control.selectedRow = -1;
    else if (control.selectedRow > row)
        --control.selectedRow;
}

void ControlModel::setFocus(int id, bool selectAll) {
    assert(has(id) && "no control has this id");
    if (!has(id)) return;  // the focus stays on a control the window has
    focus_ = id;
    focusSelectsAll_ = selectAll;
}

}  // namespace tessaro
