#include "commands/instantiation.h"

#include <string_view>

#include "collections/collection_texts.h"
#include "collections/instantiation_step.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "formula/codepage.h"
#include "formula/kinds.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace texts = collection_texts;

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
    window.setText(ids::SchemaCaption, windows1252ToUtf16(texts::SchemaCaption));
    window.hide(ids::LetterAsked);
    window.hide(ids::ConcreteFormula);
    if (const ProofLine* row = workingRow(state)) prepareLine(state, u"Also", row->formula, u"ZR1");
}

}  // namespace

void startInstantiation(TessaroState& state) {
    if (!workingRow(state)) {
        state.notices.push_back(windows1252ToUtf16(texts::SheetFull));
        return;
    }
    state.instantiation = InstantiationState{};
    askNextLetter(state);
}

void askNextLetter(TessaroState& state) {
    ControlModel& window = state.window;
    InstantiationState& dialogue = state.instantiation;
    window.hide(ids::SchemaList);
    window.setText(ids::SchemaCaption, windows1252ToUtf16(texts::AskConcreteFormula));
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
    const std::string_view letter(&dialogue.pendingLetters[dialogue.letterIndex], 1);
    std::optional<FormulaText> instance = instantiateLetter(row->formula, letter, concrete);
    if (!instance) {
        state.notices.push_back(windows1252ToUtf16(texts::InstanceTooLong));
        window.setFocus(ids::ConcreteFormula, true);
        return;
    }
    row->formula = std::move(*instance);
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
