/*
 * Runs the inference block that the rule table names for the line's rule, then offers the line to
 * the discharging promotion, whatever the block decided.
 */
#include "rules/rule_checker.h"

#include <cassert>

#include "rules/discharging_rules.h"
#include "rules/rule_context.h"
#include "rules/rule_table.h"

namespace tessaro {

void checkRule(LineUnderCheck& check) {
    assert(check.row() > 0);
    if (check.row() <= 0) return;
    RuleContext context = makeRuleContext(check);
    const Rule* rule = findRule(context.line().rule);
    if (rule != nullptr && rule->check != nullptr) rule->check(context);
    promoteToDischargingRule(context);
}

}  // namespace tessaro
