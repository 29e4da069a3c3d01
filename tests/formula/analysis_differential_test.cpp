// The analysis answers questions about components from one index over the whole string.
// Here it is held against the plain procedures (plain_analysis.h), written out step by step:
// each re-scans a copy of its string and recurses once per component. They decide every
// case, so they must agree on every string, including all short strings over an alphabet
// with one character of each class and random mutations of longer formulas.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/plain_analysis.h"

namespace {

// Everything the analysis says about f, next to what the plain procedures say.
void expectAgreement(const std::string& f) {
    using namespace tessaro;
    SCOPED_TRACE("f = \"" + f + "\"");
    const int n = static_cast<int>(f.size());
    ASSERT_EQ(bracketsBalanced(f), plain::bracketsBalanced(f));
    ASSERT_EQ(mainSignPosition(f), plain::mainSignPosition(f));
    for (int p : {0, 1, n - 1, plain::mainSignPosition(f)})
        for (int slot : {1, 2, 3})
            ASSERT_EQ(componentOf(f, p, slot), plain::componentOf(f, p, slot))
                << "p = " << p << ", slot = " << slot;
    for (int p : {-1, n, 100}) ASSERT_EQ(componentOf(f, p, Left), "") << "p = " << p;
    for (int slot : {0, 4})
        ASSERT_EQ(componentOf(f, 0, slot), plain::componentOf(f, 0, slot)) << "slot = " << slot;
    ASSERT_EQ(isTerm(f), plain::isTerm(f));
    ASSERT_EQ(isWellFormedFormula(f), plain::isWellFormedFormula(f));
    ASSERT_EQ(rightOfRight(f), plain::rightOfRight(f));
    // A term in the place of a formula doubles its letters; the list stops at the length of f.
    ASSERT_EQ(freeVariables(f, ""), plain::freeVariables(f, "").substr(0, f.size()));
    ASSERT_EQ(freeVariables(f, "xc"), plain::freeVariables(f, "xc").substr(0, f.size()));

    // The binding of each index is the closedness reading: a bound letter points back to a
    // quantifier of that letter, and the free ones, in order, are what the plain walk lists
    // (which repeats letters only under a one-place function letter).
    const std::vector<int> binders = bindingQuantifiers(f);
    ASSERT_EQ(binders.size(), f.size());
    std::string free;
    for (int i = 0; i < n; ++i) {
        if (binders[i] == FreeOccurrence) free += f[i];
        if (binders[i] < 0) continue;
        ASSERT_LT(binders[i] + 1, i) << "i = " << i;
        ASSERT_TRUE(f[binders[i]] == 'Q' || f[binders[i]] == 'q') << "i = " << i;
        ASSERT_EQ(f[binders[i] + 1], f[i]) << "i = " << i;
    }
    if (f.find_first_of("fgh") == std::string::npos) ASSERT_EQ(free, plain::freeVariables(f, ""));
}

// One character of each class, plus the ones the procedures test by name.
constexpr std::string_view Alphabet = "(),nQxSALFEfe=k+";

TEST(analysis_differential, agrees_on_every_short_string) {
    std::vector<std::string> layer{""};
    for (int length = 0; length <= 3; ++length) {
        std::vector<std::string> longer;
        for (const std::string& f : layer) {
            expectAgreement(f);
            if (HasFatalFailure()) return;
            for (char c : Alphabet) longer.push_back(f + c);
        }
        layer = std::move(longer);
    }
}

TEST(analysis_differential, agrees_on_random_strings_of_the_alphabet) {
    std::mt19937 random(7);
    for (int sample = 0; sample < 6000; ++sample) {
        std::string f(4 + sample % 9, ' ');
        for (char& c : f) c = Alphabet[random() % Alphabet.size()];
        expectAgreement(f);
        if (HasFatalFailure()) return;
    }
}

// Random formulas of every construction, then characters of any class put in, taken out
// or swapped: ill-formed strings close to well-formed ones are where the odd cases live.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string formula(int depth) {
        switch (depth <= 0 ? pick(3) : pick(10)) {
            case 0: return std::string(1, pickFrom("ABCDL"));
            case 1: return pickFrom("FGHJK") + ("(" + term(depth - 1) + ")");
            case 2: return "(" + term(depth - 1) + pickFrom("=<>~R") + term(depth - 1) + ")";
            case 3: return "n" + formula(depth - 1);
            case 4: return pickFrom("Qq") + (pickFrom("xyz") + formula(depth - 1));
            case 5: return pickFrom("ETIOP") + arguments(depth - 1);
            default: return "(" + formula(depth - 1) + pickFrom("kasb") + formula(depth - 1) + ")";
        }
    }

    std::string term(int depth) {
        switch (depth <= 0 ? 0 : pick(5)) {
            case 0:
            case 1: return std::string(1, pickFrom("xyzS07"));
            case 2: return pickFrom("fgh") + ("(" + term(depth - 1) + ")");
            case 3: return pickFrom("etiop") + arguments(depth - 1);
            default: return "(" + term(depth - 1) + pickFrom("+*-/!") + term(depth - 1) + ")";
        }
    }

    std::string arguments(int depth) {
        return "(" + term(depth) + "," + term(depth) + "," + term(depth) + ")";
    }

    std::string mutate(std::string f) {
        const std::string characters("()(),nQqxyAFGEfe=k+sL \0\xE4", 24);
        for (int edits = pick(4); edits > 0 && !f.empty(); --edits) {
            const std::size_t i = pick(static_cast<int>(f.size()));
            switch (pick(3)) {
                case 0: f.insert(f.begin() + i, pickFrom(characters)); break;
                case 1: f.erase(i, 1); break;
                default: f[i] = pickFrom(characters);
            }
        }
        return f;
    }

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  private:
    char pickFrom(std::string_view set) { return set[pick(static_cast<int>(set.size()))]; }
    std::mt19937 random_;
};

TEST(analysis_differential, agrees_on_mutated_formulas) {
    Mutator mutator(20240611);
    for (int sample = 0; sample < 3000; ++sample) {
        const std::string f = mutator.formula(1 + mutator.pick(6));
        expectAgreement(sample % 4 == 0 ? f : mutator.mutate(f));
        if (HasFatalFailure()) return;
    }
}

TEST(analysis_differential, agrees_on_long_random_strings) {
    const std::string_view brackets = "((()))";
    std::mt19937 random(11);
    for (int sample = 0; sample < 300; ++sample) {
        std::string f(100 + random() % 300, ' ');
        for (char& c : f) {
            const std::string_view from = random() % 3 == 0 ? brackets : Alphabet;
            c = from[random() % from.size()];
        }
        expectAgreement(f);
        if (HasFatalFailure()) return;
    }
}

TEST(analysis_differential, agrees_a_thousand_brackets_deep) {
    // At depth 1000 only infix signs count, and only after a prefix sign at index 1000.
    const std::string deep(1000, '(');
    for (std::string inner : {"Fk", "Fkk", "xk", "kF", "F", "nAsB", "(Fk", "Fk)", "Fk)s", "Fk)a"}) {
        for (const std::string& f :
             {deep + inner, ")" + deep + inner, "(" + deep + inner, deep.substr(1) + inner,
              "n" + deep + inner, "(As" + deep + inner + ")", "Qx" + deep + inner + "kx"}) {
            expectAgreement(f);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
