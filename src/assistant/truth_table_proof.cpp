#include "assistant/truth_table_proof.h"

#include <algorithm>
#include <array>
#include <limits>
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
    TruthTableProof(WorkSheet& w, ProofSearch* search, long searchSteps)
        : w_(w), search_(search), searchSteps_(searchSteps) {}

    int prove(const FormulaText& schema) {
        const int root = node(schema, 0);
        if (root < 0) return -1;
        chooseAtoms(root);
        return proveValid(root, {}, 0);
    }

    std::optional<Abstraction> abstraction(const FormulaText& schema) {
        const int root = node(schema, 0);
        if (root < 0) return std::nullopt;
        chooseAtoms(root);
        if (atoms_.empty() || nodes_[atoms_[0]].sign == 'L') return std::nullopt;
        std::vector<int> frontier = atoms_;
        frontier.resize(atoms_.size() - extraLetters_);
        if (frontier.size() > 4) return std::nullopt;
        Abstraction a;
        for (int atom : frontier) a.parts.push_back(text(atom));
        a.law = abstracted(root, frontier);
        return a;
    }

  private:
    static constexpr int MostFrontierAtoms = 8;  // 256 rows to try an abstraction on

    // The cases are taken on sentence letters, or, where the schema is valid already as a
    // schema over some of its repeated parts (an instance of a law), on those parts: the
    // associativity of b over three long formulas needs three cases, not one per letter in them.
    void chooseAtoms(int root) {
        std::vector<int> occurrences(nodes_.size(), 0);
        countOccurrences(root, occurrences);
        std::vector<int> repeated;
        for (int n = 0; n < static_cast<int>(occurrences.size()); ++n)
            if (occurrences[n] >= 2 && nodes_[n].sign != 'L') repeated.push_back(n);
        std::stable_sort(repeated.begin(), repeated.end(),
                         [&](int a, int b) { return text(a).size() > text(b).size(); });
        std::vector<int> chosen;
        for (int candidate : repeated) {
            bool inside = false;
            for (int c : chosen)
                inside = inside || text(c).find(text(candidate)) != FormulaText::npos;
            if (inside) continue;
            chosen.push_back(candidate);
            if (!decides(root, chosen)) chosen.pop_back();
        }
        atoms_ = chosen;
        for (int letter : frontierLetters(root, chosen)) atoms_.push_back(letter);
        extraLetters_ = 0;
        for (int letter : frontierLetters(root, {}))
            if (!isAtom(letter)) {
                atoms_.push_back(letter);
                ++extraLetters_;
            }
    }

    FormulaText abstracted(int n, const std::vector<int>& frontier) const {
        const auto at = std::find(frontier.begin(), frontier.end(), n);
        if (at != frontier.end())
            return FormulaText(1, static_cast<char>('A' + (at - frontier.begin())));
        const Node& nd = nodes_[n];
        if (nd.sign == 'n') return negated(abstracted(nd.right, frontier));
        if (nd.left < 0) return nd.text;
        return joined(abstracted(nd.left, frontier), nd.sign, abstracted(nd.right, frontier));
    }

    // The goal-directed search on a part, with a work bound of its own; -1 when it fails.
    int searched(int n) {
        if (search_ == nullptr || searchSteps_ <= 0) return -1;
        const WorkSheet::Mark start = w_.mark();
        w_.allowSteps(searchSteps_);
        int line = -1;
        for (int depth = 1; depth <= 16 && line < 0 && !w_.spent(); ++depth) {
            line = search_->prove(text(n), depth);
            if (line < 0) w_.undo(start);
        }
        w_.allowSteps(Unbounded);
        return line;
    }

    void countOccurrences(int n, std::vector<int>& occurrences) const {
        ++occurrences[n];
        if (nodes_[n].left >= 0) countOccurrences(nodes_[n].left, occurrences);
        if (nodes_[n].right >= 0) countOccurrences(nodes_[n].right, occurrences);
    }

    // The letters of the schema outside the chosen parts, in the order they occur.
    std::vector<int> frontierLetters(int root, const std::vector<int>& parts) {
        FormulaText rest = text(root);
        for (int part : parts)
            for (std::size_t at = rest.find(text(part)); at != FormulaText::npos;
                 at = rest.find(text(part)))
                rest.erase(at, text(part).size()), rest.insert(at, 1, '#');
        std::vector<int> letters;
        for (char c : rest) {
            if (c < 'A' || c > 'D') continue;
            const int letter = node(FormulaText(1, c), 0);
            if (std::find(letters.begin(), letters.end(), letter) == letters.end())
                letters.push_back(letter);
        }
        return letters;
    }

    // Whether fixing the parts and the letters outside them decides the schema as true in
    // every row.
    bool decides(int root, const std::vector<int>& parts) {
        std::vector<int> frontier = parts;
        for (int letter : frontierLetters(root, parts)) frontier.push_back(letter);
        if (static_cast<int>(frontier.size()) > MostFrontierAtoms) return false;
        bool valid = true;
        for (unsigned row = 0; valid && row < (1u << frontier.size()); ++row) {
            for (std::size_t i = 0; i < frontier.size(); ++i)
                fix(frontier[i], (row >> i) & 1u ? Value::False : Value::True);
            valid = value(root) == Value::True;
        }
        for (int atom : frontier) fix(atom, Value::Open);
        return valid;
    }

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
        if (n < static_cast<int>(fixed_.size()) && fixed_[n] != Value::Open) {
            v = fixed_[n];
        } else if (nd.sign == 'L') {
            v = Value::Open;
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

    void fix(int atom, Value v) {
        if (static_cast<int>(fixed_.size()) <= atom) fixed_.resize(atom + 1, Value::Open);
        fixed_[atom] = v;
        ++generation_;
    }
    bool isFixed(int n) const {
        return n < static_cast<int>(fixed_.size()) && fixed_[n] != Value::Open;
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
        // An atom of the cases stands on the sheet as assumed, or denied by NE.
        if (isFixed(n) || nd.sign == 'L')
            return inSection(section, line, w_.findAvailable(negated(nd.text)));
        switch (nd.sign) {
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
        std::vector<int> fixedHere;
        for (const Premise& p : premises) {
            const Node& nd = nodes_[p.node];
            const bool positive = isAtom(p.node);
            const int atom = positive ? p.node : nd.sign == 'n' ? nd.right : -1;
            if (atom < 0 || !isAtom(atom) || isFixed(atom)) continue;
            fix(atom, positive ? Value::True : Value::False);
            fixedHere.push_back(atom);
        }
        const Contradiction found = refuteBySplitting(section, premises);
        for (int atom : fixedHere) fix(atom, Value::Open);
        return found;
    }

    Contradiction refuteBySplitting(int section, const std::vector<Premise>& premises) {
        if (w_.spent()) return {};
        int atom = -1;
        for (auto p = premises.rbegin(); p != premises.rend(); ++p) {
            const Value v = value(p->node);
            if (v == Value::False) return contradiction(p->line, p->node, section);
            if (v == Value::Open && atom < 0) atom = openAtom(p->node);
        }
        if (atom < 0) return {};  // every premise true: the schema is not valid
        const int x = enter(Waere, atom, "AR", NoLine, NoLine, NoLine, Idea::AssumeLetter);
        if (x < 0) return {};
        fix(atom, Value::True);
        const Contradiction first = refuteByCases(x, premises);
        fix(atom, Value::Open);
        if (first.last < 0) return {};
        const int denied = w_.enter(Also, negated(text(atom)), "NE", x, first.last, NoLine,
                                    Idea::NE, first.partner);
        if (denied < 0) return {};
        fix(atom, Value::False);
        const Contradiction second = refuteByCases(section, premises);
        fix(atom, Value::Open);
        return second;
    }

    bool isAtom(int n) const { return std::find(atoms_.begin(), atoms_.end(), n) != atoms_.end(); }

    // The first atom not fixed yet that occurs in the node.
    int openAtom(int n) const {
        for (int atom : atoms_)
            if (!isFixed(atom) && text(n).find(text(atom)) != FormulaText::npos) return atom;
        return -1;
    }

    // A node true in every row where the premises are true; a part of the statement that KE,
    // BE and SE put together is tried by the search first.
    int proveValid(int n, std::vector<Premise> premises, int level) {
        if (w_.spent()) return -1;
        if (const int line = w_.findAvailable(text(n)); line >= 0) return line;
        if (value(n) == Value::True) return proveTrue(n);
        if (level > 0 && level <= SearchedLevels)
            if (const int line = searched(n); line >= 0) return line;
        const Node nd = nodes_[n];
        switch (nd.sign) {
            case 'k': {
                const int l = proveValid(nd.left, premises, level + 1);
                const int r = l < 0 ? -1 : proveValid(nd.right, premises, level + 1);
                return r < 0 ? -1 : enter(Also, n, "KE", l, r, NoLine, Idea::KE);
            }
            case 'b': {
                const int first = w_.lineCount();
                const int forth = proveValid(subjunction(nd.left, nd.right), premises, level + 1);
                const int back =
                    forth < 0 ? -1
                              : proveValid(subjunction(nd.right, nd.left), premises, level + 1);
                const int line =
                    back < 0 ? -1 : enter(Also, n, "BE", forth, back, NoLine, Idea::BE);
                // The first step of the plan says where both directions lead.
                if (line >= 0 && forth >= first && w_.note(first).idea == Idea::AssumeAntecedent)
                    w_.setIdea(first, Idea::AssumeFirstDirection);
                return line;
            }
            case 's': {
                const int a =
                    enter(Sei, nd.left, "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent);
                if (a < 0) return -1;
                premises.push_back({a, nd.left});
                const int last = lastLine(proveValid(nd.right, premises, level + 1), nd.right);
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

    static constexpr long Unbounded = std::numeric_limits<long>::max() / 2;
    static constexpr int SearchedLevels = 3;

    WorkSheet& w_;
    ProofSearch* search_;
    long searchSteps_;
    int extraLetters_ = 0;  // the letters at the end of atoms_ that lie inside chosen parts
    std::vector<Node> nodes_;
    std::unordered_map<FormulaText, int> index_;
    std::vector<int> atoms_;  // the formulas the cases are about, in the order they are taken
    std::vector<Value> fixed_;
    std::vector<std::pair<long, Value>> memo_;
    long generation_ = 0;
};

}  // namespace

int proveByTruthTable(WorkSheet& sheet, ProofSearch& search, long searchSteps,
                      const FormulaText& schema) {
    return TruthTableProof(sheet, &search, searchSteps).prove(schema);
}

std::optional<Abstraction> abstractionOf(const FormulaText& schema) {
    WorkSheet unused(ProofSheet{}, 0);
    return TruthTableProof(unused, nullptr, 0).abstraction(schema);
}

FormulaText instantiated(const FormulaText& law, const std::vector<FormulaText>& parts) {
    FormulaText result;
    for (char c : law) {
        const int i = c - 'A';
        if (c >= 'A' && c <= 'D' && i < static_cast<int>(parts.size()))
            result += parts[i];
        else
            result += c;
    }
    return result;
}

}  // namespace tessaro::assistant
