// The keys of the window's buttons, one table for every front end. A key works anywhere in the
// window, inside the entry fields too, and clicks its button as the mouse does: a button that
// is disabled takes no key either.
//
// Keys are written in the portable form Qt's QKeySequence reads and a browser page can match
// against its key events: modifiers "Ctrl", "Shift", "Alt" joined by "+" before one key name,
// "Return" for the main Enter key and "Enter" for the one on the number pad.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/control_ids.h"

namespace tessaro {

struct ControlKey {
    int id;
    std::string_view key;
};

// A control's first key is the one its tooltip names.
inline constexpr ControlKey ControlKeys[] = {
    {ids::EnterButton, "Ctrl+Return"},
    {ids::EnterButton, "Ctrl+Enter"},
    {ids::SaveDerivationButton, "Ctrl+S"},
    {ids::LoadDerivationButton, "Ctrl+O"},
    {ids::HelpButton, "F1"},
    {ids::UndoButton, "Ctrl+Z"},
    {ids::RedoButton, "Ctrl+Shift+Z"},
    {ids::RedoButton, "Ctrl+Y"},
    {ids::PrintButton, "Ctrl+P"},
    {ids::CopyProofButton, "Ctrl+Shift+C"},
    {ids::LatexExportButton, "Ctrl+E"},
};

// The keys of a control, in table order; none for most.
inline std::vector<std::string_view> keysOf(int id) {
    std::vector<std::string_view> keys;
    for (const ControlKey& entry : ControlKeys)
        if (entry.id == id) keys.push_back(entry.key);
    return keys;
}

// A key as a German keyboard labels it: "Ctrl+Return" reads "Strg+Eingabe".
inline std::u16string keyCaption(std::string_view key) {
    static constexpr std::pair<std::string_view, std::u16string_view> GermanNames[] = {
        {"Ctrl", u"Strg"}, {"Shift", u"Umschalt"}, {"Return", u"Eingabe"}};
    std::u16string caption;
    while (!key.empty()) {
        const std::size_t end = std::min(key.find('+'), key.size());
        const std::string_view part = key.substr(0, end);
        std::u16string name(part.begin(), part.end());  // key names are ASCII
        for (const auto& [portable, german] : GermanNames)
            if (part == portable) name = german;
        caption += name;
        if (end < key.size()) caption += u'+';
        key.remove_prefix(std::min(end + 1, key.size()));
    }
    return caption;
}

}  // namespace tessaro
