#include "assistant/truth_table_proof.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assistant/formula_parts.h"
#include "sheet/performators.h"

namespace tessaro::assistant {
namespace {

using performators::Also;
using performators::Sei;
using performators::Waere;

// Deeper schemas are not taken apart: their proofs could never fit the sheet, and the
// recursion stays shallow.
constexpr int MostNested = 200;

enum class Value : signed char { False, True, Open };

struct Node {
    FormulaText text;
    char sign = 0;  // 'L' for a sentence letter, else the main sign: n k a s b
    int left = -1;
    int right = -1;  // the negated formula for n
};

// Available lines the search relies on, each with the node of its formula: an assumption of
// the proof, or the Wäre that opens an indirect proof.
struct Premise {
    int line;
    int node;
};

struct Contradiction {
    int last = -1;
    int partner = NoLine;
};

class TruthTableProof {
  public:
    explicit TruthTableProof(WorkSheet& w) : w_(w) {}

    int prove(const FormulaText& schema) {
        const int root = node(schema, 0);
        return root < 0 ? -1 : proveValid(root, {});
    }

  private:
    int node(const FormulaText& text, int depth) {
        if (const auto found = index_.find(text); found != index_.end()) return found->second;
        if (depth > MostNested || text.empty()) return -1;
        Node n{text};
        if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'D') {
            n.sign = 'L';
        } else {
            n.sign = mainSign(text);
            if (n.sign == 'n') {
                n.right = node(rightPart(text), depth + 1);
                if (n.right < 0) return -1;
            } else if (n.sign == 'k' || n.sign == 'a' || n.sign == 's' || n.sign == 'b') {
                n.left = node(leftPart(text), depth + 1);
                n.right = n.left < 0 ? -1 : node(rightPart(text), depth + 1);
                if (n.right < 0) return -1;
            } else {
                return -1;
            }
        }
        nodes_.push_back(std::move(n));
        const int index = static_cast<int>(nodes_.size()) - 1;
        index_.emplace(text, index);
        return index;
    }

    int negation(int n) { return node(negated(nodes_[n].text), 0); }
    int subjunction(int l, int r) { return node(joined(nodes_[l].text, 's', nodes_[r].text), 0); }
    const FormulaText& text(int n) const { return nodes_[n].text; }

    // Kleene's strong tables over the letters fixed so far.
    Value value(int n) {
        if (static_cast<int>(memo_.size()) < static_cast<int>(nodes_.size()))
            memo_.resize(nodes_.size(), {-1, Value::Open});
        if (memo_[n].first == generation_) return memo_[n].second;
        const Node& nd = nodes_[n];
        Value v = Value::Open;
        if (nd.sign == 'L') {
            v = letters_[nd.text[0] - 'A'];
        } else if (nd.sign == 'n') {
            const Value x = value(nd.right);
            v = x == Value::Open ? x : x == Value::True ? Value::False : Value::True;
        } else {
            const Value l = value(nd.left), r = value(nd.right);
            const auto truth = [](bool b) { return b ? Value::True : Value::False; };
            switch (nd.sign) {
                case 'k':
                    v = l == Value::False || r == Value::False ? Value::False
                        : l == Value::True && r == Value::True ? Value::True
                                                               : Value::Open;
                    break;
                case 'a':
                    v = l == Value::True || r == Value::True     ? Value::True
                        : l == Value::False && r == Value::False ? Value::False
                                                                 : Value::Open;
                    break;
                case 's':
                    v = l == Value::False || r == Value::True   ? Value::True
                        : l == Value::True && r == Value::False ? Value::False
                                                                : Value::Open;
                    break;
                default:
                    v = l == Value::Open || r == Value::Open ? Value::Open : truth(l == r);
                    break;
            }
        }
        if (static_cast<int>(memo_.size()) < static_cast<int>(nodes_.size()))
            memo_.resize(nodes_.size(), {-1, Value::Open});
        memo_[n] = {generation_, v};
        return v;
    }

    void setLetter(char letter, Value v) {
        letters_[letter - 'A'] = v;
        ++generation_;
    }

    int enter(std::string_view performator, int n, std::string_view rule, int a, int b, int c,
              Idea idea, int partner = NoLine) {
        return w_.enter(performator, text(n), rule, a, b, c, idea, partner);
    }

