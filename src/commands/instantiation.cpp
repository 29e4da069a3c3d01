#include "commands/instantiation.h"

#include <algorithm>

#include "commands/ready_line.h"
#include "formula/codepage.h"
#include "formula/kinds.h"
#include "formula/substitution.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

// As much as the formula field and the two files hold. Letter by letter an instance can grow
// by a factor each time; beyond this it could no longer be shown, saved and loaded again.
constexpr std::size_t MaxInstanceBytes = 32767;

std::size_t substitutedLength(const FormulaText& subject, char letter,
                              const FormulaText& replacement) {
    const auto occurrences =
        static_cast<std::size_t>(std::count(subject.begin(), subject.end(), letter));
    return subject.size() - occurrences + occurrences * replacement.size();
}

// The working formula lives in the row under entry; a full sheet has no such row.
ProofLine* workingRow(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    return sheet.lineCount < MaxLines ? &sheet.lines[sheet.lineCount] : nullptr;
}

// Back to the schema list, with the instance waiting in the fields as "Also" ... "ZR1".
void endInstantiation(TessaroState& state) {
    ControlModel& window = state.window;
    state.instantiation = InstantiationState{};
    window.hide(ids::AcceptConcreteButton);
    window.show(ids::SchemaList);
    window.setText(ids::SchemaCaption, u"Schemasammlung:");
    window.hide(ids::LetterAsked);
    window.hide(ids::ConcreteFormula);
    if (const ProofLine* row = workingRow(state)) prepareLine(state, u"Also", row->formula, u"ZR1");
}

}  // namespace

void startInstantiation(TessaroState& state) {
    if (!workingRow(state)) {
        state.notices.push_back(
            windows1252ToUtf16("Das Beweisblatt ist voll: es hat schon 99 Zeilen. "
                               "Das Schema kann nicht mehr angewendet werden."_w1252));
        return;
    }
    state.instantiation = InstantiationState{};
    askNextLetter(state);
}

void askNextLetter(TessaroState& state) {
    ControlModel& window = state.window;
    InstantiationState& dialogue = state.instantiation;
    window.hide(ids::SchemaList);
    window.setText(ids::SchemaCaption,
                   windows1252ToUtf16("geben Sie eine konkrete Formel ein für:"_w1252));
    window.setFocus(ids::ConcreteFormula, true);  // typing replaces the previous letter's text

    ProofLine* row = workingRow(state);
    if (!row) return endInstantiation(state);
    if (dialogue.letterIndex == 0) {
        const int entry = window.selectedRow(ids::SchemaList);
        if (entry < 0 || entry >= state.schemaCollection.count) return endInstantiation(state);
        row->formula = state.schemaCollection.entries[entry];
        dialogue.pendingLetters = sentenceLettersOf(row->formula);
    }
    // A schema without sentence letters (only a hand-made list file holds one) stays as it is.
    if (dialogue.letterIndex >= static_cast<int>(dialogue.pendingLetters.size()))
        return endInstantiation(state);

    const char letter = dialogue.pendingLetters[dialogue.letterIndex];
    window.setText(ids::LetterAsked, std::u16string(1, static_cast<char16_t>(letter)));
    window.show(ids::LetterAsked);
    window.show(ids::AcceptConcreteButton);
    window.show(ids::ConcreteFormula);
}

void acceptConcreteFormula(TessaroState& state) {
    InstantiationState& dialogue = state.instantiation;
    const int letters = static_cast<int>(dialogue.pendingLetters.size());
    if (dialogue.letterIndex >= letters) return;  // no dialogue running
    ProofLine* row = workingRow(state);
    if (!row) return endInstantiation(state);

    ControlModel& window = state.window;
    const FormulaText concrete = toInternalText(window.text(ids::ConcreteFormula));
    const char letter = dialogue.pendingLetters[dialogue.letterIndex];
    if (substitutedLength(row->formula, letter, concrete) > MaxInstanceBytes) {
        state.notices.push_back(windows1252ToUtf16(
            "Die konkrete Formel wurde nicht eingesetzt: Die Formel wäre dann länger als 32.767 "
            "Zeichen."_w1252));
        window.setFocus(ids::ConcreteFormula, true);
        return;
    }
    row->formula = substituteAll(row->formula, std::string_view(&letter, 1), concrete);
    window.setText(ids::Formula, windows1252ToUtf16(row->formula));
    window.setText(ids::Preview, toDisplayText(row->formula));

    if (dialogue.letterIndex < letters - 1) {
        ++dialogue.letterIndex;
        askNextLetter(state);
    } else {
        endInstantiation(state);
    }
}

}  // namespace tessaro
