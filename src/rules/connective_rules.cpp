/*
 * Checks lines drawn by the connective rules that close no assumption. Each check reads the cited
 * line numbers a, b and c, their main signs and components, and the current line's sign and sides
 * from the RuleContext. It then compares formulas as text. On the first failed test it calls
 * refuseLine and returns, so only the first message is written. Every check is independent of the
 * others and of the order lines are checked in.
 */
#include "rules/connective_rules.h"

#include "formula/analysis.h"
#include "rules/rule_texts.h"

namespace tessaro {
namespace {

// The two parts of a formula on either side of its main sign.
struct Components {
    FormulaText left, right;
};

// checkAB reorders its three cited lines, so their parts are split here from the whole formulas
// rather than read from fixed context fields.
Components componentsOf(const FormulaText& f) {
    const int p = mainSignPosition(f);
    return {componentOf(f, p, Left), componentOf(f, p, Right)};
}

}  // namespace

void checkW(RuleContext& c) {
    if (!c.lineHolds(c.a, c.currentFormula()))
        return refuseLine(c.line(), rule_texts::notTheConcludedFormula(c.a));
}

// The conclusion must be an Adjunktion and line a must hold either side, so from C both CaD and
// DaC pass.
void checkAE(RuleContext& c) {
    if (c.curSign != 'a') return refuseLine(c.line(), rule_texts::AEMustConcludeAdjunction);
    if (!c.lineHolds(c.a, c.curLeft) && !c.lineHolds(c.a, c.curRight))
        return refuseLine(c.line(), rule_texts::noAdjunctIn(c.a));
}

void checkAB(RuleContext& c) {
    // Which field holds the Adjunktion decides the order of the two Subjunktionen.
    int adjunction, first, second;
    if (c.sign1 == 'a' && c.sign2 == 's' && c.sign3 == 's') {
        adjunction = c.a, first = c.b, second = c.c;
    } else if (c.sign2 == 'a' && c.sign1 == 's' && c.sign3 == 's') {
        adjunction = c.b, first = c.a, second = c.c;
    } else if (c.sign3 == 'a' && c.sign1 == 's' && c.sign2 == 's') {
        // The order of first and second is only used to decide which line a later antecedent
        // message names, because the tests below treat s1 and s2 alike.
        adjunction = c.c, first = c.b, second = c.a;
    } else {
        return refuseLine(c.line(), rule_texts::NeedAdjunctionAndTwoSubjunctions);
    }
    // Each of the three lines has a sign, so each exists.
    const Components d = componentsOf(c.formulaAt(adjunction));
    const Components s1 = componentsOf(c.formulaAt(first));
    const Components s2 = componentsOf(c.formulaAt(second));
    const FormulaText& conclusion = c.currentFormula();

    // Both consequents must be the conclusion: from CaD, CsE and DsE, E follows.
    if (s1.right != conclusion || s2.right != conclusion)
        return refuseLine(c.line(), rule_texts::ConclusionNotTheConsequents);
    // Every adjunct must be some antecedent, and the next two tests make every antecedent an
    // adjunct. Together the antecedents are exactly the two adjuncts; in the example, C matches s1
    // and D matches s2.
    if (!((d.left == s1.left || d.left == s2.left) && (d.right == s1.left || d.right == s2.left)))
        return refuseLine(c.line(), rule_texts::AdjunctsNotTheAntecedents);
    if (s1.left != d.left && s1.left != d.right)
        return refuseLine(c.line(), rule_texts::antecedentIsNoAdjunct(first));
    if (s2.left != d.left && s2.left != d.right)
        return refuseLine(c.line(), rule_texts::antecedentIsNoAdjunct(second));
}

void checkKE(RuleContext& c) {
    if (c.curSign != 'k') return refuseLine(c.line(), rule_texts::KEMustConcludeConjunction);
    // The first two tests make each Konjunkt appear in a or b. The last two make each cited line
    // hold a Konjunkt. From a: C and b: C, CkD fails at the second test.
    if (!c.lineHolds(c.a, c.curLeft) && !c.lineHolds(c.b, c.curLeft))
        return refuseLine(c.line(), rule_texts::FirstConjunctNotCited);
    if (!c.lineHolds(c.a, c.curRight) && !c.lineHolds(c.b, c.curRight))
        return refuseLine(c.line(), rule_texts::SecondConjunctNotCited);
    if (!c.lineHolds(c.a, c.curLeft) && !c.lineHolds(c.a, c.curRight))
        return refuseLine(c.line(), rule_texts::noConjunctIn(c.a));
    if (!c.lineHolds(c.b, c.curLeft) && !c.lineHolds(c.b, c.curRight))
        return refuseLine(c.line(), rule_texts::noConjunctIn(c.b));
}

// Passes when the conclusion equals either Konjunkt of line a.
void checkKB(RuleContext& c) {
    if (c.sign1 != 'k') return refuseLine(c.line(), rule_texts::KBOnlyOnConjunction);
    if (c.currentFormula() != c.right1 && c.currentFormula() != c.left1)
        return refuseLine(c.line(), rule_texts::conclusionIsNoConjunctOf(c.a));
}

void checkSB(RuleContext& c) {
    const bool firstIsSubjunction = c.sign1 == 's';
    const bool secondIsSubjunction = c.sign2 == 's';
    if (!firstIsSubjunction && !secondIsSubjunction)
        return refuseLine(c.line(), rule_texts::SBOnlyOnSubjunction);
    // Of two Subjunktionen the strictly longer one is the major premise; on a tie, the second.
    const bool majorIsFirst =
        firstIsSubjunction &&
        (!secondIsSubjunction || c.formulaAt(c.a).size() > c.formulaAt(c.b).size());
    // For a: C and b: CsD, only b is a Subjunktion, so b is major and C is looked for in a. For a:
    // CsD and b: (CsD)sE, b is longer and is major.
    const int major = majorIsFirst ? c.a : c.b;
    const int other = majorIsFirst ? c.b : c.a;
    const FormulaText& antecedent = majorIsFirst ? c.left1 : c.left2;
    const FormulaText& consequent = majorIsFirst ? c.right1 : c.right2;

    if (consequent != c.currentFormula())
        return refuseLine(c.line(), rule_texts::conclusionNotTheConsequentIn(major));
    if (!c.lineHolds(other, antecedent))
        return refuseLine(c.line(), rule_texts::antecedentNotIn(other));
}

void checkBB(RuleContext& c) {
    if (c.sign1 != 'b' && c.sign2 != 'b')
        return refuseLine(c.line(), rule_texts::BBOnlyOnBisubjunction);
    // Only the sides of a Bisubjunktion may stand for each other: from (CaD) or (CsD) and D,
    // C does not follow.
    const FormulaText& conclusion = c.currentFormula();
    // True when the other line holds one side of the Bisubjunktion and the conclusion is the
    // opposite side.
    auto sideFollows = [&](int other, const FormulaText& left, const FormulaText& right) {
        return (c.lineHolds(other, left) && conclusion == right) ||
               (c.lineHolds(other, right) && conclusion == left);
    };
    // Either cited line may be the Bisubjunktion; the remaining one supplies the side.
    const bool follows = (c.sign1 == 'b' && sideFollows(c.b, c.left1, c.right1)) ||
                         (c.sign2 == 'b' && sideFollows(c.a, c.left2, c.right2));
    if (!follows) return refuseLine(c.line(), rule_texts::NonSequitur);
}

void checkBE(RuleContext& c) {
    if (c.curSign != 'b') return refuseLine(c.line(), rule_texts::NoBisubjunctionConcluded);
    if (c.sign1 != 's' || c.sign2 != 's')
        return refuseLine(c.line(), rule_texts::BothMustBeSubjunctions);
    // The two Subjunktionen must be converse, as CsD and DsC are.
    if (c.right2 != c.left1 || c.left2 != c.right1)
        return refuseLine(c.line(), rule_texts::NonSequitur);
    // Their antecedents must be the conclusion's sides in either order, so CbD and DbC both follow
    // from CsD and DsC.
    if (!((c.left1 == c.curLeft && c.left2 == c.curRight) ||
          (c.left2 == c.curLeft && c.left1 == c.curRight)))
        return refuseLine(c.line(), rule_texts::NonSequitur);
}

// Line a must be a negation whose right component is again a negation. The conclusion is then
// compared with rightOfRight of line a's whole formula.
void checkNB(RuleContext& c) {
    if (c.sign1 != 'n' || mainSign(c.right1) != 'n')
        return refuseLine(c.line(), rule_texts::NBOnlyOnDoubleNegation);
    if (rightOfRight(c.formulaAt(c.a)) != c.currentFormula())
        return refuseLine(c.line(), rule_texts::conclusionNotTheDoublyNegatedIn(c.a));
}

}  // namespace tessaro