    // An elimination whose result is on the sheet already goes on from there.
    int eliminated(int n, std::string_view rule, int a, int b, Idea idea) {
        const int there = w_.findAvailable(text(n));
        return there >= 0 ? there : enter(Also, n, rule, a, b, NoLine, idea);
    }

    // The line itself when it is the last one, else a W copy of it; where the checker would
    // make the copy an SE, the formula is derived anew inside the section.
    int lastLine(int line, int n) {
        if (line < 0 || line == w_.lineCount() - 1) return line;
        const int copy = enter(Also, n, "W", line, NoLine, NoLine, Idea::RepeatIntoSection);
        if (copy >= 0 || w_.spent()) return copy;
        const int made = proveTrue(n, false);
        return made == w_.lineCount() - 1 ? made : -1;
    }

    // A node true under the letters fixed so far, from the lines available.
    int proveTrue(int n, bool reuse = true) {
        if (w_.spent()) return -1;
        if (reuse)
            if (const int line = w_.findAvailable(text(n)); line >= 0) return line;
        const Node nd = nodes_[n];
        switch (nd.sign) {
            case 'n': {
                const int a =
                    enter(Waere, nd.right, "AR", NoLine, NoLine, NoLine, Idea::AssumeToRefute);
                if (a < 0) return -1;
                const Contradiction c = contradiction(a, nd.right, a);
                if (c.last < 0) return -1;
                return enter(Also, n, "NE", a, c.last, NoLine, Idea::NE, c.partner);
            }
            case 'k': {
                const int l = proveTrue(nd.left);
                const int r = l < 0 ? -1 : proveTrue(nd.right);
                return r < 0 ? -1 : enter(Also, n, "KE", l, r, NoLine, Idea::KE);
            }
            case 'a': {
                const int side = value(nd.left) == Value::True ? nd.left : nd.right;
                const int given = proveTrue(side);
                return given < 0 ? -1 : enter(Also, n, "AE", given, NoLine, NoLine, Idea::AE);
            }
            case 's': {
                const int a =
                    enter(Sei, nd.left, "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent);
                if (a < 0) return -1;
                const int y = value(nd.right) == Value::True
                                  ? proveTrue(nd.right)
                                  : fromContradiction(nd.right, a, nd.left);
                const int last = lastLine(y, nd.right);
                return last < 0 ? -1 : enter(Also, n, "SE", a, last, NoLine, Idea::SE);
            }
            case 'b': {
                const int forth = proveTrue(subjunction(nd.left, nd.right));
                const int back = forth < 0 ? -1 : proveTrue(subjunction(nd.right, nd.left));
                return back < 0 ? -1 : enter(Also, n, "BE", forth, back, NoLine, Idea::BE);
            }
            default: return -1;  // a letter that is true stands on the sheet as an assumption
        }
    }

    // The goal, whatever its value, where an available line is false under the fixed letters.
    int fromContradiction(int goal, int falseLine, int falseNode) {
        if (value(goal) == Value::True) return proveTrue(goal);
        if (nodes_[goal].sign == 'n') {
            const int a = enter(Waere, nodes_[goal].right, "AR", NoLine, NoLine, NoLine,
                                Idea::AssumeToRefute);
            if (a < 0) return -1;
            const Contradiction c = contradiction(falseLine, falseNode, a);
            return c.last < 0 ? -1
                              : enter(Also, goal, "NE", a, c.last, NoLine, Idea::NE, c.partner);
        }
        const int opposite = negation(goal);
        const int a = enter(Waere, opposite, "AR", NoLine, NoLine, NoLine, Idea::AssumeOpposite);
        if (a < 0) return -1;
        const Contradiction c = contradiction(falseLine, falseNode, a);
        const int doubled = c.last < 0 ? -1
                                       : enter(Also, negation(opposite), "NE", a, c.last, NoLine,
                                               Idea::NE, c.partner);
        return doubled < 0 ? -1 : enter(Also, goal, "NB", doubled, NoLine, NoLine, Idea::NB);
    }

    // NE looks for the partner of the section's last line from the assumption on, so lines
    // before it are repeated.
    Contradiction inSection(int section, int positive, int negative) {
        if (positive < 0 || negative < 0) return {};
        if (positive < section)
            positive = w_.enter(Also, w_.formula(positive), "W", positive, NoLine, NoLine,
                                Idea::RepeatIntoSection);
        if (positive < 0) return {};
        if (negative < section)
            negative = w_.enter(Also, w_.formula(negative), "W", negative, NoLine, NoLine,
                                Idea::RepeatIntoSection);
        if (negative < 0) return {};
        return positive > negative ? Contradiction{positive, negative}
                                   : Contradiction{negative, positive};
    }

    // A formula and its negation in the section of the assumption, from a line that is false
    // under the letters fixed so far.
    Contradiction contradiction(int line, int n, int section) {
        if (w_.spent() || line < 0) return {};
        const Node nd = nodes_[n];
        switch (nd.sign) {
            case 'L': return inSection(section, line, w_.findAvailable(negated(nd.text)));
            case 'n': return inSection(section, proveTrue(nd.right), line);
            case 'k': {
                const int side = value(nd.left) == Value::False ? nd.left : nd.right;
                return contradiction(eliminated(side, "KB", line, NoLine, Idea::KB), side, section);
            }
            case 's': {
                const int x = proveTrue(nd.left);
                const int y = x < 0 ? -1 : eliminated(nd.right, "SB", line, x, Idea::SB);
                return contradiction(y, nd.right, section);
            }
            case 'b': {
                const bool leftTrue = value(nd.left) == Value::True;
                const int given = leftTrue ? nd.left : nd.right;
                const int other = leftTrue ? nd.right : nd.left;
                const int g = proveTrue(given);
                const int o = g < 0 ? -1 : eliminated(other, "BB", line, g, Idea::BB);
                return contradiction(o, other, section);
            }
            case 'a': return byCases(line, nd, section);
            default: return {};
        }
    }

    // Both Adjunkte false: each case refutes the section's assumption once more, and AB gives
    // its negation, which contradicts the assumption itself.
    Contradiction byCases(int line, const Node& adjunction, int section) {
        const int assumed = node(w_.formula(section), 0);
        const int target = assumed < 0 ? -1 : negation(assumed);
        if (target < 0) return {};
        std::array<int, 2> cases{};
        for (int i = 0; i < 2; ++i) {
            const int side = i == 0 ? adjunction.left : adjunction.right;
            const int s = enter(Sei, side, "AR", NoLine, NoLine, NoLine, Idea::AssumeCase);
            const int a =
                s < 0 ? -1
                      : enter(Waere, assumed, "AR", NoLine, NoLine, NoLine, Idea::AssumeToRefute);
            const Contradiction c = a < 0 ? Contradiction{} : contradiction(s, side, a);
            const int refuted =
                c.last < 0 ? -1 : enter(Also, target, "NE", a, c.last, NoLine, Idea::NE, c.partner);
            const int subjunction = refuted < 0 ? -1 : this->subjunction(side, target);
            cases[i] =
                subjunction < 0 ? -1 : enter(Also, subjunction, "SE", s, refuted, NoLine, Idea::SE);
            if (cases[i] < 0) return {};
        }
        const int ab = enter(Also, target, "AB", line, cases[0], cases[1], Idea::AB);
        return ab < 0 ? Contradiction{} : Contradiction{ab, section};
    }

    // The premises cannot all be true: a case for each sentence letter until one of them is
    // false under the letters fixed.
    Contradiction refuteByCases(int section, const std::vector<Premise>& premises) {
        // A letter or a negated letter among the premises fixes its value without a case.
        std::vector<char> fixed;
        for (const Premise& p : premises) {
            const Node& nd = nodes_[p.node];
            const bool positive = nd.sign == 'L';
            const int letterNode = positive ? p.node : nd.sign == 'n' ? nd.right : -1;
            if (letterNode < 0 || nodes_[letterNode].sign != 'L') continue;
            const char letter = nodes_[letterNode].text[0];
            if (letters_[letter - 'A'] != Value::Open) continue;
            setLetter(letter, positive ? Value::True : Value::False);
            fixed.push_back(letter);
        }
        const Contradiction found = refuteBySplitting(section, premises);
        for (char letter : fixed) setLetter(letter, Value::Open);
        return found;
    }

    Contradiction refuteBySplitting(int section, const std::vector<Premise>& premises) {
        if (w_.spent()) return {};
        char letter = 0;
        for (auto p = premises.rbegin(); p != premises.rend(); ++p) {
            const Value v = value(p->node);
            if (v == Value::False) return contradiction(p->line, p->node, section);
            if (v == Value::Open && letter == 0) letter = openLetter(p->node);
        }
        if (letter == 0) return {};  // every premise true: the schema is not valid
        const int x = w_.enter(Waere, FormulaText(1, letter), "AR", NoLine, NoLine, NoLine,
                               Idea::AssumeLetter);
        if (x < 0) return {};
        setLetter(letter, Value::True);
        const Contradiction first = refuteByCases(x, premises);
        setLetter(letter, Value::Open);
        if (first.last < 0) return {};
        const int denied = w_.enter(Also, negated(FormulaText(1, letter)), "NE", x, first.last,
                                    NoLine, Idea::NE, first.partner);
        if (denied < 0) return {};
        setLetter(letter, Value::False);
        const Contradiction second = refuteByCases(section, premises);
        setLetter(letter, Value::Open);
        return second;
    }

    char openLetter(int n) const {
        for (char c : text(n))
            if (c >= 'A' && c <= 'D' && letters_[c - 'A'] == Value::Open) return c;
        return 0;
    }

    // A node true in every row where the premises are true.
    int proveValid(int n, std::vector<Premise> premises) {
        if (w_.spent()) return -1;
        if (const int line = w_.findAvailable(text(n)); line >= 0) return line;
        if (value(n) == Value::True) return proveTrue(n);
        const Node nd = nodes_[n];
        switch (nd.sign) {
            case 'k': {
                const int l = proveValid(nd.left, premises);
                const int r = l < 0 ? -1 : proveValid(nd.right, premises);
                return r < 0 ? -1 : enter(Also, n, "KE", l, r, NoLine, Idea::KE);
            }
            case 'b': {
                const int forth = proveValid(subjunction(nd.left, nd.right), premises);
                const int back =
                    forth < 0 ? -1 : proveValid(subjunction(nd.right, nd.left), premises);
                return back < 0 ? -1 : enter(Also, n, "BE", forth, back, NoLine, Idea::BE);
            }
            case 's': {
                const int a =
                    enter(Sei, nd.left, "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent);
                if (a < 0) return -1;
                premises.push_back({a, nd.left});
                const int last = lastLine(proveValid(nd.right, premises), nd.right);
                return last < 0 ? -1 : enter(Also, n, "SE", a, last, NoLine, Idea::SE);
            }
            case 'n': {
                const int a =
                    enter(Waere, nd.right, "AR", NoLine, NoLine, NoLine, Idea::AssumeToRefute);
                if (a < 0) return -1;
                premises.push_back({a, nd.right});
                const Contradiction c = refuteByCases(a, premises);
                return c.last < 0 ? -1
                                  : enter(Also, n, "NE", a, c.last, NoLine, Idea::NE, c.partner);
            }
            default: {
                const int opposite = negation(n);
                const int a =
                    enter(Waere, opposite, "AR", NoLine, NoLine, NoLine, Idea::AssumeOpposite);
                if (a < 0) return -1;
                premises.push_back({a, opposite});
                const Contradiction c = refuteByCases(a, premises);
                const int doubled = c.last < 0 ? -1
                                               : enter(Also, negation(opposite), "NE", a, c.last,
                                                       NoLine, Idea::NE, c.partner);
                return doubled < 0 ? -1 : enter(Also, n, "NB", doubled, NoLine, NoLine, Idea::NB);
            }
        }
    }

    WorkSheet& w_;
    std::vector<Node> nodes_;
    std::unordered_map<FormulaText, int> index_;
    std::array<Value, 4> letters_{Value::Open, Value::Open, Value::Open, Value::Open};
    std::vector<std::pair<long, Value>> memo_;
    long generation_ = 0;
};

}  // namespace

int proveByTruthTable(WorkSheet& sheet, const FormulaText& schema) {
    return TruthTableProof(sheet).prove(schema);
}

}  // namespace tessaro::assistant
