// An evaluator of closed statements in finite interpretations, independent of the assistant:
// two values, on the text through the analysis functions. The tests judge the assistant's
// countermodels and proofs by it.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assistant/countermodel.h"
#include "formula/analysis.h"
#include "formula/notation.h"

namespace tessaro::finite_models {

// A complete interpretation: fixed facts, and for every entry not among them a value drawn
// from the seed, so that each seed fixes the open entries another way.
struct World {
    // Number of things in the domain, numbered from 1.
    int things = 1;
    // The key is the sign with its arguments; the value is 0 or 1 for a truth, 1..things for a
    // thing.
    std::map<std::pair<char, std::vector<int>>, int> facts;  // things counted from 1
    unsigned seed = 0;

    // A fixed fact wins; otherwise the value is a hash of seed, sign and arguments, so one entry
    // always gets the same value within a world while another seed may change it.
    int entry(char sign, const std::vector<int>& arguments, bool givesThing) const {
        if (const auto fact = facts.find({sign, arguments}); fact != facts.end())
            return fact->second;
        unsigned mixed = seed * 2654435761u + static_cast<unsigned char>(sign);
        for (int argument : arguments) mixed = mixed * 40503u + static_cast<unsigned>(argument);
        mixed ^= mixed >> 13;
        // A thing is the hash modulo things plus one, which lies in 1..things; a truth is the
        // hash's lowest bit.
        return givesThing ? static_cast<int>(mixed % static_cast<unsigned>(things)) + 1
                          : static_cast<int>(mixed & 1u);
    }
};

using Variables = std::map<char, int>;

inline int thingOf(const FormulaText& t, const World& world, const Variables& variables) {
    // A one-letter term is either a variable, which must be bound because at throws otherwise, or
    // a constant read as a zero-place entry.
    if (t.size() == 1)
        return isVariableLetter(t[0]) ? variables.at(t[0]) : world.entry(t[0], {}, true);
    const int p = mainSignPosition(t);
    std::vector<int> arguments;
    // The main sign's kind fixes the argument slots: three for three-place letters, one for
    // one-place letters, otherwise two, as for infix signs like +.
    const std::vector<int> slots = isThreePlaceLetter(t[p]) ? std::vector<int>{Left, Middle, Right}
                                   : isOnePlaceLetter(t[p]) ? std::vector<int>{Left}
                                                            : std::vector<int>{Left, Right};
    for (int slot : slots) arguments.push_back(thingOf(componentOf(t, p, slot), world, variables));
    return world.entry(t[p], arguments, true);
}

// variables is taken by value, so a quantifier's binding stays inside its subformula.
inline bool truthOf(const FormulaText& f, const World& world, Variables variables) {
    if (f.size() == 1) return world.entry(f[0], {}, false) == 1;  // a sentence letter
    const int p = mainSignPosition(f);
    const char sign = f[p];
    const auto part = [&](int slot) { return componentOf(f, p, slot); };
    const auto thing = [&](int slot) { return thingOf(part(slot), world, variables); };
    switch (sign) {
        case 'n': return !truthOf(part(Right), world, variables);
        case 'k':
            return truthOf(part(Left), world, variables) && truthOf(part(Right), world, variables);
        case 'a':
            return truthOf(part(Left), world, variables) || truthOf(part(Right), world, variables);
        case 's':
            return !truthOf(part(Left), world, variables) || truthOf(part(Right), world, variables);
        case 'b':
            return truthOf(part(Left), world, variables) == truthOf(part(Right), world, variables);
        case '=': return thing(Left) == thing(Right);
        case 'Q':
        case 'q':
            // Q fails at the first value whose body is false, and q succeeds at the first value
            // whose body is true. For example, QxF(x) over two things with F false on 2 returns
            // false at value 2. If the loop ends, Q holds and q does not.
            for (int value = 1; value <= world.things; ++value) {
                // Binding the letter overwrites any outer binding of the same variable for the
                // body.
                variables[f[p + 1]] = value;
                if (truthOf(part(Right), world, variables) != (sign == 'Q')) return sign == 'q';
            }
            return sign == 'Q';
        default:
            if (isThreePlaceLetter(sign))
                return world.entry(sign, {thing(Left), thing(Middle), thing(Right)}, false) == 1;
            if (isOnePlaceLetter(sign)) return world.entry(sign, {thing(Left)}, false) == 1;
            return world.entry(sign, {thing(Left), thing(Right)}, false) == 1;  // R < > ~
    }
}

// Only the first arity arguments form the key, matching the lookups in entry; entries without a
// fact stay open, to be filled from the seed.
inline World worldOf(const Countermodel& model, unsigned seed) {
    World world{model.things, {}, seed};
    for (const SignMeaning& sign : model.signs)
        for (const Fact& fact : sign.facts)
            world.facts[{sign.sign, std::vector<int>(fact.arguments.begin(),
                                                     fact.arguments.begin() + sign.arity)}] =
                fact.value;
    return world;
}

// The entries of an interpretation of the statement's signs over the things: each with the
// number of values it can take (two truth values, or the things).
struct Entry {
    char sign;
    std::vector<int> arguments;
    bool givesThing;
};

// Lists every entry of every sign the statement uses, each sign once. Arity and kind come from the
// letter and from whether '(' follows it, and all argument tuples are counted like an odometer.
inline std::vector<Entry> entriesOf(const FormulaText& statement, int things) {
    std::vector<Entry> entries;
    std::string seen;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        const char c = statement[i];
        // Signs already listed are skipped; variables and connectives match no case below and are
        // dropped at the arity check.
        if (seen.find(c) != std::string::npos) continue;
        const bool applied = i + 1 < statement.size() && statement[i + 1] == '(';
        int arity = -1;
        bool givesThing = false;
        // A to D are sentence letters. Applied lower-case letters give things and applied
        // upper-case letters give truths. Digits, and S to Z when not followed by '(', are
        // constants.
        if (c >= 'A' && c <= 'D')
            arity = 0;
        else if (isOnePlaceLetter(c) && applied)
            arity = 1, givesThing = c >= 'a';
        else if (isThreePlaceLetter(c) && applied)
            arity = 3, givesThing = c >= 'a';
        else if (std::string("R<>~").find(c) != std::string::npos)
            arity = 2;
        else if (std::string("+*-/!").find(c) != std::string::npos)
            arity = 2, givesThing = true;
        else if ((c >= '0' && c <= '9') || (c >= 'S' && c <= 'Z' && !applied))
            arity = 0, givesThing = true;
        if (arity < 0) continue;
        seen += c;
        // For things 2 and arity 2 the loop yields (1,1), (2,1), (1,2), (2,2); arity 0 yields a
        // single entry.
        std::vector<int> arguments(arity, 1);
        while (true) {
            entries.push_back({c, arguments, givesThing});
            int k = 0;
            while (k < arity && ++arguments[k] > things) arguments[k++] = 1;
            if (k == arity) break;
        }
    }
    return entries;
}

