// Applying a collected schema to concrete formulas: its sentence letters are asked for one
// after the other, in the schema area, and replaced by what the student types.
#pragma once

namespace tessaro {

struct TessaroState;

void startInstantiation(TessaroState& state);     // the selected schema becomes the working formula
void askNextLetter(TessaroState& state);          // prompt for the letter at letterIndex
void acceptConcreteFormula(TessaroState& state);  // "Eingabe": replace the letter, ask the next;
                                                  // an instance above MaxFormulaBytes is refused

}  // namespace tessaro
