#include "commands/rule_completions.h"

#include "formula/codepage.h"
#include "rules/rule_table.h"
#include "rules/rule_texts.h"

namespace tessaro {

std::vector<std::u16string> ruleCompletions() {
    std::vector<std::u16string> completions;
    for (const Rule& rule : ruleTable())
        completions.push_back(windows1252ToUtf16(rule.code) + u" \u2013 " +
                              windows1252ToUtf16(rule_texts::ruleName(rule.code)));
    return completions;
}

}  // namespace tessaro
