// "Hilfe" (F1): the help opens where the message or the rule field points, and the help file
// has a section for every place the commands can send the student to.
#include "commands/help_topic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "commands/model_driver.h"
#include "proof/proof_texts.h"
#include "rules/rule_table.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::type;

// One row of the table: what the message line and the rule field hold, and the topic name
// `helpTopicFor` must return for them.
struct TopicCase {
    const char* name;
    std::string message;  // Windows-1252, as message 1006 holds it
    const char* ruleField;
    const char* topic;
};

TEST(help_topic_test, message_and_rule_field_choose_the_topic) {
    // Drops the first character of the stored text, which the case name calls its blank, so the
    // topic must still be found when the message is shown without it.
    const std::string shownNotWellFormed = proof_texts::NotWellFormed.substr(1);
    // A formula fault wins over a rule code in the field ("formula fault before the rule" gives
    // "notation" despite "SE"). A rule is taken only when the field holds its code exactly, so
    // "se", " SE" and "SE " all fall back to "start".
    const TopicCase cases[] = {
        {"nothing shown", "", "", "start"},
        {"statement admitted", proof_texts::HaveFun, "", "start"},
        {"formula against the syntax rules", proof_texts::NotWellFormed, "", "notation"},
        {"same text without its blank", shownNotWellFormed, "", "notation"},
        {"brackets", proof_texts::BracketsUnbalanced, "", "notation"},
        {"statement not a formula", proof_texts::NotAFormula, "", "notation"},
        {"after a performator fault", proof_texts::NoValidPerformator + proof_texts::NotWellFormed,
         "", "notation"},
        {"rule none of the 21", proof_texts::NoValidRule, "sE", "regeln"},
        {"formula fault before the rule", proof_texts::NotWellFormed, "SE", "notation"},
        {"rule field with a rule", proof_texts::applicationLineMissing(7), "SE", "regel-SE"},
        {"one-letter rule", "", "W", "regel-W"},
        {"rule without inference", "", "ZR1", "regel-ZR1"},
        {"premise rule", "", "Anz", "regel-Anz"},
        {"statement rule", proof_texts::HaveFun, "Beh", "regel-Beh"},
        {"lower case is no rule", "", "se", "start"},
        {"blank before the rule", "", " SE", "start"},
        {"blank after the rule", "", "SE ", "start"},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helpTopicFor(c.message, c.ruleField), c.topic);
    }
}

// Runs the whole window rather than `helpTopicFor` alone: "AsB" without brackets is refused, and
// its message must point to the syntax rules before F1 is pressed.
TEST(help_topic_test, f1_after_a_refused_formula_asks_for_the_notation) {
    TessaroState state;
    ASSERT_TRUE(enter(state, "Es-gilt", "(AsB)", "Beh"));
    EXPECT_FALSE(enter(state, "Sei", "AsB", "AR"));
    ASSERT_NE(fixtures::shown(state, ids::Message).find("s. Syntaxregeln"), std::string::npos);
    click(state, ids::HelpButton);
    EXPECT_EQ(state.requests.helpTopic, "notation");

    // Clears the earlier request so the second expectation cannot pass on the value left from the
    // first press. With the line accepted, the rule code typed into the field chooses the topic.
    state.requests.helpTopic.reset();
    ASSERT_TRUE(enter(state, "Sei", "A", "AR"));
    type(state, ids::Rule, "PB");
    click(state, ids::HelpButton);
    EXPECT_EQ(state.requests.helpTopic, "regel-PB");
}

// An empty window has no message and no rule code, so the fallback topic is asked for.
TEST(help_topic_test, f1_in_a_fresh_window_asks_for_the_start) {
    TessaroState state;
    click(state, ids::HelpButton);
    EXPECT_EQ(state.requests.helpTopic, "start");
}

