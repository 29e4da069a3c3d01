#include "assistant/proof_search.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "assistant/formula_parts.h"
#include "formula/substitution.h"
#include "rules/identity_rules.h"
#include "sheet/performators.h"
#include "text/windows1252_literal.h"

namespace tessaro::assistant {
namespace {

using performators::Also;
using performators::Sei;
using performators::Waere;

bool contains(const FormulaText& f, const FormulaText& part) {
    return f.find(part) != FormulaText::npos;
}

}  // namespace

int ProofSearch::prove(const FormulaText& goal, int depth) {
    if (const int line = w_.findAvailable(goal); line >= 0) return line;
    if (depth <= 0 || w_.spent()) return -1;
    w_.addStep();
    const std::string key = memoKey('P', goal, depth);
    if (failed_.count(key)) return -1;
    // The same goal again with nothing new available: going round in a circle.
    const std::string pursuit = memoKey('P', goal, 0);
    if (std::find(pursued_.begin(), pursued_.end(), pursuit) != pursued_.end()) return -1;
    pursued_.push_back(pursuit);
    const int line = firstSuccess(goal, depth);
    pursued_.pop_back();
    if (line < 0 && !w_.spent()) failed_.insert(key);
    return line;
}

int ProofSearch::firstSuccess(const FormulaText& goal, int depth) {
    const WorkSheet::Mark start = w_.mark();
    using Strategy = int (ProofSearch::*)(const FormulaText&, int);
    // The introductions of s, k, b, n and Q can always be tried first and lose nothing; case
    // distinctions and the indirect proof are kept for the other goals.
    static constexpr Strategy Invertible[] = {&ProofSearch::byExtraction,
                                              &ProofSearch::byIntroduction};
    // A negation under an available Partikularquantifikation: its instance, assumed once, serves
    // the whole indirect proof instead of being assumed inside it.
    static constexpr Strategy Negation[] = {&ProofSearch::byExtraction, &ProofSearch::byReplacement,
                                            &ProofSearch::byIntroduction};
    // A Konjunktion of goals that each need the same case distinction is shorter with one.
    static constexpr Strategy Conjunction[] = {&ProofSearch::byExtraction, &ProofSearch::byCases,
                                               &ProofSearch::byIntroduction};
    // IE is one line, never more than an extraction.
    static constexpr Strategy Others[] = {
        &ProofSearch::byIdentityIntroduction,
        &ProofSearch::byExtraction,
        &ProofSearch::byReplacement,
        &ProofSearch::byIdentity,
        &ProofSearch::byCases,
        &ProofSearch::byChoice,
        &ProofSearch::byReductio,
    };
    const char sign = mainSign(goal);
    const bool invertible = sign == 's' || sign == 'k' || sign == 'b' || sign == 'n' || sign == 'Q';
    const std::span<const Strategy> strategies =
        sign == 'k'   ? std::span<const Strategy>(Conjunction)
        : sign == 'n' ? std::span<const Strategy>(Negation)
        : invertible  ? std::span<const Strategy>(Invertible)
                      : std::span<const Strategy>(Others);
    for (Strategy strategy : strategies) {
        const int line = (this->*strategy)(goal, depth);
        if (line >= 0) return line;
        w_.undo(start);
        if (w_.spent()) return -1;
    }
    return -1;
}

int ProofSearch::asLastLine(int line) {
    if (line < 0 || line == w_.lineCount() - 1) return line;
    return w_.enter(Also, w_.formula(line), "W", line, NoLine, NoLine, Idea::RepeatIntoSection);
}

int ProofSearch::refuteAssumption(int assumption, int depth) {
    const Contradiction found = contradiction(assumption, depth);
    if (found.last < 0) return -1;
    return w_.enter(Also, negated(w_.formula(assumption)), "NE", assumption, found.last, NoLine,
                    Idea::NE, found.partner);
}

// The Konjunkte of an assumption are taken apart once, right under it, so that every subgoal
// of its section finds them there instead of each repeating the KB lines; the lines nothing
// needs are dropped after the search.
void ProofSearch::splitConjunction(int line) {
    const FormulaText& f = w_.formula(line);
    if (f.find('k') == FormulaText::npos || mainSign(f) != 'k') return;
    for (const FormulaText& side : {leftPart(w_.formula(line)), rightPart(w_.formula(line))}) {
        if (w_.findAvailable(side) >= 0) continue;
        if (const int part = w_.enter(Also, side, "KB", line, NoLine, NoLine, Idea::KB); part >= 0)
            splitConjunction(part);
    }
}

bool ProofSearch::reaches(const FormulaText& f, const FormulaText& goal,
                          const std::vector<FormulaText>& terms) const {
    if (w_.spent()) return false;  // nothing more is entered: no walk is worth its time
    long visits = 0;
    const bool reached = isReachablePart(f, goal, terms, visits);
    w_.chargeVisits(visits);
    return reached;
}

// The terms UB may put in on the way to the goal: its parameters and constants, then its
// closed function terms (a few, outer ones first), so that QxF(x) gives F(f(f(1))); a
// quantification that binds nothing takes S.
std::vector<FormulaText> ProofSearch::instantiationTerms(const FormulaText& goal) {
    constexpr std::size_t MostFunctionTerms = 3;
    std::vector<FormulaText> terms = termsOf(goal);
    std::size_t added = 0;
    for (const FormulaText& term : functionTerms(goal))
        if (added < MostFunctionTerms && boundVariablesIn(term).empty()) {
            terms.push_back(term);
            ++added;
        }
    if (terms.empty()) terms.push_back("S");
    return terms;
}

// Eliminations: the goal is a part of an available line.
int ProofSearch::byExtraction(const FormulaText& goal, int depth) {
    const std::vector<FormulaText> terms = instantiationTerms(goal);
    for (int i = w_.lineCount() - 1; i >= 0; --i) {
        if (!w_.isAvailable(i) || !reaches(w_.formula(i), goal, terms)) continue;
        const WorkSheet::Mark start = w_.mark();
        if (const int line = extract(i, goal, terms, depth); line >= 0) return line;
        w_.undo(start);
        if (w_.spent()) break;
    }
    return -1;
}

int ProofSearch::extract(int line, const FormulaText& goal, const std::vector<FormulaText>& terms,
                         int depth) {
    const FormulaText f = w_.formula(line);
    if (f == goal) return line;
    const WorkSheet::Mark start = w_.mark();
    // An elimination whose result is on the sheet already goes on from there.
    auto eliminated = [&](const FormulaText& result, const char* rule, int b, Idea idea) {
        const int there = w_.findAvailable(result);
        return there >= 0 ? there : w_.enter(Also, result, rule, line, b, NoLine, idea);
    };
    auto onward = [&](int next) {
        const int reached = next < 0 ? -1 : extract(next, goal, terms, depth);
        if (reached < 0) w_.undo(start);
        return reached;
    };
    const FormulaText left = leftPart(f), right = rightPart(f);
    switch (mainSign(f)) {
        case 'k':
            for (const FormulaText* side : {&left, &right}) {
                if (!reaches(*side, goal, terms)) continue;
                if (const int r = onward(eliminated(*side, "KB", NoLine, Idea::KB)); r >= 0)
                    return r;
            }
            return -1;
        case 's': {
            if (!reaches(right, goal, terms)) return -1;
            const int antecedent = prove(left, depth - 1);
            if (antecedent < 0) return -1;
            return onward(eliminated(right, "SB", antecedent, Idea::SB));
        }
        case 'b':
            for (const auto& [side, other] : {std::pair{&right, &left}, std::pair{&left, &right}}) {
                if (!reaches(*side, goal, terms)) continue;
                const int given = prove(*other, depth - 1);
                if (given < 0) {
                    w_.undo(start);
                    continue;
                }
                if (const int r = onward(eliminated(*side, "BB", given, Idea::BB)); r >= 0)
                    return r;
            }
            return -1;
        case 'n': {
            if (mainSign(right) != 'n') return -1;
            const FormulaText inner = rightPart(right);
            if (!reaches(inner, goal, terms)) return -1;
            return onward(eliminated(inner, "NB", NoLine, Idea::NB));
        }
        case 'Q':
            for (const FormulaText& t : terms) {
                const FormulaText instance = instanceOf(f, t);
                if (instance.empty() || !reaches(instance, goal, terms)) continue;
                if (const int r = onward(eliminated(instance, "UB", NoLine, Idea::UB)); r >= 0)
                    return r;
            }
            return -1;
        default: return -1;
    }
}

int ProofSearch::reach(const Part& part, int depth) {
    if (const int line = w_.findAvailable(part.formula); line >= 0) return line;
    return extract(part.source, part.formula, instantiationTerms(part.formula), depth);
}

int ProofSearch::byIdentityIntroduction(const FormulaText& goal, int) {
    if (mainSign(goal) != '=' || leftPart(goal) != rightPart(goal)) return -1;
    return w_.enter(Also, goal, "IE", NoLine, NoLine, NoLine, Idea::IE);
}

// PB: an available Partikularquantifikation, an Ersatzannahme with a fresh parameter right
// after it, the goal under it.
int ProofSearch::byReplacement(const FormulaText& goal, int depth) {
    for (const Part& part : parts(goal)) {
        if (mainSign(part.formula) != 'q' || underElimination(part.formula)) continue;
        const WorkSheet::Mark start = w_.mark();
        int quantification = reach(part, depth - 1);
        if (quantification >= 0 && quantification != w_.lineCount() - 1)
            quantification = w_.enter(Also, part.formula, "W", quantification, NoLine, NoLine,
                                      Idea::RepeatQuantification);
        const FormulaText parameter = freshParameter(goal);
        int result = -1;
        if (quantification >= 0 && !parameter.empty()) {
            const int assumption = w_.enter(Sei, instanceOf(part.formula, parameter), "AR", NoLine,
                                            NoLine, NoLine, Idea::AssumeReplacement);
            if (assumption >= 0) {
                splitConjunction(assumption);
                eliminating_.push_back(part.formula);
                const int last = asLastLine(prove(goal, depth - 1));
                eliminating_.pop_back();
                if (last >= 0)
                    result = w_.enter(Also, goal, "PB", quantification, assumption, last, Idea::PB);
            }
        }
        if (result >= 0) return result;
        w_.undo(start);
        if (w_.spent()) break;
    }
    return -1;
}

int ProofSearch::byIntroduction(const FormulaText& goal, int depth) {
    const FormulaText left = leftPart(goal), right = rightPart(goal);
    switch (mainSign(goal)) {
        case 's': {
            const int assumption =
                w_.enter(Sei, left, "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent);
            if (assumption < 0) return -1;
            splitConjunction(assumption);
            const int last = asLastLine(prove(right, depth - 1));
            if (last < 0) return -1;
            return w_.enter(Also, goal, "SE", assumption, last, NoLine, Idea::SE);
        }
        case 'k': {
            const int first = prove(left, depth - 1);
            const int second = first < 0 ? -1 : prove(right, depth - 1);
            if (second < 0) return -1;
            return w_.enter(Also, goal, "KE", first, second, NoLine, Idea::KE);
        }
        case 'b': {
            const int first = w_.lineCount();
            const int forth = prove(joined(left, 's', right), depth - 1);
            const int back = forth < 0 ? -1 : prove(joined(right, 's', left), depth - 1);
            if (back < 0) return -1;
            const int line = w_.enter(Also, goal, "BE", forth, back, NoLine, Idea::BE);
            // The first step of the plan says where both directions lead.
            if (line >= 0 && forth >= first && w_.note(first).idea == Idea::AssumeAntecedent)
                w_.setIdea(first, Idea::AssumeFirstDirection);
            return line;
        }
        case 'n': {
            const int assumption =
                w_.enter(Waere, right, "AR", NoLine, NoLine, NoLine, Idea::AssumeToRefute);
            if (assumption < 0) return -1;
            return refuteAssumption(assumption, depth - 1);
        }
        case 'Q': {
            const FormulaText parameter = freshParameter(goal);
            if (parameter.empty()) return -1;
            const int instance = prove(instanceOf(goal, parameter), depth - 1);
            if (instance < 0) return -1;
            return w_.enter(Also, goal, "UE", instance, NoLine, NoLine, Idea::UE);
        }
        default: return -1;
    }
}

// IB: along an identity (L=R), from the goal with R put back to L; or along (R=L), proven first.
int ProofSearch::byIdentity(const FormulaText& goal, int depth) {
    if (termsOf(goal).empty()) return -1;
    for (const Part& part : parts(goal)) {
        if (mainSign(part.formula) != '=') continue;
        const FormulaText l = leftPart(part.formula), r = rightPart(part.formula);
        if (l == r) continue;
        for (bool reversed : {false, true}) {
            const FormulaText& from = reversed ? l : r;
            const FormulaText& to = reversed ? r : l;
            if (!contains(goal, from)) continue;
            const FormulaText premise = substituteAll(goal, from, to);
            if (premise == goal || !substituteIdentity(from, to, premise, goal, '=')) continue;
            const WorkSheet::Mark start = w_.mark();
            const int identity =
                reversed ? prove(joined(r, '=', l), depth - 1) : reach(part, depth - 1);
            const int given = identity < 0 ? -1 : prove(premise, depth - 1);
            if (given >= 0) {
                const int line = w_.enter(Also, goal, "IB", identity, given, NoLine, Idea::IB);
                if (line >= 0) return line;
            }
            w_.undo(start);
            if (w_.spent()) return -1;
        }
    }
    return -1;
}

// AB: for an available Adjunktion, the goal from each Adjunkt.
int ProofSearch::byCases(const FormulaText& goal, int depth) {
    for (const Part& part : parts(goal)) {
        if (mainSign(part.formula) != 'a' || underElimination(part.formula)) continue;
        const FormulaText left = leftPart(part.formula), right = rightPart(part.formula);
        if (w_.findAvailable(left) >= 0 || w_.findAvailable(right) >= 0) continue;
        const WorkSheet::Mark start = w_.mark();
        const int adjunction = reach(part, depth - 1);
        eliminating_.push_back(part.formula);
        const int first = adjunction < 0 ? -1 : caseSubjunction(left, goal, depth);
        const int second = first < 0 ? -1 : caseSubjunction(right, goal, depth);
        eliminating_.pop_back();
        if (second >= 0) {
            const int line = w_.enter(Also, goal, "AB", adjunction, first, second, Idea::AB);
            if (line >= 0) return line;
        }
        w_.undo(start);
        if (w_.spent()) break;
    }
    return -1;
}

int ProofSearch::caseSubjunction(const FormulaText& adjunct, const FormulaText& goal, int depth) {
    const FormulaText subjunction = joined(adjunct, 's', goal);
    if (const int line = w_.findAvailable(subjunction); line >= 0) return line;
    const int assumption = w_.enter(Sei, adjunct, "AR", NoLine, NoLine, NoLine, Idea::AssumeCase);
    if (assumption < 0) return -1;
    splitConjunction(assumption);
    const int last = asLastLine(prove(goal, depth - 1));
    if (last < 0) return -1;
    return w_.enter(Also, subjunction, "SE", assumption, last, NoLine, Idea::SE);
}

// AE and PE: one Adjunkt, or one instance, is enough.
int ProofSearch::byChoice(const FormulaText& goal, int depth) {
    const WorkSheet::Mark start = w_.mark();
    if (mainSign(goal) == 'a') {
        // An Adjunkt on the sheet costs nothing; a negation comes directly by NE, where any
        // other Adjunkt not at hand needs the longer indirect proof.
        auto cost = [&](const FormulaText& f) {
            return w_.findAvailable(f) >= 0 ? 0 : f[0] == 'n' ? 1 : 2;
        };
        std::array<FormulaText, 2> adjuncts = {leftPart(goal), rightPart(goal)};
        if (cost(adjuncts[1]) < cost(adjuncts[0])) std::swap(adjuncts[0], adjuncts[1]);
        for (const FormulaText& adjunct : adjuncts) {
            const int given = prove(adjunct, depth - 1);
            if (given >= 0) {
                const int line = w_.enter(Also, goal, "AE", given, NoLine, NoLine, Idea::AE);
                if (line >= 0) return line;
            }
            w_.undo(start);
            if (w_.spent()) break;
        }
        return -1;
    }
    if (mainSign(goal) != 'q') return -1;
    std::vector<FormulaText> witnesses;
    for (const FormulaText& t : knownTerms(goal))
        if (isParameterLetter(t[0])) witnesses.push_back(t);
    if (const FormulaText fresh = freshParameter(goal); !fresh.empty()) witnesses.push_back(fresh);
    for (const FormulaText& t : witnesses) {
        const int given = prove(instanceOf(goal, t), depth - 1);
        if (given >= 0) {
            const int line = w_.enter(Also, goal, "PE", given, NoLine, NoLine, Idea::PE);
            if (line >= 0) return line;
        }
        w_.undo(start);
        if (w_.spent()) return -1;
    }
    for (const FormulaText& t : closedWitnesses(goal)) {
        if (const int line = byDetour(goal, t, depth); line >= 0) return line;
        w_.undo(start);
        if (w_.spent()) break;
    }
    return -1;
}

// PE needs a parameter. For a constant or a closed term t: were there nothing, then for a
// fresh parameter not its instance (NE), so for everything not (UE), so not for t (UB); the
// instance for t contradicts that (NE, NB).
int ProofSearch::byDetour(const FormulaText& goal, const FormulaText& t, int depth) {
    const FormulaText parameter = freshParameter(goal);
    if (parameter.empty() || goal.size() < 3) return -1;
    const FormulaText wanted = instanceOf(goal, t);
    if (wanted.empty()) return -1;
    const int opposite =
        w_.enter(Waere, negated(goal), "AR", NoLine, NoLine, NoLine, Idea::AssumeOpposite);
    if (opposite < 0) return -1;
    const FormulaText some = instanceOf(goal, parameter);
    const int instance =
        w_.enter(Waere, some, "AR", NoLine, NoLine, NoLine, Idea::AssumeWitnessToRefute);
    const int introduced =
        instance < 0 ? -1 : w_.enter(Also, goal, "PE", instance, NoLine, NoLine, Idea::PE);
    const Contradiction first =
        introduced < 0 ? Contradiction{} : inSection(instance, introduced, opposite);
    const int denied = first.last < 0 ? -1
                                      : w_.enter(Also, negated(some), "NE", instance, first.last,
                                                 NoLine, Idea::NE, first.partner);
    const FormulaText universal = "Q" + goal.substr(1, 1) + negated(rightPart(goal));
    const int none =
        denied < 0 ? -1 : w_.enter(Also, universal, "UE", denied, NoLine, NoLine, Idea::UE);
    const int notForT =
        none < 0 ? -1 : w_.enter(Also, negated(wanted), "UB", none, NoLine, NoLine, Idea::UB);
    const int forT = notForT < 0 ? -1 : prove(wanted, depth - 1);
    const Contradiction second = forT < 0 ? Contradiction{} : inSection(opposite, forT, notForT);
    const int doubled = second.last < 0 ? -1
                                        : w_.enter(Also, negated(negated(goal)), "NE", opposite,
                                                   second.last, NoLine, Idea::NE, second.partner);
    return doubled < 0 ? -1 : w_.enter(Also, goal, "NB", doubled, NoLine, NoLine, Idea::NB);
}

// Terms PE cannot take directly: constants, and closed function terms of the goal and the
// available lines, those with a bound variable completed with the known terms. A few only.
std::vector<FormulaText> ProofSearch::closedWitnesses(const FormulaText& goal) const {
    constexpr std::size_t MostWitnesses = 6;
    const std::vector<FormulaText> known = knownTerms(goal);
    std::vector<FormulaText> witnesses;
    auto add = [&](const FormulaText& t) {
        if (witnesses.size() < MostWitnesses && !t.empty() && !isParameterLetter(t[0]) &&
            std::find(witnesses.begin(), witnesses.end(), t) == witnesses.end())
            witnesses.push_back(t);
    };
    auto fromFormula = [&](const FormulaText& f) {
        for (const FormulaText& term : functionTerms(f)) {
            const std::vector<char> variables = boundVariablesIn(term);
            if (variables.empty()) {
                add(term);
            } else if (variables.size() == 1) {
                for (const FormulaText& k : known) {
                    FormulaText filled;
                    for (char c : term) filled += c == variables[0] ? k : FormulaText(1, c);
                    add(filled);
                }
            }
        }
    };
    fromFormula(goal);
    for (int i = w_.lineCount() - 1; i >= 0; --i)
        if (w_.isAvailable(i)) fromFormula(w_.formula(i));
    for (const FormulaText& t : known) add(t);
    return witnesses;
}

// The indirect proof: the opposite of the goal leads to a contradiction.
int ProofSearch::byReductio(const FormulaText& goal, int depth) {
    if (mainSign(goal) == 'n') return -1;  // NE introduces a negation directly
    const int assumption =
        w_.enter(Waere, negated(goal), "AR", NoLine, NoLine, NoLine, Idea::AssumeOpposite);
    if (assumption < 0) return -1;
    const int doubled = refuteAssumption(assumption, depth - 1);
    if (doubled < 0) return -1;
    return w_.enter(Also, goal, "NB", doubled, NoLine, NoLine, Idea::NB);
}

// A formula and its negation inside the section of the assumption, the last line one of them.
ProofSearch::Contradiction ProofSearch::contradiction(int assumption, int depth) {
    if (depth <= 0 || w_.spent()) return {};
    w_.addStep();
    const FormulaText opposite = negated(w_.formula(assumption));
    const std::string key = memoKey('R', w_.formula(assumption), depth);
    if (failed_.count(key)) return {};
    const WorkSheet::Mark start = w_.mark();
    std::vector<Part> candidates;
    for (const Part& part : parts(opposite))
        if (mainSign(part.formula) == 'n') candidates.push_back(part);
    // Pairs already on the sheet first.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Part& x, const Part& y) {
        return (w_.findAvailable(rightPart(x.formula)) >= 0) >
               (w_.findAvailable(rightPart(y.formula)) >= 0);
    });
    for (const Part& part : candidates) {
        const int negative = reach(part, depth - 1);
        const int positive = negative < 0 ? -1 : prove(rightPart(part.formula), depth - 1);
        if (positive >= 0) {
            const Contradiction found = inSection(assumption, positive, negative);
            if (found.last >= 0) return found;
        }
        w_.undo(start);
        if (w_.spent()) return {};
    }
    // A case distinction whose every case refutes the assumption.
    for (auto strategy : {&ProofSearch::byReplacement, &ProofSearch::byCases}) {
        const int last = (this->*strategy)(opposite, depth);
        if (last >= 0) return {last, assumption};
        w_.undo(start);
        if (w_.spent()) return {};
    }
    failed_.insert(key);
    return {};
}

