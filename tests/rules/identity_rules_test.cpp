/*
 * Checks the identity blocks IE and IB and the substitution routine behind IB. verdict runs a
 * block on one entry after the sheet, checks that availability matches an empty message, and
 * returns the message so the cases compare it directly.
 */
#include "rules/identity_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using tessaro::fixtures::Row;
using tessaro::fixtures::sheetOf;

namespace {

// The verdict of a block on the line under check: its message, empty when accepted.
std::string verdict(const ProofSheet& sheet, const Row& entry, void (*block)(RuleContext&)) {
    LineUnderCheck check = fixtures::underCheck(sheet, entry);
    RuleContext context = makeRuleContext(check);
    block(context);
    const ProofLine& line = check.line();
    // Checked on every call, whatever message the case expects.
    EXPECT_EQ(line.available, line.message.empty()) << entry.formula;
    return line.message;
}

}  // namespace

// IE needs no application line: only a term identical on both sides passes, and a quantified
// identity is refused.
TEST(identity_rules, ie_accepts_exactly_a_term_equal_to_itself) {
    const ProofSheet sheet = sheetOf({{"Da", "F(S)", "Anz"}});
    struct Case {
        const char* conclusion;
        std::string message;
    };
    const Case cases[] = {
        {"(S=S)", ""},
        {"(f(S)=f(S))", ""},
        {"(S=T)", "non sequitur"},
        {"Qx(x=x)", "non sequitur"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdict(sheet, {"Also", c.conclusion, "IE"}, checkIE), c.message) << c.conclusion;
}

// Some, all or none of the left-side occurrences may be replaced, but F(T) may not become F(S).
// Each case runs with the identity in field 0 and again in field 1.
TEST(identity_rules, ib_replaces_some_occurrences_of_the_left_side_by_the_right_side) {
    struct Case {
        const char* identity;
        const char* premise;
        const char* conclusion;
        std::string message;
    };
    const std::string faulty = "die Substitution ist fehlerhaft";
    const Case cases[] = {
        {"(S=T)", "F(S)", "F(T)", ""},
        {"(S=T)", "F(S)", "F(S)", ""},
        {"(S=T)", "(SRS)", "(TRS)", ""},
        {"(S=T)", "(SRS)", "(SRT)", ""},
        {"(S=T)", "(SRS)", "(TRT)", ""},
        {"(S=T)", "(TRS)", "(TRT)", ""},  // the first T stays, the second is put in
        {"(S=f(S))", "F(S)", "F(f(S))", ""},
        {"(S=T)", "F(S)", "G(T)", faulty},
        {"(S=T)", "F(T)", "F(S)", faulty},  // only from left to right
    };
    for (const Case& c : cases) {
        const ProofSheet sheet = sheetOf({{"Da", c.identity, "Anz"}, {"Da", c.premise, "Anz"}});
        EXPECT_EQ(verdict(sheet, {"Also", c.conclusion, "IB", {0, 1, NoLine}}, checkIB), c.message)
            << c.conclusion;
        EXPECT_EQ(verdict(sheet, {"Also", c.conclusion, "IB", {1, 0, NoLine}}, checkIB), c.message)
            << c.conclusion;
    }
}

// With no identity the refusal names both fields, empty ones as 100; an identity with an empty
// premise field fails on the substitution instead.
TEST(identity_rules, ib_without_an_identity_names_both_application_lines) {
    const ProofSheet sheet = sheetOf({{"Da", "F(S)", "Anz"}, {"Da", "G(S)", "Anz"}});
    EXPECT_EQ(
        verdict(sheet, {"Also", "F(T)", "IB", {0, 1, NoLine}}, checkIB),
        "weder in Anwendungszeile 0 noch in Anwendungszeile 1 steht eine Identitätsaussage"_w1252);
    EXPECT_EQ(verdict(sheet, {"Also", "F(T)", "IB"}, checkIB),
              "weder in Anwendungszeile 100 noch in Anwendungszeile 100 steht eine "
              "Identitätsaussage"_w1252);
    const ProofSheet identityOnly = sheetOf({{"Da", "(S=T)", "Anz"}});
    EXPECT_EQ(verdict(identityOnly, {"Also", "F(T)", "IB", {0, NoLine, NoLine}}, checkIB),
              "die Substitution ist fehlerhaft");
}

// A relation sign other than = fails at once. Twenty occurrences of S can all become T, twenty-one
// cannot, and empty terms are refused.
TEST(identity_rules, substitution_needs_an_identity_and_stops_after_twenty_steps) {
    EXPECT_FALSE(substituteIdentity("T", "S", "F(S)", "F(T)", 'k'));
    const std::string twentyS(20, 'S'), twentyT(20, 'T');
    EXPECT_TRUE(substituteIdentity("T", "S", twentyS, twentyT, '='));
    EXPECT_FALSE(substituteIdentity("T", "S", twentyS + "S", twentyT + "T", '='));
    EXPECT_FALSE(substituteIdentity("", "", "F(S)", "F(T)", '='));
    EXPECT_FALSE(substituteIdentity("T", "SS", "F(S", "F(T)", '='));  // premise too short
}
