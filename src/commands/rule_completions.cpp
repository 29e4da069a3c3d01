/*
 * Walks the rule table once. Each completion's shown text joins the code and the name with an en
 * dash, and its inserted text is the code alone.
 */
#include "commands/rule_completions.h"

#include "rules/rule_table.h"
#include "rules/rule_texts.h"
#include "text/codepage.h"

namespace tessaro {

std::vector<Completion> ruleCompletions() {
    std::vector<Completion> completions;
    for (const Rule& rule : ruleTable()) {
        const std::u16string code = windows1252ToUtf16(rule.code);
        completions.push_back(
            {code + u" \u2013 " + windows1252ToUtf16(rule_texts::ruleName(rule.code)), code});
    }
    return completions;
}

}  // namespace tessaro
