// The shortest proof of each level formula within a finite move set, by iterative deepening on
// the number of lines, to compare the assistant's proofs against. Not a benchmark and not run
// by the tests: it runs for minutes.
//
//   shortest_proofs [SECONDS_PER_FORMULA] [MAX_LINES] [FORMULA...]
//
// Without formulas it takes the 84 level formulas. For each it prints the assistant's length,
// the shortest proof found within the bound, or "über der Grenze" with the length up to which
// no proof exists in the move set.
//
// The move set: assumptions ("Sei" ... AR) of those candidate formulas (the statement's parts,
// the instances of its quantifications over its terms and up to three parameters, and the
// negation of each) that a closing rule can use: antecedents and sides of Bisubjunktionen (SE),
// Adjunkte (AB), negated formulas (NE), negations (indirect proof), instances of
// Partikularquantifikationen (PB); every elimination of an available line (KB, SB, BB, NB, UB,
// AB, IB); the
// introductions KE, BE, AE, PE, UE and IE whose result is a candidate; SE, NE and PB closing the
// last open assumption at the section's last line; and W copies. Each line goes through the real
// line check and counts as one node.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assistant/formula_parts.h"
#include "assistant/prover.h"
#include "assistant/work_sheet.h"
#include "formula/analysis.h"
#include "level_formulas.h"
#include "proof/completion.h"
#include "rules/identity_rules.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace {

using namespace tessaro;
using assistant::Idea;
using assistant::WorkSheet;
using Clock = std::chrono::steady_clock;

struct Move {
    std::string_view performator;
    FormulaText formula;
    std::string_view rule;
    int a = NoLine, b = NoLine, c = NoLine;
};

bool isClosing(std::string_view rule) { return rule == "SE" || rule == "NE" || rule == "PB"; }

// A line the order of the lines around it does not matter for: neither an assumption, nor a
// copy, nor a line that closes a section.
bool isFree(const ProofLine& line) {
    return line.rule != "AR" && line.rule != "W" && !isClosing(line.rule);
}

class ExhaustiveSearch {
  public:
    ExhaustiveSearch(const FormulaText& statement, Clock::time_point deadline)
        : statement_(statement), work_(statementSheet(statement), LONG_MAX), deadline_(deadline) {
        terms_ = assistant::termsOf(statement);
        int quantifiers = 0;
        for (char c : statement) quantifiers += c == 'Q' || c == 'q';
        const std::string parameters = "STU";
        for (int i = 0; i < std::min(quantifiers, 3); ++i)
            terms_.push_back(parameters.substr(i, 1));
        addCandidate(statement);
        const std::set<FormulaText> positive = candidates_;
        for (const FormulaText& f : positive) {
            candidates_.insert(assistant::negated(f));
            chooseAssumptions(f);
        }
    }

    // True when a proof of at most `lines` lines exists; false when none does or the bound
    // cut the search short (then over() is true).
    bool proofWithin(int lines) {
        found_ = false;
        dfs(lines);
        return found_;
    }
    bool over() const { return over_; }
    long nodes() const { return nodes_; }

  private:
    void addCandidate(const FormulaText& f) {
        if (f.empty() || !candidates_.insert(f).second) return;
        switch (mainSign(f)) {
            case 'Q':
            case 'q':
                for (const FormulaText& t : terms_) addCandidate(assistant::instanceOf(f, t));
                break;
            case 'n': addCandidate(assistant::rightPart(f)); break;
            case 'k':
            case 'a':
            case 's':
            case 'b':
                addCandidate(assistant::leftPart(f));
                addCandidate(assistant::rightPart(f));
                break;
            default: break;
        }
    }

    // What an assumption can be for: the antecedent of a Subjunktion (SE) or a side of a
    // Bisubjunktion (BE from two SE), a case of an Adjunktion (AB), the formula whose negation is
    // wanted (NE), the negation of a formula proven indirectly (NE, NB), and an instance of a
    // Partikularquantifikation (PB).
    void chooseAssumptions(const FormulaText& f) {
        assumable_.insert(assistant::negated(f));
        const Shape& fs = shape(f);
        switch (fs.sign) {
            case 's': assumable_.insert(fs.left); break;
            case 'b':
            case 'a':
                assumable_.insert(fs.left);
                assumable_.insert(fs.right);
                break;
            case 'n': assumable_.insert(fs.right); break;
            case 'q':
                for (const FormulaText& instance : fs.instances)
                    if (!instance.empty()) assumable_.insert(instance);
                break;
            default: break;
        }
    }

