/*
 * Connects the browser page to one TessaroState. Each user event method first calls beginEvent to
 * adopt the page's focus, then hands the event to the command layer, which changes the state. Each
 * change, notice and request collects until update drains them into one JSON answer, so every call
 * reports only what is new. restore writes the stored settings into the memory file system and
 * reads them back before the stored work is recovered. windowBehaviourJson describes the fixed
 * tables and needs no window.
 */
#include "web/web_window.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "commands/command_texts.h"
#include "commands/display_glyphs.h"
#include "commands/exercise_commands.h"
#include "commands/hint_search.h"
#include "commands/recovery.h"
#include "commands/settings.h"
#include "text/codepage.h"
#include "web/json_text.h"
#include "window/control_ids.h"
#include "window/control_keys.h"
#include "window/window_behaviour.h"

namespace tessaro {
namespace {

// The settings live in the module's memory file system; the page keeps the file's text.
const std::filesystem::path SettingsFile = "/einstellungen/einstellungen.txt";
// The work lives in the browser's storage under this name; the notice names it as the file.
const std::filesystem::path StoredWork = "tessaro-sitzung";
// Stored work that did not come back in full is kept aside under these names, before the next
// change stores the window's work over it.
const std::string UnreadableWork = "tessaro-sitzung-unlesbar";
const std::string WorkNotRestoredInFull = "tessaro-sitzung-beiseite";
// A sheet fetched from the site lies here while it is opened.
const std::filesystem::path AddressedSheets = "/blatt-adresse";

// The name the page uses for each control kind; the return after the switch covers a value that
// matches no case.
const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static: return "static";
        case ControlKind::Edit: return "edit";
        case ControlKind::IntegerEdit: return "integer";
        case ControlKind::Button: return "button";
        case ControlKind::CheckBox: return "check";
        case ControlKind::ListBox: return "list";
        case ControlKind::ComboBox: return "combo";
    }
    return "static";
}

const char* boolean(bool value) { return value ? "true" : "false"; }

// A comma goes before every text but the first, detected by the string having grown past "["; an
// empty list gives "[]".
std::string jsonList(const std::vector<std::u16string>& texts) {
    std::string json = "[";
    for (const std::u16string& text : texts) {
        if (json.size() > 1) json += ',';
        json += jsonString(text);
    }
    return json + "]";
}

