// What the page's script sees of the module: the window and the Tipp's search. Texts cross as
// JavaScript strings (UTF-8 here unless said), file bytes as Uint8Array: a Windows-1252 byte
// string read as UTF-8 would come out changed.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/hint_search.h"
#include "text/codepage.h"
#include "web/sheet_address.h"
#include "web/web_window.h"
#include "web/writing_tab.h"

namespace tessaro {
namespace {

using emscripten::val;

// Copies a JavaScript array of byte values into a string, one element per byte. Windows-1252 file
// bytes thus arrive unchanged and never pass through a UTF-8 decode.
std::string bytesOf(const val& array) {
    const std::vector<std::uint8_t> bytes =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
    return std::string(bytes.begin(), bytes.end());
}

// Returns the string's bytes as a Uint8Array, the form that bytesOf reads back.
val byteArray(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // A copy: the view into the module's memory is gone once the string is.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

// The settings arrive as UTF-8 text and the recovery data as raw bytes. The window's answer goes
// back as a string.
std::string restore(WebWindow& window, const std::string& settings, const val& recovery) {
    return window.restore(settings, bytesOf(recovery));
}

// Typed text crosses as UTF-16, the page's own strings, without a detour through UTF-8.
void typeText(WebWindow& window, int id, const std::u16string& text, int focused) {
    window.typeText(id, text, focused);
}

// Hands the saved work to the script as bytes, the counterpart of the recovery argument of
// restore.
val recoveryBytes(const WebWindow& window) { return byteArray(window.recoveryBytes()); }

// The address arrives from the script as UTF-8 and reaches the window as UTF-16.
bool mayFetchSheet(WebWindow& window, const std::string& address, int focused) {
    return window.mayFetchSheet(utf8ToUtf16(address), focused);
}

// status 0: no answer; bytes: the answer's body, cut after SheetSizeLimit + 1 bytes.
void openFetchedSheet(WebWindow& window, const std::string& address, int status,
                      const std::string& origin, const std::string& pageOrigin, const val& bytes,
                      int focused) {
    // Packs the fetch result into one aggregate for the window: the address converted to UTF-16,
    // the body kept as bytes.
    window.openFetchedSheet({utf8ToUtf16(address), status, origin, pageOrigin, bytesOf(bytes)},
                            focused);
}

// Runs the search on a text job and returns its text answer, with no WebWindow involved.
std::string hintSearch(const std::string& job) { return runHintSearchText(job); }

}  // namespace
}  // namespace tessaro

// Registers everything the script can name: the Event enum, the WebWindow and WritingTab classes
// with their methods, and free functions for constants and the search.
EMSCRIPTEN_BINDINGS(tessaro) {
    using namespace tessaro;
    // Each value is reachable in the script under the name given here, such as Event.Click.
    emscripten::enum_<Event>("Event")
        .value("Click", Event::Click)
        .value("TextChanged", Event::TextChanged)
        .value("SelectionChanged", Event::SelectionChanged)
        .value("FocusReceived", Event::FocusReceived)
        .value("Copy", Event::Copy);
    // Default constructible from the script. restore, typeText, recoveryBytes, mayFetchSheet and
    // openFetchedSheet go through the wrappers above; the other members are bound directly or
    // through small lambdas.
    emscripten::class_<WebWindow>("WebWindow")
        .constructor<>()
        .function("restore", &restore)
        .function("typeText", &typeText)
        .function("forwardEvent", &WebWindow::forwardEvent)
        .function("selectRow", &WebWindow::selectRow)
        .function("check", &WebWindow::check)
        .function("openNext", &WebWindow::openNext)
        .function("restoreShelfEntry",
                  emscripten::optional_override(
                      [](WebWindow& window, const std::string& key, const std::string& work) {
                          window.restoreShelfEntry(key, work);
                      }))
        .function("finishSearch", emscripten::optional_override(
                                      [](WebWindow& window, int id, const std::string& answer) {
                                          return window.finishSearch(id, answer);
                                      }))
        .function("searchFailed", &WebWindow::searchFailed)
        .function("mayFetchSheet", &mayFetchSheet)
        .function("openFetchedSheet", &openFetchedSheet)
        .function("update", &WebWindow::update)
        .function("recoveryBytes", &recoveryBytes)
        .function("settingsText", &WebWindow::settingsText)
        .function("glyphKeyCaptions", &WebWindow::glyphKeyCaptions);
    // Constructed from the script with one string argument.
    emscripten::class_<WritingTab>("WritingTab")
        .constructor<std::string>()
        .function("takeOver",
                  emscripten::optional_override([](WritingTab& tab, const std::string& stored) {
                      return tab.takeOver(stored);
                  }))
        .function("writes",
                  emscripten::optional_override([](WritingTab& tab, const std::string& stored) {
                      return tab.writes(stored);
                  }))
        .function("writer", &WritingTab::writer);
    // Each constant becomes a zero-argument function that returns it as a std::string or an int.
    emscripten::function("writerClaimKey",
                         emscripten::optional_override([] { return std::string(WriterClaimKey); }));
    emscripten::function("sheetShelfPrefix", emscripten::optional_override(
                                                 [] { return std::string(SheetShelfPrefix); }));
    emscripten::function("windowBehaviour", &windowBehaviourJson);
    emscripten::function("sheetSizeLimit", emscripten::optional_override(
                                               [] { return static_cast<int>(SheetSizeLimit); }));
    // Named runHintSearch in the script and bound to hintSearch above.
    emscripten::function("runHintSearch", &hintSearch);
}