// NE looks for the partner of the section's last line from the assumption on, so lines before
// it are repeated; the section may end at the later of the two, wherever that stands.
ProofSearch::Contradiction ProofSearch::inSection(int assumption, int positive, int negative) {
    if (positive < assumption)
        positive = w_.enter(Also, w_.formula(positive), "W", positive, NoLine, NoLine,
                            Idea::RepeatIntoSection);
    if (positive < 0) return {};
    if (negative < assumption)
        negative = w_.enter(Also, w_.formula(negative), "W", negative, NoLine, NoLine,
                            Idea::RepeatIntoSection);
    if (negative < 0) return {};
    return positive > negative ? Contradiction{positive, negative}
                               : Contradiction{negative, positive};
}

std::vector<FormulaText> ProofSearch::knownTerms(const FormulaText& goal) const {
    std::vector<FormulaText> terms = termsOf(goal);
    for (int i = 0; i < w_.lineCount(); ++i)
        if (w_.isAvailable(i)) addTerms(w_.formula(i), terms);
    if (terms.empty())
        if (const FormulaText fresh = freshParameter(goal); !fresh.empty()) terms.push_back(fresh);
    return terms;
}

// The strategies for one goal each walk the same sheet (every failed one is taken back), so
// the walk is kept. A kept walk is charged to the step budget as if it were walked again: the
// search takes the same course, only sooner. The sheet enters the key as a hash; should two
// sheets ever share one, the lines tried from a wrong walk are refused by the checker.
std::vector<ProofSearch::Part> ProofSearch::parts(const FormulaText& goal) const {
    if (w_.spent()) return {};
    // Every line counts, not only the available ones: they decide which parameter is fresh.
    std::size_t sheetHash = w_.lineCount();
    for (int i = 0; i < w_.lineCount(); ++i)
        sheetHash = sheetHash * 1000003 + (w_.isAvailable(i) ? 31 : 17) +
                    std::hash<std::string>{}(w_.formula(i));
    const std::string key = std::to_string(sheetHash) + "|" + goal;
    if (const auto kept = walks_.find(key); kept != walks_.end()) {
        w_.chargeVisits(kept->second.visits);
        return kept->second.parts;
    }
    const std::vector<FormulaText> terms = knownTerms(goal);
    Walk walk;
    std::vector<FormulaText> seen;
    for (int i = w_.lineCount() - 1; i >= 0; --i) {
        if (!w_.isAvailable(i)) continue;
        std::vector<FormulaText> reached;
        long visits = 0;
        collectParts(w_.formula(i), terms, reached, visits);
        walk.visits += visits;
        for (FormulaText& f : reached) {
            if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
            seen.push_back(f);
            walk.parts.push_back({std::move(f), i});
        }
    }
    w_.chargeVisits(walk.visits);
    std::size_t characters = key.size();
    for (const Part& part : walk.parts) characters += part.formula.size();
    if (keptCharacters_ + characters > MaxKeptCharacters) {
        walks_.clear();
        keptCharacters_ = 0;
    }
    keptCharacters_ += characters;
    return walks_.emplace(key, std::move(walk)).first->second.parts;
}

FormulaText ProofSearch::freshParameter(const FormulaText& goal) const {
    for (char p : std::string("STUVWXYZ")) {
        bool used = contains(goal, std::string(1, p));
        for (int i = 0; i < w_.lineCount() && !used; ++i)
            used = contains(w_.formula(i), std::string(1, p));
        if (!used) return std::string(1, p);
    }
    return {};
}

bool ProofSearch::underElimination(const FormulaText& f) const {
    return std::find(eliminating_.begin(), eliminating_.end(), f) != eliminating_.end();
}

std::string ProofSearch::memoKey(char kind, const FormulaText& goal, int depth) const {
    std::size_t h = w_.contextHash();
    for (const FormulaText& f : eliminating_) h = h * 131 + std::hash<std::string>{}(f);
    return kind + std::to_string(depth) + "|" + std::to_string(h) + "|" + goal;
}

}  // namespace tessaro::assistant
