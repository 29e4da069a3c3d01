#include "commands/help_topic.h"

#include <algorithm>

#include "commands/tessaro_state.h"
#include "proof/proof_texts.h"
#include "rules/rule_table.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// A fault added to a message begins with a blank that the shown message may not have.
bool mentions(std::string_view message, std::string_view text) {
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    return message.find(text.substr(start)) != std::string_view::npos;
}

// Every text about a formula that is not correct begins with the statement line's "Keine
// korrekte Formel": the one that points to the syntax rules, and the one about brackets.
bool saysFormulaIsNotCorrect(std::string_view message) {
    return mentions(message, proof_texts::NotAFormula);
}

// The other text that points to the syntax rules: a rule that is none of the 21.
bool saysRuleIsNone(std::string_view message) {
    return mentions(message, proof_texts::NoValidRule);
}

}  // namespace

std::string ruleTopic(std::string_view code) { return "regel-" + std::string(code); }

std::string helpTopicFor(std::string_view message, std::string_view ruleField) {
    if (saysFormulaIsNotCorrect(message)) return std::string(help_topics::Notation);
    if (saysRuleIsNone(message)) return std::string(help_topics::Rules);
    if (findRule(ruleField)) return ruleTopic(ruleField);
    return std::string(help_topics::Start);
}

std::vector<std::string> helpTopics() {
    std::vector<std::string> topics = {std::string(help_topics::Start),
                                       std::string(help_topics::Notation),
                                       std::string(help_topics::Rules)};
    for (const Rule& rule : ruleTable()) topics.push_back(ruleTopic(rule.code));
    return topics;
}

void showHelp(TessaroState& state) {
    state.requests.helpTopic = helpTopicFor(utf16ToWindows1252(state.window.text(ids::Message)),
                                            utf16ToWindows1252(state.window.text(ids::Rule)));
}

}  // namespace tessaro
