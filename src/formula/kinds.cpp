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

// One piece of work of the binding walk: look at a slice, give up a letter bound by a
// quantifier once its scope is done, or repeat what the reader found since a mark.
struct Step {
    enum Kind { Visit, Release, Repeat } kind;
    Slice slice{};
    char letter = 0;
    std::size_t mark = 0;
};

// The one reading of what binds what, behind the closedness test and every question about
// a quantifier's scope: a quantifier at the main sign binds its letter in both components and
// everything below them; an atomic formula holds its variable letters wherever they stand in
// its terms, also in a term before a one-place letter ("1F(x)"); any other formula hands on
// its components, left before right. A one-place letter at the front has the same argument
// as its left and its right component: that slice is walked once and the reader repeats
// what it found there. The reader is told of every quantifier (bind, release) and every
// atomic formula, and may stop the walk once it is full.
template <class Reader>
void readBindings(const FormulaScan& scan, Reader& reader) {
    std::vector<Step> steps{{Step::Visit, scan.whole()}};
    while (!steps.empty() && !reader.full()) {
        const Step step = steps.back();
        steps.pop_back();
        if (step.kind == Step::Release) {
            reader.release(step.letter);
            continue;
        }
        if (step.kind == Step::Repeat) {
            reader.repeat(step.mark);
            continue;
        }
        const std::string_view text = scan.text(step.slice);
        const int p = scan.mainSign(step.slice);
        if (p == NoMainSign) continue;  // no components, and an empty slice has no letters
        const char sign = text[p];
        if (signs::is(sign, signs::Quantifier) && p + 1 < static_cast<int>(text.size())) {
            reader.bind(text[p + 1], step.slice.begin + p);
            steps.push_back({Step::Release, {}, text[p + 1]});
        }
        if (signs::is(sign, signs::AtomicFormula)) {
            reader.atomic(step.slice, text);
            continue;
        }
        const Slice left = scan.component(step.slice, p, Left);
        const Slice right = scan.component(step.slice, p, Right);
        if (left == right) {
            steps.push_back({Step::Repeat, {}, 0, reader.mark()});
            steps.push_back({Step::Visit, left});
        } else {
            steps.push_back({Step::Visit, right});
            steps.push_back({Step::Visit, left});
        }
    }
}

// The free occurrences in the order of the walk, the bound list kept as counts. A term
// standing where a formula belongs ("f(f(F(x)))") doubles its letters with each one-place
// letter around it, so the list is cut off at the length of the formula: no formula has
// more free occurrences than characters.
class FreeLetters {
  public:
    FreeLetters(const FormulaText& bound, std::size_t limit) : limit_(limit) {
        for (char c : bound) ++entries(binding_, c);
    }
    bool full() const { return found_.size() >= limit_; }
    void bind(char letter, int) { ++entries(binding_, letter); }
    void release(char letter) { --entries(binding_, letter); }
    void atomic(Slice, std::string_view text) { appendUnbound(text, binding_, found_); }
    std::size_t mark() const { return found_.size(); }
    void repeat(std::size_t mark) {
        const std::size_t repeat = found_.size() - mark;
        found_.append(found_, mark, std::min(repeat, limit_ - found_.size()));
    }
    FormulaText result() {
        if (found_.size() > limit_) found_.resize(limit_);
        return std::move(found_);
    }

  private:
    Binding binding_{};
    FormulaText found_;
    std::size_t limit_;
};

// Per index, the quantifier that binds the letter there: each letter's innermost quantifier,
// with the ones it hides kept on a stack until their scopes are done. A repeated slice has
// the same quantifiers each time, so walking it once says all.
class BindingQuantifiers {
  public:
    explicit BindingQuantifiers(std::size_t size) : binders_(size, NoOccurrence) {
        innermost_.fill(FreeOccurrence);
    }
    bool full() const { return false; }
    void bind(char letter, int at) {
        int& current = innermost_[static_cast<unsigned char>(letter)];
        hidden_.push_back(current);
        current = at;
    }
    void release(char letter) {
        innermost_[static_cast<unsigned char>(letter)] = hidden_.back();
        hidden_.pop_back();
    }
    void atomic(Slice slice, std::string_view text) {
        for (std::size_t k = 0; k < text.size(); ++k)
            if (signs::is(text[k], signs::Variable))
                binders_[slice.begin + k] = innermost_[static_cast<unsigned char>(text[k])];
    }
    std::size_t mark() const { return 0; }
    void repeat(std::size_t) {}
    std::vector<int> result() { return std::move(binders_); }

  private:
    std::vector<int> binders_;
    std::array<int, 256> innermost_;
    std::vector<int> hidden_;
};

}  // namespace

FormulaText freeVariables(const FormulaText& f, const FormulaText& bound) {
    const FormulaScan scan(f);
    FreeLetters reader(bound, f.size());
    readBindings(scan, reader);
    return reader.result();
}

std::vector<int> bindingQuantifiers(const FormulaText& f) {
    const FormulaScan scan(f);
    BindingQuantifiers reader(f.size());
    readBindings(scan, reader);
    return reader.result();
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
