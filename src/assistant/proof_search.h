// The goal-directed search: eliminations forward from the available lines, introductions
// backwards from the goal, case distinctions (AB, PB), identity, and the indirect proof as the
// classical fallback. Every line goes through the checker on the work sheet; a failed attempt
// is taken back.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assistant/work_sheet.h"

namespace tessaro::assistant {

class ProofSearch {
  public:
    explicit ProofSearch(WorkSheet& sheet) : w_(sheet) {}

    // An available line holding the goal, reached within depth nested subgoals; -1 otherwise.
    int prove(const FormulaText& goal, int depth);
    // Closes the section of the last open assumption with NE; the NE line, or -1.
    int refuteAssumption(int assumption, int depth);
    // The line itself when it is the last one, else a W copy of it; -1 when refused.
    int asLastLine(int line);

  private:
    struct Part {
        FormulaText formula;
        int source;  // the available line it is reached from
    };
    struct Contradiction {
        int last = -1;
        int partner = NoLine;
    };

    int firstSuccess(const FormulaText& goal, int depth);  // the strategies for the goal in turn
    int byExtraction(const FormulaText& goal, int depth);
    int byIdentityIntroduction(const FormulaText& goal, int depth);
    int byReplacement(const FormulaText& goal, int depth);
    int byIntroduction(const FormulaText& goal, int depth);
    int byIdentity(const FormulaText& goal, int depth);
    int byCases(const FormulaText& goal, int depth);
    int byChoice(const FormulaText& goal, int depth);
    int byReductio(const FormulaText& goal, int depth);
    int byDetour(const FormulaText& goal, const FormulaText& witness, int depth);
    std::vector<FormulaText> closedWitnesses(const FormulaText& goal) const;

    int extract(int line, const FormulaText& goal, const std::vector<FormulaText>& terms,
                int depth);
    int reach(const Part& part, int depth);  // an available line holding the part
    void splitConjunction(int line);         // KB of its Konjunkte, nested ones too
    int caseSubjunction(const FormulaText& adjunct, const FormulaText& goal, int depth);
    Contradiction contradiction(int assumption, int depth);
    Contradiction inSection(int assumption, int positive, int negative);

    // isReachablePart, with the parts it looked at charged to the step budget.
    bool reaches(const FormulaText& f, const FormulaText& goal,
                 const std::vector<FormulaText>& terms) const;
    std::vector<FormulaText> knownTerms(const FormulaText& goal) const;
    static std::vector<FormulaText> instantiationTerms(const FormulaText& goal);
    std::vector<Part> parts(const FormulaText& goal) const;
    FormulaText freshParameter(
        const FormulaText& goal) const;  // absent from every line; "" if none
    bool underElimination(const FormulaText& f) const;
    std::string memoKey(char kind, const FormulaText& goal, int depth) const;

    struct Walk {
        std::vector<Part> parts;
        long visits = 0;
    };
    // Walks over field-sized formulas are long: the kept ones are dropped beyond a few MB.
    static constexpr std::size_t MaxKeptCharacters = std::size_t{1} << 22;

    WorkSheet& w_;
    mutable std::unordered_map<std::string, Walk> walks_;  // parts(), by sheet and goal
    mutable std::size_t keptCharacters_ = 0;
    std::unordered_set<std::string> failed_;
    std::vector<std::string> pursued_;      // goals, with their context, on the current branch
    std::vector<FormulaText> eliminating_;  // Adjunktionen and Partikularquantifikationen being
                                            // taken apart on the current branch
};

}  // namespace tessaro::assistant