// What changed in one control, with the values it has now: the page keeps the rest as it was.
// Rows: "replaced" as [row, text] pairs, then the list holds "rowsFrom" rows and gains "rows".
std::string changeJson(const Control& control, const ControlChange& change) {
    std::string json = "{\"id\":" + std::to_string(control.id);
    json += ",\"kind\":\"" + std::string(kindName(control.kind)) + "\"";
    if (change.text) json += ",\"text\":" + jsonString(control.text);
    if (change.visible) json += ",\"visible\":" + std::string(boolean(control.visible));
    if (change.enabled) json += ",\"enabled\":" + std::string(boolean(control.enabled));
    if (change.checked) json += ",\"checked\":" + std::string(boolean(control.checked));
    if (change.tooltip) json += ",\"tooltip\":" + jsonString(control.tooltip);
    if (change.placeholder) json += ",\"placeholder\":" + jsonString(control.placeholder);
    // Only the rows named as replaced are sent; each index must lie inside control.rows, because
    // it is used unchecked.
    if (!change.replacedRows.empty()) {
        json += ",\"replaced\":[";
        for (std::size_t i = 0; i < change.replacedRows.size(); ++i) {
            const int row = change.replacedRows[i];
            if (i > 0) json += ',';
            json += "[" + std::to_string(row) + "," + jsonString(control.rows[row]) + "]";
        }
        json += "]";
    }
    if (change.rowsFrom != ControlChange::None) {
        // Clamped to the current row count: with rowsFrom 5 and a list that has shrunk to 3 rows,
        // this sends rowsFrom 3 and no rows, so the page cuts its list to 3.
        const int from = std::min(change.rowsFrom, static_cast<int>(control.rows.size()));
        json += ",\"rowsFrom\":" + std::to_string(from) + ",\"rows\":[";
        for (std::size_t row = static_cast<std::size_t>(from); row < control.rows.size(); ++row) {
            if (row > static_cast<std::size_t>(from)) json += ',';
            json += jsonString(control.rows[row]);
        }
        json += "]";
    }
    // The selection is also sent whenever the rows changed, so the page sets it again after its
    // rows were replaced.
    if (change.selection || change.rowsChanged())
        json += ",\"selected\":" + std::to_string(control.selectedRow);
    if (change.completions) {
        json += ",\"completions\":[";
        for (std::size_t i = 0; i < control.completions.size(); ++i) {
            const Completion& completion = control.completions[i];
            if (i > 0) json += ',';
            json += "{\"shown\":" + jsonString(completion.shown) +
                    ",\"inserted\":" + jsonString(completion.inserted) + "}";
        }
        json += "]";
    }
    if (change.bars) {
        // barsFrom is passed on as the change gives it, but every bar of the control is sent.
        json += ",\"barsFrom\":" + std::to_string(change.barsFrom) + ",\"bars\":[";
        for (std::size_t i = 0; i < control.rowBars.size(); ++i) {
            const RowBar& bar = control.rowBars[i];
            if (i > 0) json += ',';
            json += "[" + std::to_string(bar.firstRow) + "," + std::to_string(bar.lastRow) + "," +
                    std::to_string(bar.depth) + "," + boolean(bar.open) + "]";
        }
        json += "]";
    }
    return json + "}";
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

// The state reaches the dialogs and the shelf through these pointers; they stay valid because all
// three are members of this object, and copying is deleted so no copy's state can point into
// another window.
WebWindow::WebWindow() {
    state_.fileDialogs = &dialogs_;
    state_.sheetShelf = &shelf_;
}

std::string WebWindow::restore(std::string_view settings, std::string_view recovery) {
    std::error_code error;
    // restoreSettings reads from a path, so the page's text is first written to the file; failures
    // are only noted in error.
    std::filesystem::create_directories(SettingsFile.parent_path(), error);
    std::ofstream(SettingsFile, std::ios::binary | std::ios::trunc)
        .write(settings.data(), static_cast<std::streamsize>(settings.size()));
    restoreSettings(state_, SettingsFile);  // strict checking as it was, before the lines
    std::string keptAside;
    // An empty recovery is a first visit: nothing is restored and the answer stays empty.
    if (!recovery.empty()) {
        const Restoration restoration = restoreRecoveryText(state_, recovery);
        // Unreadable work and work read only in part are kept aside under different names, so the
        // page can tell which it holds.
        if (!restoration.read) {
            keptAside = UnreadableWork;
            state_.notices.push_back(
                command_texts::recoveryNotRestored(StoredWork, command_texts::RecoveryDamaged));
        } else if (const auto& refused = restoration.refused) {
            keptAside = WorkNotRestoredInFull;
            state_.notices.push_back(command_texts::recoveryRowRefused(
                WorkNotRestoredInFull, refused->row, refused->later));
        }
    }
    settle(state_);
    return keptAside;
}

void WebWindow::beginEvent(int focused) {
    // The page's focus is taken only when the window has such a control; for 0 or an unknown id
    // the model keeps its own. The focus is then recorded so that update can tell whether a
    // command moved it.
    state_.window.setFocus(state_.window.has(focused) ? focused : state_.window.focus(), false);
    focusBeforeEvent_ = state_.window.focus();
}

void WebWindow::typeText(int id, std::u16string_view text, int focused) {
    beginEvent(focused);
    state_.window.setText(id, text);
    settle(state_);  // the field's change notification
}

void WebWindow::forwardEvent(int id, Event event, int focused) {
    beginEvent(focused);
    // Remembered so that, if the command asks for a file to open, update names this control as
    // "pickFile" and the page can send the event again after the student picks a file.
    eventControl_ = id;
    dispatch(state_, id, event);
}

void WebWindow::selectRow(int id, int row, int focused) {
    beginEvent(focused);
    pickRow(state_, id, row);
}

void WebWindow::check(int id, bool checked, int focused) {
    beginEvent(focused);
    state_.window.setChecked(id, checked);
    // The box is set before the click is dispatched, so the command sees its new state.
    dispatch(state_, id, Event::Click);
}

bool WebWindow::finishSearch(int id, std::string_view answer) {
    return finishHintSearch(state_, id, answer);
}

bool WebWindow::searchFailed(int id) { return abandonHintSearch(state_, id); }

// Only a refused address touches the window, with a notice; an accepted one changes nothing until
// openFetchedSheet brings the result.
bool WebWindow::mayFetchSheet(std::u16string_view address, int focused) {
    const SheetAddress checked = checkSheetAddress(address);
    if (checked.fetched()) return true;
    beginEvent(focused);
    state_.notices.push_back(checked.notice);
    return false;
}

void WebWindow::openFetchedSheet(const FetchedSheet& fetched, int focused) {
    beginEvent(focused);
    // The refusal checks the address again as well as the answer.
    const std::u16string refusal = fetchedSheetRefusal(fetched);
    if (!refusal.empty()) {
        state_.notices.push_back(refusal);
        return;
    }
    // The sheet is opened by its own name, relative to a folder of its own: a notice about a
    // broken sheet names the file the teacher wrote.
    const std::filesystem::path name(utf16ToUtf8(checkSheetAddress(fetched.address).fileName));
    std::error_code error;
    std::filesystem::create_directories(AddressedSheets, error);
    // The working folder is switched so that the bare name resolves inside AddressedSheets and is
    // switched back afterwards; when the current folder could not be read, before is empty and the
    // folder is left as it is.
    const std::filesystem::path before = std::filesystem::current_path(error);
    std::filesystem::current_path(AddressedSheets, error);
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(fetched.bytes.data(), static_cast<std::streamsize>(fetched.bytes.size()));
    openExerciseSheetAt(state_, name);
    // The fetched bytes are removed once the sheet is open, so each fetch writes a fresh file.
    std::filesystem::remove(name, error);
    if (!before.empty()) std::filesystem::current_path(before, error);
}

std::string WebWindow::update() {
    ControlModel& window = state_.window;
    std::string json = "{\"changes\":[";
    // takeChanges empties the model's list, so each change is sent once.
    for (const ControlChange& change : window.takeChanges()) {
        if (json.back() != '[') json += ',';
        json += changeJson(window.control(change.id), change);
    }
    json += "]";

    // The focus moves only when a command moved it, or asked for its text selected.
    if (window.focus() != focusBeforeEvent_ || window.focusSelectsAll()) {
        json += ",\"focus\":{\"id\":" + std::to_string(window.focus()) +
                ",\"selectAll\":" + boolean(window.focusSelectsAll()) + "}";
        // Once reported, the focus counts as the new baseline and select-all is cleared, so the
        // next update does not send it again.
        focusBeforeEvent_ = window.focus();
        window.setFocus(window.focus(), false);
    }

    // Taken by exchange: each notice reaches the page once.
    json += ",\"notices\":" + jsonList(std::exchange(state_.notices, {}));

    FrontEndRequests& requests = state_.requests;
    if (requests.clipboardText) json += ",\"clipboard\":" + jsonString(*requests.clipboardText);
    if (requests.helpTopic) json += ",\"help\":" + jsonString(*requests.helpTopic);
    if (requests.print) {
        json += ",\"print\":" + jsonString(requests.print->html);
        // A PDF the page makes itself and downloads under the name the commands asked for.
        if (!requests.print->pdfPath.empty())
            json += ",\"pdfName\":" +
                    jsonString(std::string_view(requests.print->pdfPath.filename().string()));
    }
    if (requests.search)
        json += ",\"search\":{\"id\":" + std::to_string(requests.search->id) +
                ",\"job\":" + jsonString(hintJobText(requests.search->job)) + "}";
    json += ",\"cancelSearch\":" + std::string(boolean(requests.cancelSearch));
    // Nonzero only when an open question went unanswered since the last update; takeOpenAsked
    // clears the flag.
    json += ",\"pickFile\":" + std::to_string(dialogs_.takeOpenAsked() ? eventControl_ : 0);
    // Every request is cleared after it is sent, while cancelSearch is sent on each update as true
    // or false.
    requests = FrontEndRequests{};

    json += ",\"downloads\":[";
    // Only files the commands actually wrote are listed; every path asked for is dropped from the
    // queue either way.
    const std::vector<Download> downloads = dialogs_.takeDownloads();
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        if (i > 0) json += ',';
        json += "{\"path\":" + jsonString(std::string_view(downloads[i].path.string())) +
                ",\"name\":" + jsonString(downloads[i].name) + "}";
    }

    json += "],\"shelf\":[";
    for (const auto& [key, work] : shelf_.takeEntriesToStore()) {
        if (json.back() != '[') json += ',';
        json += "{\"key\":" + jsonString(std::string_view(key)) +
                ",\"text\":" + jsonString(utf8ToUtf16(work)) + "}";
    }
    return json + "]}";
}

