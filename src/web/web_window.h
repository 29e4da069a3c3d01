// The window of the browser page: one TessaroState and what the page needs to show it. The
// page forwards every user event here and applies the model's changes it gets back; like the
// Qt dialog, it decides nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "web/sheet_address.h"
#include "web/web_file_dialogs.h"
#include "web/web_sheet_shelf.h"

namespace tessaro {

class WebWindow {
  public:
    WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    TessaroState& state() { return state_; }

    // What the last visit left: the settings file's text, then the recovery file's bytes
    // (none: a first visit). When there was work and it did not come back in full, a notice
    // says so, and the answer is the storage name under which the page is to keep the stored
    // bytes aside before the next change overwrites them; otherwise it is empty.
    std::string restore(std::string_view settings, std::string_view recovery);

    // User events. `focused` is the control that had the focus when the event came (0: none
    // of them).
    void typeText(int id, std::u16string_view text, int focused);
    void forwardEvent(int id, Event event, int focused);
    void selectRow(int id, int row, int focused);
    void check(int id, bool checked, int focused);
    void openNext(std::string path) { dialogs_.openNext(std::move(path)); }
    // A sheet shelf's entry from the browser's storage, before `restore`.
    void restoreShelfEntry(std::string_view key, std::string work) {
        shelf_.restoreEntry(key, std::move(work));
    }
    // The answer of the search with this id, in its text form; a search whose worker broke
    // down gives up. True: the window changed, the page takes the update.
    bool finishSearch(int id, std::string_view answer);
    bool searchFailed(int id);

    // The exercise sheet the page's address names ("?blatt=..."): whether the page fetches
    // it; if not, a notice says why. Then what came of the fetch: the sheet opens as with
    // "Übungsblatt öffnen", or a notice says what went wrong.
    bool mayFetchSheet(std::u16string_view address, int focused);
    void openFetchedSheet(const FetchedSheet& fetched, int focused);

    // What changed in the window since the last call as JSON (the first call: all of it), and
    // what the commands asked of the page since the last call,
    // which it takes: the focus to move, notices, requests, files to download, and the control
    // whose click is to come again once the student has picked a file to open ("pickFile").
    // A document to print comes as "print"; with "pdfName" it is to be saved as that PDF.
    // "shelf" lists the sheet shelf's entries to store, as {"key", "text"}.
    std::string update();

    // What each glyph key shows, in the display set in use: {"1057": "¬", ...}.
    std::string glyphKeyCaptions() const;

    std::string recoveryBytes() const;  // Windows-1252, for the browser's storage
    std::string settingsText() const;   // ASCII

  private:
    void beginEvent(int focused);

    TessaroState state_;
    WebFileDialogs dialogs_;
    WebSheetShelf shelf_;
    int focusBeforeEvent_ = 0;
    int eventControl_ = 0;  // the control of the last event, which a picked file repeats
};

// How the window behaves beyond its controls' states, as JSON, for the page: the keys of the
// buttons and of the focused control, the menu, the integer fields, the captions that belong to
// no control, and the controls whose focus is an event:
//   {"keys": [{"id": 1005, "key": "Ctrl+Return"}, ...],
//    "focusKeys": [{"key": "Esc", "focus": 1039, "action": "click", "target": 1049}, ...],
//    "menu": [{"id": 1047, "caption": "", "submenu": "", "repeatsControlInView": false}, ...],
//    "integerField": {"pattern": "-?[0-9]*", "maxLength": 6},
//    "captions": {"sentence": "Satz:", ...},
//    "glyphKeys": [{"id": 1057, "letter": "n"}, ...], "glyphKeyFields": [1002, 1039],
//    "typingUndoneFirst": [1047], "focusEvents": [1010]}
std::string windowBehaviourJson();

}  // namespace tessaro
