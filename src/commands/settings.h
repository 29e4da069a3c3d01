// The settings a student makes once and finds again at the next start: for now whether lines
// are checked strictly ("Strenge Prüfung"). The commands keep them, so that every front end
// remembers them the same way.
//
// The file, in the user's config folder: one setting per line, "name=value", ASCII. A name it
// does not know and a value it cannot read are passed over, so a file written by a later
// version, or by hand, still gives the settings it holds right.
//   strenge-pruefung=1    (1 on, 0 off)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

struct TessaroState;

struct Settings {
    bool strictCheck = false;  // off unless the student switched it on
};

// $XDG_CONFIG_HOME/tessaro/einstellungen.txt, or ~/.config/tessaro/einstellungen.txt; empty
// when neither folder can be told.
std::filesystem::path userSettingsFile();

std::string settingsText(const Settings& settings);
Settings parseSettings(std::string_view bytes);  // the defaults for whatever it lacks

// The settings the file holds into the window, and remembers every later change in it. An
// empty path remembers nothing. A file that does not exist or cannot be read gives the
// defaults without a word: that is what the first start finds.
void restoreSettings(TessaroState& state, const std::filesystem::path& file);

// The check box "Strenge Prüfung": remembered at once; a file that cannot be written is a
// notice, and the setting holds for this run.
void toggleStrictCheck(TessaroState& state);

}  // namespace tessaro
