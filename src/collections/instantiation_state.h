// Where a running schema instantiation stands: the schema, the letters to ask for and the one
// asked now, and what the dialogue took over when it started, for "Abbrechen".
#pragma once

#include <string>

#include "formula/notation.h"

namespace tessaro {

struct InstantiationState {
    std::string pendingLetters;  // sentence letters of the schema, each once, in order
    int letterIndex = 0;         // the letter asked for now
    FormulaText schema;          // the schema being filled in, as collected
    FormulaText fieldBefore;     // the formula field when the dialogue started
    FormulaText rowBefore;       // the formula of the row under entry when it started

    // From the first letter asked to the last one given; a schema without sentence letters
    // ends the dialogue as it starts.
    bool running() const { return !pendingLetters.empty(); }

    bool operator==(const InstantiationState&) const = default;
};

}  // namespace tessaro
