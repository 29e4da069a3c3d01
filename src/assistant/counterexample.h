// Counterexamples: a truth-value assignment under which a propositional schema is false.
#pragma once

#include <optional>
#include <string>

#include "formula/notation.h"

namespace tessaro {

// The truth values of the sentence letters A to D; letters lists those the schema contains,
// in alphabetical order.
struct Assignment {
    std::string letters;
    bool value[4] = {true, true, true, true};  // A, B, C, D

    bool of(char letter) const { return isLetter(letter) && value[letter - 'A']; }
    void set(char letter, bool truth) {
        if (isLetter(letter)) value[letter - 'A'] = truth;
    }
    static bool isLetter(char letter) { return letter >= 'A' && letter <= 'D'; }
};

// Truth value of a well-formed propositional schema under the assignment; nothing for a
// string that is not one.
std::optional<bool> truthValue(const FormulaText& schema, const Assignment& assignment);

// The first row of the truth table (letters alphabetical, "wahr" before "falsch") that makes
// the schema false; nothing when the schema is valid or not a well-formed propositional schema.
std::optional<Assignment> falsifyingAssignment(const FormulaText& schema);

// "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr und B falsch ist."
// for a statement that is a propositional schema and not valid; nothing otherwise.
std::optional<std::string> counterexampleText(const FormulaText& statement);

}  // namespace tessaro
