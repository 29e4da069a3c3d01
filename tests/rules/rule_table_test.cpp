#include "rules/rule_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rules/success_comments.h"

using namespace tessaro;

namespace {

const std::vector<std::string_view> Codes = {"SE", "SB", "KE", "KB",  "BE", "BB",  "AE",
                                             "AB", "NE", "NB", "UE",  "UB", "PE",  "PB",
                                             "IE", "IB", "W",  "ZR1", "AR", "Anz", "Beh"};

}  // namespace

TEST(rule_table, holds_each_code_of_the_calculus_once) {
    for (std::string_view code : Codes) {
        SCOPED_TRACE(code);
        const Rule* rule = findRule(code);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->code, code);
        EXPECT_EQ(std::count_if(ruleTable().begin(), ruleTable().end(),
                                [&](const Rule& r) { return r.code == code; }),
                  1);
    }
    for (const Rule& rule : ruleTable())
        EXPECT_NE(std::find(Codes.begin(), Codes.end(), rule.code), Codes.end()) << rule.code;
}

// Codes are compared byte for byte: no case folding, no trimming, no prefixes.
TEST(rule_table, finds_no_rule_for_any_other_text) {
    for (std::string_view text : {"", "se", "Se", "SE ", " SE", "S", "SEB", "ZR", "ZR2", "anz",
                                  "ANZ", "Sei", "Also", "Da"}) {
        EXPECT_EQ(findRule(text), nullptr) << '"' << text << '"';
    }
}

// ZR1 has one fixed comment of its own; Anz and Beh earn none.
TEST(rule_table, each_comment_table_is_the_one_written_for_its_rule) {
    for (const Rule& rule : ruleTable()) {
        SCOPED_TRACE(rule.code);
        const bool uncommented = rule.code == "ZR1" || rule.code == "Anz" || rule.code == "Beh";
        if (uncommented)
            EXPECT_EQ(rule.commentTable, NoCommentTable);
        else
            EXPECT_EQ(commentTableRule(rule.commentTable), rule.code);
    }
}

// The rule field opens this many application-line fields and, for a premise section, shows
// "Prämissenabschnitt von   bis" over the first two.
TEST(rule_table, cited_fields_and_premise_sections_of_the_rules_with_special_fields) {
    struct Case {
        std::string_view code;
        int citedFields;
        bool premiseSection;
    };
    const Case cases[] = {
        {"SE", 2, true},  {"NE", 2, true},  {"PB", 3, true},  {"AB", 3, false},
        {"KB", 1, false}, {"IE", 0, false}, {"AR", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Rule* rule = findRule(c.code);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->citedFields, c.citedFields);
        EXPECT_EQ(rule->premiseSection, c.premiseSection);
    }
}