// Whether some interpretation over the things makes the statement false: every one where
// there are at most `exhaustive` of them, else as many drawn at random (seeded, the same
// every run).
inline bool falsifiableOver(int things, const FormulaText& statement,
                            std::uint64_t exhaustive = 1u << 14) {
    const std::vector<Entry> entries = entriesOf(statement, things);
    // A double keeps the product of the value ranges from overflowing.
    double count = 1;
    for (const Entry& e : entries) count *= e.givesThing ? things : 2;
    const auto valueRange = [&](const Entry& e) { return e.givesThing ? things : 2; };
    const auto worldWith = [&](const std::vector<int>& choice) {
        World world{things, {}, 0};
        for (std::size_t i = 0; i < entries.size(); ++i)
            world.facts[{entries[i].sign, entries[i].arguments}] =
                choice[i] + (entries[i].givesThing ? 1 : 0);
        return world;
    };
    std::vector<int> choice(entries.size(), 0);
    // When the count is small enough, every combination is tried, advancing choice like an
    // odometer until it wraps.
    if (count <= static_cast<double>(exhaustive)) {
        while (true) {
            if (!truthOf(statement, worldWith(choice), {})) return true;
            std::size_t i = 0;
            while (i < choice.size() && ++choice[i] == valueRange(entries[i])) choice[i++] = 0;
            if (i == choice.size()) return false;
        }
    }
    // The seed comes from the statement's text, so each statement gets its own reproducible draws.
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(statement)));
    // Otherwise exhaustive is the number of random samples; false then means only that none of
    // them falsified the statement.
    for (std::uint64_t round = 0; round < exhaustive; ++round) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            choice[i] = static_cast<int>(random() % static_cast<unsigned>(valueRange(entries[i])));
        if (!truthOf(statement, worldWith(choice), {})) return true;
    }
    return false;
}

}  // namespace tessaro::finite_models
