/*
 * Walks the student through instantiating a schema from the schema list, one sentence letter at a
 * time. The sheet's row under entry serves as scratch space: askNextLetter copies the chosen
 * schema into it and saves the field text and row formula it replaced. acceptConcreteFormula then
 * substitutes each concrete formula there, and after the last letter the result waits in the entry
 * fields as an "Also" line with rule ZR1. The dialogue's progress lives in state.instantiation.
 * Cancelling puts back the saved row and, while unchanged, the field; closing only removes the
 * dialogue's controls.
 */
#include "commands/instantiation.h"

#include <string_view>

#include "collections/collection_texts.h"
#include "collections/instantiation_step.h"
#include "commands/display_glyphs.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "formula/kinds.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace texts = collection_texts;

// The working formula lives in the row under entry; a full sheet has no such row.
ProofLine* workingRow(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    // Null once lineCount has reached MaxLines; every entry point checks this before touching the
    // row.
    return sheet.lineCount < MaxLines ? &sheet.lines[sheet.lineCount] : nullptr;
}

// Back to the schema list; the dialogue's controls go.
void leaveDialogue(TessaroState& state) {
    ControlModel& window = state.window;
    // The reset empties pendingLetters, which acceptConcreteFormula's guard takes as no dialogue
    // running.
    state.instantiation = InstantiationState{};
    window.hide(ids::AcceptConcreteButton);
    window.hide(ids::CancelInstantiationButton);
    window.show(ids::SchemaList);
    window.setText(ids::SchemaCaption, windows1252ToUtf16(texts::SchemaCaption));
    window.hide(ids::LetterAsked);
    window.hide(ids::ConcreteFormula);
}

// The last letter given: the instance waits in the fields as "Also" ... "ZR1".
void endInstantiation(TessaroState& state) {
    leaveDialogue(state);
    // On a full sheet only the dialogue closes; no line is prepared.
    if (const ProofLine* row = workingRow(state)) prepareLine(state, u"Also", row->formula, u"ZR1");
}

}  // namespace

void startInstantiation(TessaroState& state) {
    if (!workingRow(state)) {
        state.notices.push_back(windows1252ToUtf16(texts::SheetFull));
        return;
    }
    // Starting at letter 0 makes askNextLetter read the selected schema afresh.
    state.instantiation = InstantiationState{};
    askNextLetter(state);
}

void askNextLetter(TessaroState& state) {
    ControlModel& window = state.window;
    InstantiationState& dialogue = state.instantiation;
    ProofLine* row = workingRow(state);
    if (!row) return endInstantiation(state);
    // Only the first letter picks the schema and saves what it overwrites; later calls go on with
    // the partly instantiated row.
    if (dialogue.letterIndex == 0) {
        const int entry = window.selectedRow(ids::SchemaList);
        // Without a valid selection the row has not been touched yet, so closing the dialogue is
        // enough.
        if (entry < 0 || entry >= state.schemaCollection.count) return closeInstantiation(state);
        dialogue.schema = state.schemaCollection.entries[entry];
        dialogue.fieldBefore = utf16ToWindows1252(window.text(ids::Formula));
        dialogue.rowBefore = row->formula;
        row->formula = dialogue.schema;
        dialogue.pendingLetters = sentenceLettersOf(row->formula);
    }
    // A schema without sentence letters (only a hand-made list file holds one) stays as it is.
    if (dialogue.letterIndex >= static_cast<int>(dialogue.pendingLetters.size()))
        return endInstantiation(state);

    window.hide(ids::SchemaList);
    window.setText(ids::SchemaCaption,
                   texts::askConcreteFormulaIn(shownFormula(window, dialogue.schema)));
    window.setFocus(ids::ConcreteFormula, true);  // typing replaces the previous letter's text
    const char letter = dialogue.pendingLetters[dialogue.letterIndex];
    window.setText(ids::LetterAsked, std::u16string(1, static_cast<char16_t>(letter)));
    window.show(ids::LetterAsked);
    window.show(ids::AcceptConcreteButton);
    window.show(ids::CancelInstantiationButton);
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
    // A one-character view into pendingLetters, the form instantiateLetter takes.
    const std::string_view letter(&dialogue.pendingLetters[dialogue.letterIndex], 1);
    std::optional<FormulaText> instance = instantiateLetter(row->formula, letter, concrete);
    // The row keeps its formula and letterIndex stays, so the student can type another formula for
    // the same letter.
    if (!instance) {
        state.notices.push_back(windows1252ToUtf16(texts::InstanceTooLong));
        window.setFocus(ids::ConcreteFormula, true);
        return;
    }
    row->formula = std::move(*instance);
    window.setText(ids::Formula, windows1252ToUtf16(row->formula));
    window.setText(ids::Preview, shownFormula(window, row->formula));

    // With three letters, accepting index 0 or 1 asks the next one; accepting index 2 ends the
    // dialogue.
    if (dialogue.letterIndex < letters - 1) {
        ++dialogue.letterIndex;
        askNextLetter(state);
    } else {
        endInstantiation(state);
    }
}

void cancelInstantiation(TessaroState& state) {
    if (!state.instantiation.running()) return;
    // A copy, because leaveDialogue resets state.instantiation before the saved texts are used.
    const InstantiationState dialogue = state.instantiation;
    ControlModel& window = state.window;
    leaveDialogue(state);
    ProofLine* row = workingRow(state);
    // The field goes back only while it shows what the dialogue wrote there: a formula the
    // student typed meanwhile stays.
    const bool fieldShowsInstance = dialogue.letterIndex > 0 && row != nullptr &&
                                    window.text(ids::Formula) == windows1252ToUtf16(row->formula);
    // At letterIndex 0 no letter has been accepted, so the dialogue has not yet written the field.
    if (fieldShowsInstance) window.setText(ids::Formula, windows1252ToUtf16(dialogue.fieldBefore));
    if (row) row->formula = dialogue.rowBefore;
    window.setFocus(ids::SchemaList);  // where another schema can be chosen
}

void closeInstantiation(TessaroState& state) {
    // Unlike cancelling, the row keeps whatever the dialogue wrote into it.
    if (state.instantiation.running()) leaveDialogue(state);
}

}  // namespace tessaro
