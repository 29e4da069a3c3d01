/*
 * Parses a closed statement in the course notation into a StatementTree by recursive descent.
 * Reader appends each node after its children, so every part index is below its node's and the
 * root is the last node. Signs are collected once per letter and arity. A count of enclosing
 * quantifiers per variable letter rejects free variables, and one depth counter over formulas and
 * terms stops at MostNestedParts. An error only clears a flag: reading goes on, and readStatement
 * discards the tree unless the flag held and the whole text was consumed.
 */
#include "assistant/statement_tree.h"

#include <string_view>

namespace tessaro::assistant {
namespace {

// The position of a letter here is the variable number stored in a Node and the index into
// boundCount_.
constexpr std::string_view VariableLetters = "cdjlmruvwxyz";
// k, a, s and b stand for And, Or, If and Iff, as formulaHere maps them.
constexpr std::string_view Connectives = "kasb";
// Inside a formula bracket '=' gives an Identity node, and each other sign gives a two-place Sign
// node over terms.
constexpr std::string_view RelationSigns = "=<>~R";
constexpr std::string_view FunctionSigns = "+*-/!";
// Upper-case letters begin predicate applications and lower-case ones function applications; only
// one or three arguments occur, since two-place signs are written infix.
constexpr std::string_view OnePlacePredicates = "FGHJK";
constexpr std::string_view ThreePlacePredicates = "ETIOP";
constexpr std::string_view OnePlaceFunctions = "fgh";
constexpr std::string_view ThreePlaceFunctions = "etiop";

bool isOneOf(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

// A digit or parameter letter is a name, read as a zero-place Sign that gives a thing.
bool isName(char c) { return (c >= '0' && c <= '9') || isParameterLetter(c); }

// Recursive descent over the notation. Every binary formula and infix term stands in brackets
// of its own, so the first infix sign at the top level inside a bracket says what the bracket
// holds: a connective, a relation or a function sign. No alternative is ever tried twice.
class Reader {
  public:
    Reader(const FormulaText& text, StatementTree& tree) : text_(text), tree_(tree) {}

    // Succeeds only when no error was flagged and nothing follows the statement; a trailing
    // character fails the read.
    bool read() {
        tree_.root = formula();
        return ok_ && at_ == text_.size();
    }

  private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // A mismatch does not advance, so later steps read from the same place while the result is
    // already rejected.
    void expect(char c) {
        if (peek() == c)
            ++at_;
        else
            ok_ = false;
    }

    // -1 stands in the parent's part as no node.
    int fail() {
        ok_ = false;
        return -1;
    }

    // The first infix sign at the top level of the bracket that opens here, or '\0'.
    char infixInBracket() const {
        // depth counts brackets opened after the one at at_; the ')' closing that bracket ends the
        // scan. In "(F(1)aG(2))" the scan skips F, enters and leaves "(1)" and returns 'a' at
        // depth 0, so the bracket holds an Or.
        int depth = 0;
        for (std::size_t i = at_ + 1; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth-- == 0) return '\0';
            } else if (depth == 0 && (isOneOf(Connectives, c) || isOneOf(RelationSigns, c) ||
                                      isOneOf(FunctionSigns, c))) {
                return c;
            }
        }
        return '\0';
    }

    int add(Node node) {
        tree_.nodes.push_back(node);
        return static_cast<int>(tree_.nodes.size()) - 1;
    }

    // Signs are matched by letter and arity only, so the givesThing of a sign's first use is kept.
    int signIndex(char letter, int arity, bool givesThing) {
        for (std::size_t i = 0; i < tree_.signs.size(); ++i)
            if (tree_.signs[i].letter == letter && tree_.signs[i].arity == arity)
                return static_cast<int>(i);
        tree_.signs.push_back({letter, arity, givesThing});
        return static_cast<int>(tree_.signs.size()) - 1;
    }

    // A letter followed by its bracketed arguments, one or three of them.
    int application(char letter, int arity, bool givesThing) {
        ++at_;
        Node node{NodeKind::Sign, signIndex(letter, arity, givesThing)};
        expect('(');
        for (int i = 0; i < arity && ok_; ++i) {
            if (i > 0) expect(',');
            node.parts[i] = term();
        }
        expect(')');
        return add(node);
    }

