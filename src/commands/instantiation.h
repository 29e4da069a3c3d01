// Applying a collected schema to concrete formulas: its sentence letters are asked for one
// after the other, in the schema area, and replaced by what the student types.
#pragma once

namespace tessaro {

struct TessaroState;

void startInstantiation(TessaroState& state);     // the selected schema becomes the working formula
void askNextLetter(TessaroState& state);          // prompt for the letter at letterIndex
void acceptConcreteFormula(TessaroState& state);  // "Eingabe": replace the letter, ask the next;
                                                  // an instance above MaxFormulaBytes is refused

// "Abbrechen" and Escape in the field: the dialogue ends and the formula field and the row under
// entry hold again what they held when it started; nothing is prepared.
void cancelInstantiation(TessaroState& state);

// For a command that replaces the proof (Reset, loading a derivation): the dialogue ends, back
// to the schema list, and leaves the entry fields and the sheet to that command.
void closeInstantiation(TessaroState& state);

}  // namespace tessaro