// Each glyph key's caption is its letter shown as a one-letter formula in the window's current
// display set, keyed by the key's id as a string.
std::string WebWindow::glyphKeyCaptions() const {
    std::string json = "{";
    for (const GlyphKey& key : GlyphKeys) {
        if (json.size() > 1) json += ',';
        json += "\"" + std::to_string(key.id) +
                "\":" + jsonString(shownFormula(state_.window, FormulaText(1, key.letter)));
    }
    return json + "}";
}

std::string WebWindow::recoveryBytes() const { return recoveryText(state_); }

// The file's current text, or an empty string when it cannot be read.
std::string WebWindow::settingsText() const { return fileContents(SettingsFile); }

namespace {

// The name the page uses for each key action; a value matching no case becomes "nothing".
const char* actionName(KeyAction action) {
    switch (action) {
        case KeyAction::MoveOn: return "moveOn";
        case KeyAction::Click: return "click";
        case KeyAction::Copy: return "copy";
        case KeyAction::Nothing: return "nothing";
    }
    return "nothing";
}

}  // namespace

// Built only from fixed tables, so every call gives the same text. Each list puts a comma before
// an entry unless the text still ends in the list's opening bracket or brace.
std::string windowBehaviourJson() {
    std::string json = "{\"keys\":[";
    for (const ControlKey& entry : ControlKeys) {
        if (json.back() != '[') json += ',';
        json += "{\"id\":" + std::to_string(entry.id) + ",\"key\":" + jsonString(entry.key) + "}";
    }
    json += "],\"focusKeys\":[";
    for (const FocusKey& rule : FocusKeys) {
        if (json.back() != '[') json += ',';
        json += "{\"key\":" + jsonString(rule.key) + ",\"focus\":" + std::to_string(rule.focus) +
                ",\"action\":\"" + actionName(rule.action) +
                "\",\"target\":" + std::to_string(rule.target) + "}";
    }
    json += "],\"menu\":[";
    for (const MenuEntry& entry : MenuEntries) {
        if (json.back() != '[') json += ',';
        json += "{\"id\":" + std::to_string(entry.id) +
                ",\"caption\":" + jsonString(withoutAccessKey(entry.caption)) +
                ",\"submenu\":" + jsonString(entry.submenu) +
                ",\"repeatsControlInView\":" + boolean(entry.repeatsControlInView) + "}";
    }
    // The page applies the pattern and the length limit to every integer field.
    json += "],\"integerField\":{\"pattern\":" + jsonString(IntegerFieldPattern) +
            ",\"maxLength\":" + std::to_string(IntegerFieldMaxLength) + "}";
    json += ",\"captions\":{";
    for (const StaticCaption& caption : StaticCaptions) {
        if (json.back() != '{') json += ',';
        json += jsonString(caption.name) + ":" + jsonString(caption.text);
    }
    json += "},\"glyphKeys\":[";
    for (const GlyphKey& key : GlyphKeys) {
        if (json.back() != '[') json += ',';
        json += "{\"id\":" + std::to_string(key.id) + ",\"letter\":\"" + key.letter + "\"}";
    }
    json += "],\"glyphKeyFields\":[";
    for (const int id : GlyphKeyFields) {
        if (json.back() != '[') json += ',';
        json += std::to_string(id);
    }
    json += "],\"typingUndoneFirst\":[";
    for (const TypingFirst& rule : TypingFirstButtons) {
        if (json.back() != '[') json += ',';
        json += std::to_string(rule.button);
    }
    json += "],\"focusEvents\":[";
    for (const EventEntry& entry : eventTable()) {
        // Only the controls for which the event table lists a FocusReceived entry are named, so
        // the page reports focus only for them.
        if (entry.event != Event::FocusReceived) continue;
        if (json.back() != '[') json += ',';
        json += std::to_string(entry.controlId);
    }
    return json + "]}";
}

}  // namespace tessaro
