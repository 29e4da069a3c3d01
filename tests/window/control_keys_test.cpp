/*
 * Tests the key tables of the window. keyCaption writes a key name the way a German keyboard
 * labels it, ControlKeys binds keys to control ids, keysOf lists the keys of one id in table
 * order, and every tooltip in ControlModel is the text controlTooltip gives and names its key.
 */
#include "window/control_keys.h"

#include <gtest/gtest.h>

#include "window/control_model.h"
#include "window/control_tooltips.h"

using namespace tessaro;

TEST(control_keys, captions_name_the_keys_as_a_german_keyboard_labels_them) {
    struct Case {
        std::string_view key;
        std::u16string_view caption;
    };
    const Case cases[] = {
        {"Ctrl+Return", u"Strg+Eingabe"},
        {"Ctrl+Enter", u"Strg+Enter"},
        {"Ctrl+Shift+Z", u"Strg+Umschalt+Z"},
        {"F1", u"F1"},
        {"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCaption(c.key), c.caption) << c.key;
}

TEST(control_keys, every_key_belongs_to_a_button_of_the_window) {
    const ControlModel window;
    // Each key in the table must belong to a button that exists in the window model.
    for (const ControlKey& entry : ControlKeys) {
        ASSERT_TRUE(window.has(entry.id)) << entry.key;
        EXPECT_EQ(window.control(entry.id).kind, ControlKind::Button) << entry.key;
    }
    // The Enter button has two keys, listed in table order, and the reset button has none.
    EXPECT_EQ(keysOf(ids::EnterButton),
              (std::vector<std::string_view>{"Ctrl+Return", "Ctrl+Enter"}));
    EXPECT_TRUE(keysOf(ids::ResetButton).empty());
}

TEST(control_tooltips, every_control_but_the_statics_explains_itself_and_names_its_key) {
    const ControlModel window;
    for (int id : window.ids()) {
        const Control& control = window.control(id);
        EXPECT_EQ(control.tooltip, controlTooltip(id)) << id;
        // Static controls are the only ones without a tooltip.
        EXPECT_EQ(control.tooltip.empty(), control.kind == ControlKind::Static) << id;
        const std::vector<std::string_view> keys = keysOf(id);
        // The key stands in brackets behind what the control does, before any further note.
        if (!keys.empty()) {
            // Only the first key of a control must appear, as its caption in brackets after a
            // space.
            EXPECT_NE(control.tooltip.find(u" (" + keyCaption(keys.front()) + u")"),
                      std::u16string::npos)
                << id;
        }
    }
    EXPECT_EQ(window.control(ids::SaveDerivationButton).tooltip,
              u"Den Beweis in eine Datei speichern (Strg+S)");
}
