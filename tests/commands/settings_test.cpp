/*
 * Tests how the strict-checking setting is saved and restored across starts. A TessaroState is
 * restored from a settings file, and a click on the check box writes the file. A second state then
 * reads that file back. The tests also cover parsing of the file text, silent fallback to defaults
 * on unreadable input, a notice when the file cannot be written, and how userSettingsFile derives
 * its path from the environment.
 */
#include "commands/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "temp_folder.h"
#include "text/codepage.h"
#include "window/control_ids.h"

using namespace tessaro;

namespace {

// Sets the check mark before dispatching the click, as a user's click would, so the handler sees
// the new state.
void switchStrictCheck(TessaroState& state, bool on) {
    state.window.setChecked(ids::StrictCheck, on);
    dispatch(state, ids::StrictCheck, Event::Click);
}

// Sets an environment variable for the lifetime of the object, and puts back what was there.
class Environment {
  public:
    // The old value is remembered only when the variable is set, so an unset variable is unset
    // again on destruction.
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable instead of setting it to an empty string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // Copying is forbidden so that the old value is put back exactly once.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; every use here passes a
    // string literal.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(settings, strict_checking_is_remembered_for_the_next_start) {
    fixtures::TempFolder folder;
    const std::filesystem::path file = folder / "tessaro" / "einstellungen.txt";
    {
        TessaroState first;
        // With no file yet, the restored state keeps the default of strict checking off.
        restoreSettings(first, file);  // the first start: no file yet
        EXPECT_FALSE(first.window.isChecked(ids::StrictCheck));
        switchStrictCheck(first, true);
        EXPECT_TRUE(first.notices.empty());
    }
    // Switching writes both known settings, one name=value per line, though only one was changed.
    EXPECT_EQ(folder.read("tessaro/einstellungen.txt"), "strenge-pruefung=1\nlehrbuchzeichen=0\n");
    TessaroState second;
    restoreSettings(second, file);
    EXPECT_TRUE(second.window.isChecked(ids::StrictCheck));
    switchStrictCheck(second, false);
    // A third start reads the file as rewritten by the switch back to off.
    TessaroState third;
    restoreSettings(third, file);
    EXPECT_FALSE(third.window.isChecked(ids::StrictCheck));
}

TEST(settings, the_file_gives_what_it_holds_and_the_defaults_for_the_rest) {
    struct Case {
        const char* bytes;
        bool strictCheck;
    };
    // A value of 1 counts only when it follows the name and '=' directly; surrounding spaces,
    // other values, empty input and stray bytes all leave the default of false. A last line
    // without a newline is still read.
    const Case cases[] = {
        {"strenge-pruefung=1\n", true},
        {"strenge-pruefung=1\r\n", true},
        {"strenge-pruefung=0\n", false},
        {"farbe=blau\nstrenge-pruefung=1", true},  // unknown names passed over
        {"strenge-pruefung=ja\n", false},          // an unreadable value keeps the default
        {"strenge-pruefung = 1\n", false},
        {"", false},
        {"\x80\xFF\n=\n==1\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseSettings(c.bytes).strictCheck, c.strictCheck) << c.bytes;
    // Text written by settingsText parses back to the same value for both settings.
    for (bool on : {false, true}) EXPECT_EQ(parseSettings(settingsText({on})).strictCheck, on);
}

TEST(settings, an_unreadable_file_gives_the_defaults_without_a_word) {
    fixtures::TempFolder folder;
    std::filesystem::create_directory(folder / "ein-ordner");
    TessaroState state;
    // Reading fails because the path is a folder, yet neither a setting nor a notice comes of it.
    restoreSettings(state, folder / "ein-ordner");  // a folder is no settings file
    EXPECT_FALSE(state.window.isChecked(ids::StrictCheck));
    EXPECT_TRUE(state.notices.empty());
}

// The config folder cannot be made where a file of its name stands.
TEST(settings, a_setting_that_cannot_be_written_is_a_notice_and_holds_for_the_run) {
    fixtures::TempFolder folder;
    // A plain file named "tessaro" blocks creating the config folder, so writing the settings file
    // must fail.
    folder.write("tessaro", "eine Datei, kein Ordner");
    const std::filesystem::path file = folder / "tessaro" / "einstellungen.txt";
    TessaroState state;
    restoreSettings(state, file);
    switchStrictCheck(state, true);
    EXPECT_TRUE(state.window.isChecked(ids::StrictCheck));
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(state.notices[0],
              u"Die Einstellung „Strenge Prüfung“ kann nicht in der Datei „" + file.u16string() +
                  u"“ gespeichert werden: Im Ordner der Datei lässt sich nicht schreiben. Sie "
                  u"gilt nur bis zum Ende dieser Sitzung.");
    // The blocking file is left exactly as it was.
    EXPECT_EQ(folder.read("tessaro"), "eine Datei, kein Ordner");
}

TEST(settings, nothing_is_remembered_without_a_file) {
    // A default-constructed state has no settings file, so the switch is neither written nor
    // reported.
    TessaroState state;  // as in a test or a front end without files
    switchStrictCheck(state, true);
    EXPECT_TRUE(state.window.isChecked(ids::StrictCheck));
    EXPECT_TRUE(state.notices.empty());
}

TEST(settings, the_user_file_lies_in_the_config_folder) {
    {
        // An absolute XDG_CONFIG_HOME wins over HOME as the base folder.
        Environment config("XDG_CONFIG_HOME", "/daten/konfig");
        Environment home("HOME", "/home/anna");
        EXPECT_EQ(userSettingsFile(), "/daten/konfig/tessaro/einstellungen.txt");
    }
    {
        Environment config("XDG_CONFIG_HOME", "relativ");  // not absolute: passed over
        Environment home("HOME", "/home/anna");
        EXPECT_EQ(userSettingsFile(), "/home/anna/.config/tessaro/einstellungen.txt");
    }
    {
        // With neither variable set there is no base folder, and the path comes out empty.
        Environment config("XDG_CONFIG_HOME", nullptr);
        Environment home("HOME", nullptr);
        EXPECT_EQ(userSettingsFile(), "");
    }
}
