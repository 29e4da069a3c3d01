// After a deletion the line that fails again waits in the entry fields; a field its rule keeps
// closed must not cite a line, whatever the rule field held before. A promoted NE line carries
// a third line, which its two open fields do not show: it must not be checked with the next
// Enter.
#include <gtest/gtest.h>

#include <array>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::select;
using fixtures::shown;
using fixtures::type;

TEST(deletion_closed_fields, failing_promoted_line_cites_nothing_through_its_closed_field) {
    for (const char* ruleTypedBefore : {"NE", "ZR1"}) {
        SCOPED_TRACE(ruleTypedBefore);
        TessaroState state;
        enter(state, "Es-gilt", "(AsnnA)", "Beh");
        enter(state, "Sei", "A", "AR");
        enter(state, "Wäre", "nA", "AR");
        enter(state, "Also", "A", "W", {1});
        ASSERT_TRUE(enter(state, "Also", "nnA", "ZR1"));
        ASSERT_EQ(state.sheet.lines[4].rule, "NE");  // promoted, with a third line
        ASSERT_EQ(state.sheet.lines[4].applicationLines, (std::array<int, 3>{2, 2, 3}));

        type(state, ids::Rule, ruleTypedBefore);  // the student begins the next line
        select(state, ids::FormulaList, 3);
        click(state, ids::DeleteLineButton);

        ASSERT_EQ(state.sheet.lineCount, 3);  // the NE line lost its partner and waits
        EXPECT_EQ(shown(state, ids::Rule), "NE");
        EXPECT_FALSE(state.window.isEnabled(ids::ApplicationLine3));

        // The NE line cites lines 2 and 1 now; a third line would end the section instead.
        type(state, ids::ApplicationLine2, "1");
        click(state, ids::EnterButton);
        EXPECT_EQ(shown(state, ids::Message),
                  "in dem ausgewählten Prämissenabschnitt steht kein passendes Widerspruchsglied "
                  "zu der Formel in Zeile 1");
    }
}

}  // namespace
}  // namespace tessaro
