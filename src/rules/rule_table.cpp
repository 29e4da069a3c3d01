/*
 * Holds the single constant table of the 21 rules and looks rules up in it by code. findRule scans
 * in table order and returns a pointer into the static array, which stays valid for the whole run.
 * ruleClosesSection and the rule checker both go through findRule.
 */
#include "rules/rule_table.h"

#include "rules/connective_rules.h"
#include "rules/discharging_rules.h"
#include "rules/identity_rules.h"
#include "rules/quantifier_rules.h"

namespace tessaro {
namespace {

// The last column indexes the success-comment tables by their position: AE is 0 and AR is 17. That
// order, not the order of this table, fixes the numbers. ZR1, AR, Anz and Beh have no block. AR,
// Anz and Beh are the only rules that Also does not take.
constexpr Rule Rules[] = {
    // code   block    fields section closes  Also   comments
    {"SE", checkSE, 2, true, true, true, 4},
    {"SB", checkSB, 2, false, false, true, 5},
    {"KE", checkKE, 2, false, false, true, 2},
    {"KB", checkKB, 1, false, false, true, 3},
    {"BE", checkBE, 2, false, false, true, 6},
    {"BB", checkBB, 2, false, false, true, 7},
    {"AE", checkAE, 1, false, false, true, 0},
    {"AB", checkAB, 3, false, false, true, 1},
    {"NE", checkNE, 2, true, true, true, 8},
    {"NB", checkNB, 1, false, false, true, 9},
    {"UE", checkUE, 1, false, false, true, 10},
    {"UB", checkUB, 1, false, false, true, 11},
    {"PE", checkPE, 1, false, false, true, 12},
    {"PB", checkPB, 3, true, true, true, 13},
    {"IE", checkIE, 0, false, false, true, 14},
    {"IB", checkIB, 2, false, false, true, 15},
    {"W", checkW, 1, false, false, true, 16},
    {"ZR1", nullptr, 0, false, false, true, NoCommentTable},
    {"AR", nullptr, 0, false, false, false, 17},
    {"Anz", nullptr, 0, false, false, false, NoCommentTable},
    {"Beh", nullptr, 0, false, false, false, NoCommentTable},
};

}  // namespace

std::span<const Rule> ruleTable() { return Rules; }

// A linear search over the entries. An empty or unknown code finds nothing and yields nullptr.
const Rule* findRule(std::string_view code) {
    for (const Rule& rule : Rules)
        if (rule.code == code) return &rule;
    return nullptr;
}

bool ruleClosesSection(std::string_view code) {
    const Rule* rule = findRule(code);
    return rule != nullptr && rule->closesSection;
}

}  // namespace tessaro