    // A formula taken apart once: the search looks at the same few hundred formulas millions
    // of times.
    struct Shape {
        char sign;
        FormulaText left, right;
        std::vector<FormulaText> instances;  // per term; empty text where there is none
    };
    const Shape& shape(const FormulaText& f) const {
        auto it = shapes_.find(f);
        if (it != shapes_.end()) return it->second;
        Shape made{mainSign(f), assistant::leftPart(f), assistant::rightPart(f), {}};
        if (made.sign == 'Q' || made.sign == 'q')
            for (const FormulaText& t : terms_)
                made.instances.push_back(assistant::instanceOf(f, t));
        return shapes_.emplace(f, std::move(made)).first->second;
    }

    bool isCandidate(const FormulaText& f) const { return candidates_.count(f) != 0; }
    bool isAdjunct(const FormulaText& f) const {
        for (const FormulaText& c : candidates_) {
            const Shape& cs = shape(c);
            if (cs.sign == 'a' && (cs.left == f || cs.right == f)) return true;
        }
        return false;
    }

    int openAssumptions() const {
        int open = 0;
        for (int i = 1; i < work_.lineCount(); ++i)
            open += work_.isAvailable(i) && isAssumption(work_.sheet().lines[i]);
        return open;
    }

    // Fewest lines still to come: each open assumption needs its closing line, and each
    // available line nothing cites yet needs a later line citing it (one cites at most three).
    int linesStillNeeded() const {
        int open = 0, uncited = 0;
        const int n = work_.lineCount();
        for (int i = 1; i < n; ++i) {
            if (!work_.isAvailable(i)) continue;
            if (isAssumption(work_.sheet().lines[i]))
                ++open;
            else if (!isCited(i, n - 1))
                ++uncited;
        }
        return std::max({open, (uncited + 2) / 3, 1});
    }

    std::vector<Move> moves() const {
        std::vector<Move> result;
        const int n = work_.lineCount();
        const int last = lastAvailableAssumption(work_.sheet());
        const ProofLine& previous = work_.sheet().lines[n - 1];
        std::vector<int> lines;
        std::unordered_map<std::string_view, int> at;  // available formula: its latest line
        for (int i = 1; i < n; ++i)
            if (work_.isAvailable(i)) {
                lines.push_back(i);
                at[work_.formula(i)] = i;
            }
        auto find = [&](const FormulaText& f) {
            const auto it = at.find(f);
            return it == at.end() ? -1 : it->second;
        };
        auto derived = [&](const FormulaText& f, const char* rule, int a, int b = NoLine,
                           int c = NoLine) {
            if (find(f) < 0) result.push_back({performators::Also, f, rule, a, b, c});
        };

        // A copy made to be the section's last line is closed at once.
        const bool mustClose =
            n > 1 && previous.rule == "W" && last > 0 && previous.applicationLines[0] >= last;
        if (last > 0) {
            const FormulaText& assumption = work_.formula(last);
            // A Subjunktion is of use as a part of the statement, as one direction of a
            // Bisubjunktion among them, or as a case of an Adjunktion.
            const FormulaText subjunction = assistant::joined(assumption, 's', previous.formula);
            if (isCandidate(subjunction) ||
                isCandidate(assistant::joined(assumption, 'b', previous.formula)) ||
                isCandidate(assistant::joined(previous.formula, 'b', assumption)) ||
                isAdjunct(assumption))
                result.push_back({performators::Also, subjunction, "SE", last, n - 1});
            if (work_.isAvailable(n - 1))
                result.push_back(
                    {performators::Also, assistant::negated(assumption), "NE", last, n - 1});
            if (last >= 2 && shape(work_.formula(last - 1)).sign == 'q' &&
                work_.isAvailable(last - 1))
                result.push_back(
                    {performators::Also, previous.formula, "PB", last - 1, last, n - 1});
        }
        if (mustClose) return result;

        for (const FormulaText& f : assumable_)
            if (find(f) < 0) result.push_back({performators::Sei, f, "AR"});

        for (int i : lines) {
            const FormulaText& f = work_.formula(i);
            // Into the innermost section, or as the last line for SE or NE.
            const bool inSection = last > 0 && find(f) >= last;
            if (i != n - 1 && ((i < last && !inSection) || (last > 0 && i >= last) ||
                               (last == 0 && f == statement_)))
                result.push_back({performators::Also, f, "W", i});
            const Shape& fs = shape(f);
            const FormulaText &left = fs.left, &right = fs.right;
            switch (fs.sign) {
                case 'k':
                    derived(left, "KB", i);
                    derived(right, "KB", i);
                    break;
                case 's':
                    if (const int x = find(left); x >= 0) derived(right, "SB", i, x);
                    if (const int back = find(assistant::joined(right, 's', left));
                        back >= 0 && isCandidate(assistant::joined(left, 'b', right)))
                        derived(assistant::joined(left, 'b', right), "BE", i, back);
                    break;
                case 'b':
                    if (const int x = find(left); x >= 0) derived(right, "BB", i, x);
                    if (const int y = find(right); y >= 0) derived(left, "BB", i, y);
                    break;
                case 'n':
                    if (shape(right).sign == 'n') derived(shape(right).right, "NB", i);
                    break;
                case 'Q':
                    for (const FormulaText& inst : fs.instances)
                        if (!inst.empty()) derived(inst, "UB", i);
                    break;
                case 'a':
                    for (int s : lines) {
                        const FormulaText& g = work_.formula(s);
                        const Shape& gs = shape(g);
                        if (gs.sign != 's' || gs.left != left) continue;
                        const int other = find(assistant::joined(right, 's', gs.right));
                        if (other >= 0) derived(gs.right, "AB", i, s, other);
                    }
                    break;
                case '=':
                    if (left == right) break;
                    for (const FormulaText& c : candidates_) {
                        if (find(c) >= 0) continue;
                        for (int g : lines) {
                            const FormulaText& premise = work_.formula(g);
                            // Replacing terms of equal length keeps the length.
                            if (g == i ||
                                (left.size() == right.size() && premise.size() != c.size()))
                                continue;
                            if (substituteIdentity(right, left, premise, c, '='))
                                derived(c, "IB", i, g);
                        }
                    }
                    break;
                default: break;
            }
        }
        for (const FormulaText& c : candidates_) {
            if (find(c) >= 0) continue;
            const Shape& cs = shape(c);
            const FormulaText &left = cs.left, &right = cs.right;
            switch (cs.sign) {
                case 'k': {
                    const int x = find(left), y = find(right);
                    if (x >= 0 && y >= 0) derived(c, "KE", x, y);
                    break;
                }
                case 'a':
                    if (const int x = find(left); x >= 0) derived(c, "AE", x);
                    if (const int y = find(right); y >= 0) derived(c, "AE", y);
                    break;
                case 'q':
                case 'Q':
                    for (const FormulaText& inst : cs.instances)
                        if (const int x = inst.empty() ? -1 : find(inst); x >= 0)
                            derived(c, cs.sign == 'q' ? "PE" : "UE", x);
                    break;
                case '=':
                    if (left == right) derived(c, "IE", NoLine);
                    break;
                default: break;
            }
        }
        return result;
    }

