#include "rules/rule_checker.h"

#include <cassert>
#include <string_view>

#include "rules/connective_rules.h"
#include "rules/discharging_rules.h"
#include "rules/identity_rules.h"
#include "rules/quantifier_rules.h"
#include "rules/rule_context.h"

namespace tessaro {
namespace {

struct RuleBlock {
    std::string_view code;
    void (*check)(RuleContext&);
};

// The order in which the codes are compared; AR, Anz, Beh and ZR1 have no block.
constexpr RuleBlock Blocks[] = {
    {"W", checkW},   {"AE", checkAE}, {"AB", checkAB}, {"KE", checkKE}, {"KB", checkKB},
    {"SB", checkSB}, {"BB", checkBB}, {"BE", checkBE}, {"NB", checkNB}, {"UB", checkUB},
    {"UE", checkUE}, {"PE", checkPE}, {"IE", checkIE}, {"IB", checkIB}, {"SE", checkSE},
    {"NE", checkNE}, {"PB", checkPB},
};

}  // namespace

void checkRule(ProofSheet& sheet) {
    assert(sheet.lineCount > 0 && sheet.lineCount < MaxLines);
    if (sheet.lineCount <= 0 || sheet.lineCount >= MaxLines) return;
    RuleContext context = makeRuleContext(sheet);
    const std::string rule = context.line().rule;
    for (const RuleBlock& block : Blocks) {
        if (rule != block.code) continue;
        block.check(context);
        break;
    }
    promoteToDischargingRule(context);
}

}  // namespace tessaro
