// Countermodels: an interpretation over a few things under which a closed statement of
// predicate logic with identity is false, and the German sentence that names it. The calculus
// proves only statements that are true in every interpretation, so a countermodel shows that
// the statement cannot be proven.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MostThings = 4;  // the largest domain searched

// Work of one search: a step is one part of the statement evaluated once. About 10 ms; a
// statement true in every small domain, or one that needs more, ends here without a model.
inline constexpr long CountermodelWork = 2'000'000;

// One entry of a sign's meaning. Things are counted from 1.
struct Fact {
    std::array<int, 3> arguments{};  // the first `arity` are used
    int value = 0;  // a predicate letter or relation sign: 1 applies, 0 does not; else a thing
};

// What the countermodel says about one sign: the facts its falsity rests on, and no others.
// Whatever the interpretation gives the entries not named, the statement stays false.
struct SignMeaning {
    char sign = 0;            // F, E, R, <, f, e, +, a digit or a parameter letter
    int arity = 0;            // 0 for a name
    bool givesThing = false;  // a function sign or a name
    std::vector<Fact> facts;  // in the order of their arguments
};

struct Countermodel {
    int things = 0;                  // the domain: the things 1 to things
    std::vector<SignMeaning> signs;  // the signs with facts, in the order the statement has them
};

// An interpretation that makes the closed statement false, over the fewest things (1 to
// MostThings) for which one is found. The entries are fixed in one order, the first entry the
// evaluation needs first, a predicate applying before it does not and the things in their
// order, so the same statement always gets the same model. Nothing when the work runs out,
// when the statement is true in every domain searched, or when it is no closed statement
// built from predicate letters, relation signs, identity, function signs and names (sentence
// letters, for one, are the truth table's business: counterexample.h).
std::optional<Countermodel> findCountermodel(const FormulaText& statement,
                                             long work = CountermodelWork);

// "Diese Aussage ist nicht beweisbar: In einem Bereich mit den Dingen 1 und 2 ist sie falsch,
// wenn F auf 1 zutrifft und auf 2 nicht." (Windows-1252)
std::string countermodelText(const Countermodel& model);

}  // namespace tessaro
