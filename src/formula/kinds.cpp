#include "formula/kinds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "formula/analysis.h"
#include "formula/formula_scan.h"
#include "formula/sign_classes.h"

namespace tessaro {
namespace {

bool isSentenceLetter(char c) { return c == 'A' || c == 'B' || c == 'C' || c == 'D'; }

// How many entries of the bound list hold each character; a letter is bound while above 0.
using Binding = std::array<int, 256>;

int& entries(Binding& binding, char c) { return binding[static_cast<unsigned char>(c)]; }

void appendUnbound(std::string_view s, const Binding& binding, FormulaText& out) {
    for (char c : s)
        if (signs::is(c, signs::Variable) && binding[static_cast<unsigned char>(c)] == 0) out += c;
}

// One piece of work of the free-variable walk: look at a slice, give up a letter bound by
// a quantifier once its scope is done, or repeat what the walk found since a mark.
struct Step {
    enum Kind { Visit, Release, Repeat } kind;
    Slice slice{};
    char letter = 0;
    std::size_t mark = 0;
};

}  // namespace

// The walk visits the components of each formula in order, left before right, and keeps
// the bound list as counts. A one-place letter at the front has the same argument as its
// left and its right component: that slice is walked once and its letters repeated. A
// term standing where a formula belongs ("f(f(F(x)))") doubles its letters with each such
// letter, so the list is cut off at the length of f: no formula has more free
// occurrences than characters.
FormulaText freeVariables(const FormulaText& f, const FormulaText& bound) {
    const FormulaScan scan(f);
    Binding binding{};
    for (char c : bound) ++entries(binding, c);
    FormulaText found;
    std::vector<Step> steps{{Step::Visit, scan.whole()}};
    while (!steps.empty() && found.size() < f.size()) {
        const Step step = steps.back();
        steps.pop_back();
        if (step.kind == Step::Release) {
            --entries(binding, step.letter);
            continue;
        }
        if (step.kind == Step::Repeat) {
            const std::size_t repeat = found.size() - step.mark;
            found.append(found, step.mark, std::min(repeat, f.size() - found.size()));
            continue;
        }
        const std::string_view text = scan.text(step.slice);
        const int p = scan.mainSign(step.slice);
        if (p == NoMainSign) continue;  // no components, and an empty slice has no letters
        const char sign = text[p];
        if (signs::is(sign, signs::Quantifier) && p + 1 < static_cast<int>(text.size())) {
            ++entries(binding, text[p + 1]);
            steps.push_back({Step::Release, {}, text[p + 1]});
        }
        if (signs::is(sign, signs::AtomicFormula)) {
            appendUnbound(text, binding, found);
            continue;
        }
        const Slice left = scan.component(step.slice, p, Left);
        const Slice right = scan.component(step.slice, p, Right);
        if (left == right) {
            steps.push_back({Step::Repeat, {}, 0, found.size()});
            steps.push_back({Step::Visit, left});
        } else {
            steps.push_back({Step::Visit, right});
            steps.push_back({Step::Visit, left});
        }
    }
    if (found.size() > f.size()) found.resize(f.size());
    return found;
}

FormulaText unboundVariableLetters(const FormulaText& s, const FormulaText& bound) {
    Binding binding{};
    for (char c : bound) ++entries(binding, c);
    FormulaText result;
    appendUnbound(s, binding, result);
    return result;
}

bool containsParameter(const FormulaText& f) {
    for (char c : f)
        if (signs::is(c, signs::Parameter)) return true;
    return false;
}

bool hasNoSentenceLetter(const FormulaText& f) {
    for (char c : f)
        if (isSentenceLetter(c)) return false;
    return true;
}

bool isPropositionalSchema(const FormulaText& f) {
    for (char c : f)
        if (!isSentenceLetter(c) && c != '(' && c != ')' &&
            !signs::is(c, signs::Connective | signs::Negator))
            return false;
    return true;
}

FormulaText sentenceLettersOf(const FormulaText& f) {
    FormulaText letters;
    for (char c : f)
        if (isSentenceLetter(c) && letters.find(c) == FormulaText::npos) letters += c;
    return letters;
}

}  // namespace tessaro
