/*
 * Moves the student's settings between a text file of name=value lines, a Settings value and the
 * window, where they live as the two check boxes and the file dialogs' folder in recentFiles.
 * restoreSettings reads and parses the file and pushes the result into the window through
 * showSettings. The remember functions go the other way: they read the window back with
 * shownSettings and write the whole text anew. The path restoreSettings stores in
 * state.settingsFile is the one every later write uses, so it must run first; while that path is
 * empty nothing is read or written.
 */
#include "commands/settings.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "commands/command_texts.h"
#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

constexpr std::string_view StrictCheckName = "strenge-pruefung";
constexpr std::string_view TextbookGlyphsName = "lehrbuchzeichen";
constexpr std::string_view FileFolderName = "ordner";

// Reads the check boxes themselves, not a stored copy, so the file always gets what the window
// shows at the moment of writing.
Settings shownSettings(const TessaroState& state) {
    return {.strictCheck = state.window.isChecked(ids::StrictCheck),
            .textbookGlyphs = state.window.isChecked(ids::TextbookGlyphs),
            .fileFolder = state.recentFiles.folder};
}

void showSettings(TessaroState& state, const Settings& settings) {
    state.window.setChecked(ids::StrictCheck, settings.strictCheck);
    state.window.setChecked(ids::TextbookGlyphs, settings.textbookGlyphs);
    state.recentFiles.folder = settings.fileFolder;
    // The glyph box may have changed, so the formulas already in the columns are shown again in
    // the glyphs it now selects.
    showFormulasAgain(state);
}

// "" or the problem, as a notice words it.
std::string writeSettings(const std::filesystem::path& file, const Settings& settings) {
    std::error_code error;
    // The error_code overload does not throw, and a folder that already exists is no error; a bare
    // file name with no folder part skips this step.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return file_texts::FolderNotWritable;
    return replaceFileContents(file, settingsText(settings));
}

}  // namespace

std::filesystem::path userSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME is passed over for HOME; XDG_CONFIG_HOME=/cfg gives
    // /cfg/tessaro/einstellungen.txt.
    if (config && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config) / "tessaro" / "einstellungen.txt";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".config" / "tessaro" / "einstellungen.txt";
    return {};
}

std::string settingsText(const Settings& settings) {
    std::string text;
    // Fixed order: strict on, glyphs off and folder /data/Logik give
    // "strenge-pruefung=1\nlehrbuchzeichen=0\nordner=/data/Logik\n".
    text += std::string(StrictCheckName) + "=" + (settings.strictCheck ? "1" : "0") + "\n";
    text += std::string(TextbookGlyphsName) + "=" + (settings.textbookGlyphs ? "1" : "0") + "\n";
    // No folder writes no line, so reading the file back leaves the default empty path.
    if (!settings.fileFolder.empty())
        text += std::string(FileFolderName) + "=" + settings.fileFolder.string() + "\n";
    return text;
}

Settings parseSettings(std::string_view bytes) {
    Settings settings;
    while (!bytes.empty()) {
        // find gives npos for a last line without a newline; the min turns that into the rest of
        // the bytes.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        // Skips the newline, and the min keeps a final line without one from running past the end.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Split at the first '=' only, so a folder value may itself hold '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        // Any other value, such as "yes" or " 1", leaves the setting as it was; a name given twice
        // takes its last readable value.
        const bool onOrOff = value == "0" || value == "1";
        if (name == StrictCheckName && onOrOff) settings.strictCheck = value == "1";
        if (name == TextbookGlyphsName && onOrOff) settings.textbookGlyphs = value == "1";
        // A relative folder is passed over, so the dialogs never start from a folder relative to
        // the working directory.
        if (name == FileFolderName && std::filesystem::path(value).is_absolute())
            settings.fileFolder = value;
    }
    return settings;
}

void restoreSettings(TessaroState& state, const std::filesystem::path& file) {
    // Stored even when the file cannot be read, so the first change writes the file there and
    // creates it on the first start.
    state.settingsFile = file;
    if (file.empty()) return;
    const FileReading<std::string> reading = readWholeFile(file);
    // A failed read gives the defaults: both boxes unticked and no folder, replacing what the
    // window held.
    showSettings(state, reading.ok() ? parseSettings(reading.content) : Settings{});
}

void rememberSettings(TessaroState& state) {
    if (state.settingsFile.empty()) return;
    const std::string problem = writeSettings(state.settingsFile, shownSettings(state));
    if (!problem.empty())
        state.notices.push_back(command_texts::settingsNotSaved(state.settingsFile, problem));
}

void rememberFileFolder(TessaroState& state) {
    if (!state.settingsFile.empty()) writeSettings(state.settingsFile, shownSettings(state));
}

// The window ticks the box before this command runs, so the write picks up its new state.
void toggleStrictCheck(TessaroState& state) { rememberSettings(state); }

}  // namespace tessaro