    // "(" left sign right ")", the parts read by part.
    template <typename Part>
    int infix(Node node, char sign, Part part) {
        // Skips the opening bracket; the right part is read only while no error is flagged.
        ++at_;
        node.parts[0] = part();
        expect(sign);
        node.parts[1] = ok_ ? part() : -1;
        expect(')');
        return add(node);
    }

    bool enter() {
        // Formulas and terms share one counter, so nesting of either kind counts towards
        // MostNestedParts.
        if (++depth_ > MostNestedParts) ok_ = false;
        return ok_;
    }

    int formula() {
        if (!enter()) return -1;
        const int node = formulaHere();
        --depth_;
        return node;
    }

    int formulaHere() {
        const char c = peek();
        // 'n' prefixes a negation of the formula that follows.
        if (c == 'n') {
            ++at_;
            const int negated = formula();
            return add({NodeKind::Not, -1, -1, {negated, -1, -1}});
        }
        if (c == 'Q' || c == 'q') {
            ++at_;
            const std::size_t variable = VariableLetters.find(peek());
            if (variable == std::string_view::npos) return fail();
            ++at_;
            // While the scope is read the variable counts as bound, so termHere accepts it there;
            // nested quantifiers over the same letter each add one.
            ++boundCount_[variable];
            const int scope = formula();
            --boundCount_[variable];
            return add({c == 'Q' ? NodeKind::All : NodeKind::Some,
                        -1,
                        static_cast<int>(variable),
                        {scope, -1, -1}});
        }
        if (isOneOf(OnePlacePredicates, c)) return application(c, 1, false);
        if (isOneOf(ThreePlacePredicates, c)) return application(c, 3, false);
        // Any other character, including the end of the text, fails here.
        if (c != '(') return fail();
        const char sign = infixInBracket();
        const auto readFormula = [this] { return formula(); };
        const auto readTerm = [this] { return term(); };
        switch (sign) {
            case 'k': return infix({NodeKind::And}, sign, readFormula);
            case 'a': return infix({NodeKind::Or}, sign, readFormula);
            case 's': return infix({NodeKind::If}, sign, readFormula);
            case 'b': return infix({NodeKind::Iff}, sign, readFormula);
            case '=': return infix({NodeKind::Identity}, sign, readTerm);
            default:
                // A function sign or no infix sign at all leaves a formula bracket unreadable.
                if (!isOneOf(RelationSigns, sign)) return fail();
                return infix({NodeKind::Sign, signIndex(sign, 2, false)}, sign, readTerm);
        }
    }

    int term() {
        if (!enter()) return -1;
        const int node = termHere();
        --depth_;
        return node;
    }

    int termHere() {
        const char c = peek();
        const std::size_t variable = VariableLetters.find(c);
        if (c != '\0' && variable != std::string_view::npos) {
            if (boundCount_[variable] == 0) return fail();  // a free variable
            ++at_;
            return add({NodeKind::Variable, -1, static_cast<int>(variable)});
        }
        if (isName(c)) {
            ++at_;
            return add({NodeKind::Sign, signIndex(c, 0, true)});
        }
        if (isOneOf(OnePlaceFunctions, c)) return application(c, 1, true);
        if (isOneOf(ThreePlaceFunctions, c)) return application(c, 3, true);
        // A bracket in term position must hold a function sign; a connective or relation sign
        // there fails.
        const char sign = c == '(' ? infixInBracket() : '\0';
        if (!isOneOf(FunctionSigns, sign)) return fail();
        return infix({NodeKind::Sign, signIndex(sign, 2, true)}, sign, [this] { return term(); });
    }

    const FormulaText& text_;
    StatementTree& tree_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool ok_ = true;
    // One counter per entry of VariableLetters, all zero at the start.
    std::array<int, VariableLetters.size()> boundCount_{};
};

}  // namespace

std::optional<StatementTree> readStatement(const FormulaText& statement) {
    StatementTree tree;
    // Reader keeps references to the text and the tree, so it lives only for this call.
    if (!Reader(statement, tree).read()) return std::nullopt;
    return tree;
}

}  // namespace tessaro::assistant
