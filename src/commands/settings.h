// The settings a student makes once and finds again at the next start: whether lines are
// checked strictly ("Strenge Prüfung") and which glyphs formulas are shown in
// ("Lehrbuchzeichen"). The commands keep them, so that every front end remembers them the
// same way.
//
// The file, in the user's config folder: one setting per line, "name=value", ASCII. A name it
// does not know and a value it cannot read are passed over, so a file written by a later
// version, or by hand, still gives the settings it holds right.
//   strenge-pruefung=1    (1 on, 0 off)
//   lehrbuchzeichen=1     (1 on, 0 off)
//   ordner=/home/anna/Logik  (where the file dialogs open; the file system's bytes, absolute)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

struct TessaroState;

struct Settings {
    bool strictCheck = false;            // off unless the student switched it on
    bool textbookGlyphs = false;         // "Lehrbuchzeichen": the classic glyphs unless switched on
    std::filesystem::path fileFolder{};  // of the last file saved or loaded; empty: none yet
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

// The settings as the window shows them, into the file at once; a file that cannot be written
// is a notice, and the settings hold for this run.
void rememberSettings(TessaroState& state);

// The same after a file dialog chose a new folder, but without a notice when the file cannot
// be written: the dialogs then open elsewhere at the next start, and nothing else is lost.
void rememberFileFolder(TessaroState& state);

// The check box "Strenge Prüfung": remembered at once.
void toggleStrictCheck(TessaroState& state);

}  // namespace tessaro
