// The 21 rules of the calculus in one table: what the checker runs, which application-line
// fields a rule cites, whether it closes a section, and which success comments it earns. The
// admission checks, the input aids, the success comments and the fuzz oracle all read it.
#pragma once

#include <span>
#include <string_view>

namespace tessaro {

struct RuleContext;

inline constexpr int NoCommentTable = -1;

struct Rule {
    std::string_view code;        // "SE", "KB", ..., compared byte for byte
    void (*check)(RuleContext&);  // the inference block; nullptr for AR, Anz, Beh and ZR1
    int citedFields;              // the first this many application-line fields are open
    bool premiseSection;          // the first two fields name the first and last line of a
                                  // section ("Prämissenabschnitt von   bis")
    bool closesSection;           // ends the section of the last open assumption
    bool followsAlso;             // a conclusion rule: the performator "Also" takes it
    int commentTable;             // the success comments of game mode, or NoCommentTable
};

std::span<const Rule> ruleTable();
const Rule* findRule(std::string_view code);    // nullptr for any text that is no rule
bool ruleClosesSection(std::string_view code);  // false for any text that is no rule

}  // namespace tessaro