    // Two neighbouring free lines, the later not citing the earlier, stand in one fixed order:
    // the other order is the same proof. Only checked when the line after them does not rest on
    // which of them is last.
    bool outOfOrder(const Move& next) const {
        const int n = work_.lineCount();
        if (n < 3 || isClosing(next.rule)) return false;
        const ProofLine& first = work_.sheet().lines[n - 2];
        const ProofLine& second = work_.sheet().lines[n - 1];
        if (!isFree(first) || !isFree(second)) return false;
        for (int cited : second.applicationLines)
            if (cited == n - 2) return false;
        return second.formula + second.rule < first.formula + first.rule;
    }

    // Whether line i is cited by a later line up to `upTo`, or is the partner of an NE there.
    bool isCited(int i, int upTo) const {
        for (int j = i + 1; j <= upTo; ++j) {
            const ProofLine& line = work_.sheet().lines[j];
            for (int cited : line.applicationLines)
                if (cited == i) return true;
            if (line.rule == "NE" && line.applicationLines[0] < i && line.applicationLines[1] > i) {
                const FormulaText& last = work_.formula(line.applicationLines[1]);
                if (work_.formula(i) == "n" + last || "n" + work_.formula(i) == last) return true;
            }
        }
        return false;
    }

    // A shortest proof has no line that nothing needs: when a section closes, every line that
    // was available in it must be cited within it. `before` is the availability before closing.
    bool sectionWasNeeded(const WorkSheet::Mark& before) const {
        const int n = work_.lineCount() - 1;
        const ProofLine& closing = work_.sheet().lines[n];
        if (!isClosing(closing.rule)) return true;
        const int assumption =
            closing.rule == "PB" ? closing.applicationLines[1] : closing.applicationLines[0];
        for (int i = assumption + 1; i < n - 1; ++i)
            if (before.available[i] && !isCited(i, n)) return false;
        return true;
    }

