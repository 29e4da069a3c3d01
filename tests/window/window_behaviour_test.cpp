/*
 * Tests the window's key, menu and caption tables. focusKeyRule looks up a FocusKeys rule for a
 * key and the focused control, and a rule for that control comes before a general rule whose focus
 * is 0. The tables are checked against ControlModel and ControlKeys so that no key is claimed
 * twice. Menu-only ids are checked as well, along with captions and the glyph keys that type
 * symbols into edit fields.
 */
#include "window/window_behaviour.h"

#include <gtest/gtest.h>

#include "window/control_keys.h"
#include "window/control_model.h"

using namespace tessaro;

TEST(window_behaviour, a_key_on_the_focused_control_follows_its_own_rule_before_the_general_one) {
    struct Case {
        std::string_view key;
        int focus;
        const FocusKey* rule;
    };
    // These cases point into FocusKeys by position, so reordering that table changes which rule
    // each index means.
    const FocusKey* escapeCancels = &FocusKeys[0];
    const FocusKey* escapeNothing = &FocusKeys[5];
    // A null rule means focusKeyRule finds none. The key then goes to the control's own handling,
    // or to a button that ControlKeys binds it to.
    const Case cases[] = {
        {"Esc", ids::ConcreteFormula, escapeCancels},
        {"Esc", ids::Formula, escapeNothing},
        {"Esc", 0, escapeNothing},
        {"Ctrl+C", ids::FormulaList, &FocusKeys[1]},
        {"Ctrl+Ins", ids::FormulaList, &FocusKeys[2]},
        {"Ctrl+C", ids::SchemaList, nullptr},  // the list's own copy
        {"Ctrl+C", ids::Formula, nullptr},     // the field's own copy
        {"Return", ids::Rule, &FocusKeys[3]},
        {"Enter", ids::EnterButton, &FocusKeys[4]},
        {"Ctrl+Return", ids::Rule, nullptr},  // a button's key (control_keys.h)
        {"A", ids::Formula, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(focusKeyRule(c.key, c.focus), c.rule) << c.key;
    EXPECT_EQ(escapeCancels->action, KeyAction::Click);
    EXPECT_EQ(escapeCancels->target, ids::CancelInstantiationButton);
    EXPECT_EQ(escapeNothing->action, KeyAction::Nothing);
}

TEST(window_behaviour, the_tables_name_controls_the_window_has_and_keys_no_button_takes) {
    const ControlModel window;
    // Each rule's focus must exist, each click target must be a button, and no rule may take a key
    // that ControlKeys already gives to a button.
    for (const FocusKey& rule : FocusKeys) {
        SCOPED_TRACE(rule.key);
        if (rule.focus != 0) EXPECT_TRUE(window.has(rule.focus));
        if (rule.action == KeyAction::Click)
            EXPECT_EQ(window.control(rule.target).kind, ControlKind::Button);
        for (const ControlKey& key : ControlKeys) EXPECT_NE(key.key, rule.key);
    }
    // Menu entries whose id is not positive name no control, so only positive ids are checked.
    for (const MenuEntry& entry : MenuEntries)
        if (entry.id > 0) EXPECT_TRUE(window.has(entry.id)) << entry.id;
}

TEST(window_behaviour, the_menu_stands_for_undo_redo_and_help_which_are_never_shown) {
    const ControlModel window;
    // Undo, redo and help are controls of the model that are reached only through the menu and are
    // never visible. Every other id must not count as menu-only.
    for (int id : window.ids()) {
        const bool menuOnly =
            id == ids::UndoButton || id == ids::RedoButton || id == ids::HelpButton;
        EXPECT_EQ(isMenuOnly(id), menuOnly) << id;
        if (menuOnly) EXPECT_FALSE(window.isVisible(id)) << id;
    }
    EXPECT_FALSE(isMenuOnly(ids::StrictCheck));  // repeated in the menu, shown in the window
    EXPECT_FALSE(isMenuOnly(AboutBox));
    EXPECT_FALSE(isMenuOnly(MenuSeparator));
}

TEST(window_behaviour, captions_and_menu_texts_are_the_windows_own) {
    EXPECT_EQ(withoutAccessKey(u"&Info über Tessaro..."), u"Info über Tessaro...");
    EXPECT_EQ(staticCaption("window"), u"Tessaro");
    EXPECT_EQ(staticCaption("lines"), u"Anwzeilen:");
    EXPECT_EQ(staticCaption("theorems"), u"Theoremsammlung:");
    EXPECT_EQ(staticCaption("no such place"), u"");
    // The pattern takes an optional minus sign followed by digits, including no digits at all, up
    // to 6 characters.
    EXPECT_EQ(IntegerFieldPattern, "-?[0-9]*");
    EXPECT_EQ(IntegerFieldMaxLength, 6);
}

TEST(window_behaviour, glyph_keys_put_connectives_quantifiers_and_brackets_never_v) {
    const ControlModel window;
    std::string letters;
    for (const GlyphKey& key : GlyphKeys) {
        SCOPED_TRACE(key.id);
        // The letters are collected in table order, so the expected string fixes both the set of
        // glyph keys and their order.
        letters += key.letter;
        // Keys of the page alone: ids of their own, from 1057, below those kept for the sheets.
        EXPECT_FALSE(window.has(key.id));
        // Ids from 1057 to 1069 are reserved for keys that exist only on the page, so none of them
        // is a control of the window model.
        EXPECT_GE(key.id, 1057);
        EXPECT_LT(key.id, 1070);
    }
    EXPECT_EQ(letters, "nsbkaQq()");
    for (int field : GlyphKeyFields) EXPECT_EQ(window.control(field).kind, ControlKind::Edit);
}
