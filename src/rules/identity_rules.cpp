/*
 * Checks identity introduction and elimination. Elimination rests on substituteIdentity, a bounded
 * textual search that turns the conclusion back into the premise occurrence by occurrence.
 */
#include "rules/identity_rules.h"

#include "rules/rule_texts.h"

namespace tessaro {
namespace {

// Caps the loop at 20 occurrences of the right side. A conclusion needing more replacements is not
// turned fully back and is refused.
constexpr int MaxSubstitutionSteps = 20;

}  // namespace

// The conclusion must be an identity with equal sides, such as a=a.
void checkIE(RuleContext& context) {
    if (context.curSign != '=' || context.curRight != context.curLeft)
        refuseLine(context.line(), rule_texts::NonSequitur);
}

void checkIB(RuleContext& context) {
    if (context.sign2 != '=' && context.sign1 != '=')
        return refuseLine(context.line(), rule_texts::noIdentityIn(context.a, context.b));
    const FormulaText& conclusion = context.currentFormula();
    // Either cited line may be the identity, with the other as premise. The sign is passed along
    // so that a non-identity line yields false.
    if (!substituteIdentity(context.right1, context.left1, context.formulaAt(context.b), conclusion,
                            context.sign1) &&
        !substituteIdentity(context.right2, context.left2, context.formulaAt(context.a), conclusion,
                            context.sign2))
        refuseLine(context.line(), rule_texts::SubstitutionFaulty);
}

// Works backwards: the conclusion is turned back into the premise by putting left in
// place of right wherever the premise holds left.
bool substituteIdentity(const FormulaText& right, const FormulaText& left,
                        const FormulaText& premise, const FormulaText& conclusion, char sign) {
    if (sign != '=') return false;
    FormulaText c = conclusion;
    size_t pos = 0;
    for (int steps = 1; steps <= MaxSubstitutionSteps; ++steps) {
        const size_t p = c.find(right, pos);
        if (p == FormulaText::npos) break;
        // Replaces only where the premise holds left at the same place. With right b, left a,
        // premise F(a,a) and conclusion F(b,a), b is found at 2 and premise[2] is a, so c becomes
        // F(a,a).
        if (p + left.size() <= premise.size() && premise.compare(p, left.size(), left) == 0) {
            c.replace(p, right.size(), left);
            pos = p + left.size();
        } else {
            pos = p + 1;
        }
        // Stops once c matches or no occurrence of right is left to try.
        if (c == premise || c.find(right, pos) == FormulaText::npos) break;
    }
    return c == premise;
}

}  // namespace tessaro