    // The state as far as the rest of a proof can tell: per open section its assumption (and
    // the quantification above it) and the formulas available in it, whether each is cited yet,
    // and the last two lines, on which SE, NE and the order of free lines rest.
    std::uint64_t stateKey() const {
        std::string key;
        const int n = work_.lineCount();
        std::vector<std::string> group;
        auto flush = [&] {
            std::sort(group.begin(), group.end());
            for (const std::string& g : group) key += g + ",";
            group.clear();
            key += "|";
        };
        for (int i = 1; i < n; ++i) {
            if (!work_.isAvailable(i)) continue;
            const ProofLine& line = work_.sheet().lines[i];
            if (isAssumption(line)) {
                flush();
                key += "A" + line.formula + "^" + work_.formula(i - 1) + ":";
                continue;
            }
            group.push_back(line.formula + (isCited(i, n - 1) ? "+" : "-"));
        }
        flush();
        for (int i = std::max(1, n - 2); i < n; ++i) {
            const ProofLine& line = work_.sheet().lines[i];
            key += line.formula + " " + line.rule + (line.available ? "+" : "-");
        }
        if (n >= 3)
            for (int cited : work_.sheet().lines[n - 1].applicationLines)
                key += cited == n - 2 ? "c" : "";
        return std::hash<std::string>{}(key);
    }

    void dfs(int remaining) {
        if (found_ || over_) return;
        if (remaining < linesStillNeeded()) return;
        const std::uint64_t key = stateKey();
        if (const auto it = failed_.find(key); it != failed_.end() && it->second >= remaining)
            return;
        const int open = openAssumptions();
        for (const Move& move : moves()) {
            // The last line repeats the statement; while there are no more lines to come than
            // assumptions to close, only closing lines are left; a new assumption needs a line
            // of its own and one to close it.
            if (remaining == 1 && move.formula != statement_) continue;
            if (remaining <= open && !isClosing(move.rule)) continue;
            if (move.rule == "AR" && remaining < open + 2) continue;
            if (outOfOrder(move)) continue;
            if (++nodes_ % 4096 == 0 && Clock::now() >= deadline_) over_ = true;
            if (over_) return;
            const WorkSheet::Mark mark = work_.mark();
            if (work_.enter(move.performator, move.formula, move.rule, move.a, move.b, move.c,
                            Idea::SE) >= 0 &&
                sectionWasNeeded(mark)) {
                if (isProofComplete(work_.sheet())) {
                    found_ = true;
                    return;
                }
                dfs(remaining - 1);
                if (found_) return;
            }
            work_.undo(mark);
        }
        if (!over_) failed_[key] = std::max(failed_[key], remaining);
    }

    FormulaText statement_;
    WorkSheet work_;
    Clock::time_point deadline_;
    std::vector<FormulaText> terms_;
    std::set<FormulaText> candidates_;
    std::set<FormulaText> assumable_;
    mutable std::unordered_map<FormulaText, Shape> shapes_;
    std::unordered_map<std::uint64_t, int> failed_;  // states without a proof in so many lines
    long nodes_ = 0;
    bool found_ = false;
    bool over_ = false;
};

int lengthOf(const std::optional<std::vector<ProofStep>>& proof) {
    return proof ? static_cast<int>(proof->size()) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    const int maxLines = argc > 2 ? std::atoi(argv[2]) : 40;
    std::vector<std::string> formulas;
    for (int i = 3; i < argc; ++i) formulas.push_back(argv[i]);
    if (formulas.empty())
        for (const fixtures::LevelFormula& level : fixtures::levelFormulas())
            formulas.push_back(level.formula);

    std::printf("| Nr. | Formel | Assistent | Kürzester in der Suche | Knoten |\n");
    std::printf("|---:|---|---:|---|---:|\n");
    int number = 0;
    for (const std::string& formula : formulas) {
        ++number;
        const int assistant = lengthOf(findProof(formula));
        // Beyond the assistant's length there is nothing to find.
        const int bound = assistant > 0 ? std::min(assistant, maxLines) : maxLines;
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(seconds));
        ExhaustiveSearch search(formula, deadline);
        int shortest = -1, cleared = 0;
        for (int lines = 1; lines <= bound; ++lines) {
            if (search.proofWithin(lines)) {
                shortest = lines;
                break;
            }
            if (search.over()) break;
            cleared = lines;
        }
        std::string verdict;
        if (shortest > 0)
            verdict = std::to_string(shortest);
        else if (cleared == bound)
            verdict = "keiner bis " + std::to_string(bound);
        else
            verdict = "über der Grenze (keiner bis " + std::to_string(cleared) + ")";
        std::printf("| %d | `%s` | %d | %s | %ld |\n", number, formula.c_str(), assistant,
                    verdict.c_str(), search.nodes());
        std::fflush(stdout);
    }
    return 0;
}