// An undone step stays ready to be done again: opening the help is no step that would end the
// way forward, and it leaves the work saved or unsaved as it was.
TEST(help_topic_test, opening_the_help_is_no_step_of_the_work) {
    TessaroState state;
    ASSERT_TRUE(enter(state, "Es-gilt", "(AsA)", "Beh"));
    ASSERT_TRUE(enter(state, "Sei", "A", "AR"));
    click(state, ids::UndoButton);
    ASSERT_TRUE(state.history.canRedo());
    const bool unsaved = state.proofUnsaved;

    click(state, ids::HelpButton);
    EXPECT_TRUE(state.history.canRedo());
    EXPECT_TRUE(state.history.canUndo());
    EXPECT_EQ(state.proofUnsaved, unsaved);
    EXPECT_EQ(state.sheet.lineCount, 1);
}

// ---- The help file ----

std::string helpFile() {
    // Binary mode keeps the bytes as stored, so the searches below compare them exactly. A file
    // that cannot be opened yields an empty string, which the first anchor test asserts against.
    std::ifstream in(TESSARO_HELP_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each anchor is written as <a id="x" name="x">: a browser follows the id, the Qt text browser
// the name.
int anchorCount(const std::string& html, const std::string& topic) {
    // Matches only this exact spelling, both attributes set to the topic and in this order, so an
    // anchor written any other way counts as missing.
    const std::string anchor = "<a id=\"" + topic + "\" name=\"" + topic + "\">";
    int count = 0;
    // Restarting one character past each hit counts every copy, so a duplicated section shows up
    // as 2 instead of 1.
    for (std::size_t at = html.find(anchor); at != std::string::npos;
         at = html.find(anchor, at + 1))
        ++count;
    return count;
}

// Exactly one each: none would leave F1 with nowhere to land, two would make the target ambiguous.
TEST(help_topic_test, the_help_has_one_anchor_for_every_topic_the_commands_ask_for) {
    const std::string html = helpFile();
    ASSERT_FALSE(html.empty()) << TESSARO_HELP_FILE;
    for (const std::string& topic : helpTopics()) {
        SCOPED_TRACE(topic);
        EXPECT_EQ(anchorCount(html, topic), 1);
    }
}

TEST(help_topic_test, the_help_has_a_section_for_every_rule_of_the_rule_table) {
    const std::string html = helpFile();
    for (const Rule& rule : ruleTable()) {
        const std::string code(rule.code);
        SCOPED_TRACE(code);
        EXPECT_EQ(anchorCount(html, "regel-" + code), 1);
        // Besides the anchor, each rule needs a heading whose text starts right after the closing
        // tag with its code and a dash.
        EXPECT_NE(html.find("</a>" + code + " \xE2\x80\x93 "), std::string::npos)  // "SE – "
            << "no heading that names the rule";
    }
}

TEST(help_topic_test, every_link_of_the_help_leads_to_an_anchor_of_the_help) {
    const std::string html = helpFile();
    std::set<std::string> anchors;
    // The two groups capture id and name separately, so an anchor whose attributes disagree is
    // reported instead of skipped.
    const std::regex anchor(R"re(<a id="([^"]+)" name="([^"]+)">)re");
    for (std::sregex_iterator it(html.begin(), html.end(), anchor), end; it != end; ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]) << "id and name of one anchor differ";
        EXPECT_TRUE(anchors.insert((*it)[1]).second) << "anchor twice: " << (*it)[1];
    }
    const std::regex link(R"re(href="([^"]*)")re");
    int links = 0;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it, ++links) {
        const std::string target = (*it)[1];
        // `rfind('#', 0)` only looks at position 0, so this is a prefix test. The ASSERT stops at
        // the first link that leaves the file.
        ASSERT_EQ(target.rfind('#', 0), 0u) << "a link out of the help: " << target;
        // `substr(1)` strips the '#' before looking the anchor up.
        EXPECT_TRUE(anchors.contains(target.substr(1))) << "no anchor for " << target;
    }
    // Demands more than 21 links, so a link pattern that matches nothing cannot pass silently.
    EXPECT_GT(links, 21);
}

}  // namespace
}  // namespace tessaro
