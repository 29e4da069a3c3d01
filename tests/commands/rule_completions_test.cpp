/*
 * Checks that ruleCompletions offers one completion per entry of ruleTable, in table order. Each
 * shown text is the rule's code, converted from Windows-1252 to UTF-16, then a space, an en dash,
 * a space and a non-empty name. Choosing a completion inserts only the code.
 */
#include "commands/rule_completions.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/rule_table.h"
#include "text/codepage.h"

using namespace tessaro;

TEST(rule_completions, every_rule_is_offered_by_its_code_and_name_in_table_order) {
    const std::vector<Completion> completions = ruleCompletions();
    ASSERT_EQ(completions.size(), ruleTable().size());
    // The table holds exactly 21 rules, so indices 3, 14, 17 and 20 below pick fixed entries, the
    // last one being the final rule.
    ASSERT_EQ(completions.size(), 21u);
    for (std::size_t i = 0; i < completions.size(); ++i) {
        const std::u16string code = windows1252ToUtf16(ruleTable()[i].code);
        const std::u16string& shown = completions[i].shown;
        SCOPED_TRACE(utf16ToUtf8(shown));
        // The dash is one UTF-16 unit, so code.size() + 3 spans the code, the space, the dash and
        // the space after it.
        EXPECT_EQ(shown.substr(0, code.size() + 3), code + u" – ");  // code, dash, name
        EXPECT_GT(shown.size(), code.size() + 3);
        EXPECT_EQ(completions[i].inserted, code);  // choosing it puts the code alone
    }
    EXPECT_EQ(utf16ToUtf8(completions[3].shown), "KB – Konjunktorbeseitigung");
    EXPECT_EQ(utf16ToUtf8(completions[14].shown), "IE – Identitätseinführung");
    EXPECT_EQ(utf16ToUtf8(completions[17].shown), "ZR1 – Zusatzregel 1");
    EXPECT_EQ(utf16ToUtf8(completions[20].shown), "Beh – Behauptungsregel");
}
