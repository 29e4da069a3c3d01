// "Hilfe" (1052, F1): the help opens at the section that fits what the student is looking at.
// The topics are the anchors of help/hilfe.html, which every front end shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct TessaroState;

namespace help_topics {
inline constexpr std::string_view Start = "start";        // the top of the help
inline constexpr std::string_view Notation = "notation";  // the signs and the syntax rules
inline constexpr std::string_view Rules = "regeln";       // the list of the 21 rules
}  // namespace help_topics

// "regel-" and the rule's code, e.g. "regel-SE".
std::string ruleTopic(std::string_view code);

// The topic for a shown message and the text of the rule field (both Windows-1252): the signs
// when the message says a formula is not correct, the list of rules when it says the rule is
// none, the rule's own section when the field holds one of the 21 rules, else the start.
std::string helpTopicFor(std::string_view message, std::string_view ruleField);

// Every topic helpTopicFor can give; the help must have an anchor for each.
std::vector<std::string> helpTopics();

// Handler of 1052: asks the front end for the help at the topic of message 1006 and field 1003.
// Only the front end changes; the work does not, so it is no step to undo.
void showHelp(TessaroState& state);

}  // namespace tessaro
