// How the window behaves beyond the states of its controls, one table for every front end: the
// keys that act on the control with the focus, the menu, the integer fields and the captions
// that belong to no control. The Qt window reads it directly, the browser page receives it as
// data; neither has a rule of its own. (The keys of the buttons are in control_keys.h.)
#pragma once

#include <string>
#include <string_view>

#include "window/control_ids.h"

namespace tessaro {

// ---- Keys on the control with the focus ----------------------------------------------------

enum class KeyAction {
    MoveOn,   // the focus moves on as with Tab: Return never presses a button
    Click,    // the target button is clicked, as with the mouse
    Copy,     // the control's Copy event goes to the commands (its rows show display glyphs,
              // which may not read back as the formula)
    Nothing,  // the key does nothing: Escape does not close the window
};

// Keys are written as in control_keys.h, in Qt's portable form ("Esc", "Ins").
struct FocusKey {
    std::string_view key;
    int focus;  // the control that has the focus; 0: any
    KeyAction action;
    int target = 0;  // Click: the button
};

// An entry for a control comes before the entries for any control.
inline constexpr FocusKey FocusKeys[] = {
    {"Esc", ids::ConcreteFormula, KeyAction::Click, ids::CancelInstantiationButton},
    {"Ctrl+C", ids::FormulaList, KeyAction::Copy},
    {"Ctrl+Ins", ids::FormulaList, KeyAction::Copy},
    {"Return", 0, KeyAction::MoveOn},
    {"Enter", 0, KeyAction::MoveOn},
    {"Esc", 0, KeyAction::Nothing},
};

// What the key does on the focused control; nullptr: the control's own business.
inline const FocusKey* focusKeyRule(std::string_view key, int focus) {
    for (const FocusKey& rule : FocusKeys)
        if (rule.key == key && (rule.focus == focus || rule.focus == 0)) return &rule;
    return nullptr;
}

// ---- Typing before steps --------------------------------------------------------------------

// What an entry field does itself before a button's click reaches the commands.
enum class FieldEdit {
    Undo,  // the field's own undo: its typing since it last took a text from the window
};

// A button that yields to typing not yet a step: while the focused entry field (an edit or
// integer field) holds such typing, the button's keys and its menu entry carry out the field's
// edit instead; only a field with nothing left to take back passes them on to the button.
// Ctrl+Z after typing into the formula field takes back the typing, the next one the last step.
struct TypingFirst {
    int button;
    FieldEdit edit;
};

inline constexpr TypingFirst TypingFirstButtons[] = {
    {ids::UndoButton, FieldEdit::Undo},
};

// The field's edit that comes before the button; nullptr: the button acts at once.
inline const TypingFirst* typingFirstRule(int button) {
    for (const TypingFirst& rule : TypingFirstButtons)
        if (rule.button == button) return &rule;
    return nullptr;
}

// ---- The menu --------------------------------------------------------------------------------

inline constexpr int MenuSeparator = -1;
inline constexpr int AboutBox = 0;  // the about box, which no control stands for

// The window's menu (the desktop's context menu), top to bottom. An entry for a control shows
// its caption and enabled state and clicks it; its button is never shown in the window, unless
// the entry only repeats a control that is in view (a setting), which the page, with no
// context menu, leaves out.
struct MenuEntry {
    int id;                             // a control, MenuSeparator or AboutBox
    std::u16string_view caption = u"";  // for the about box; "&" marks the access key
    std::u16string_view submenu = u"";  // empty: the menu itself
    bool repeatsControlInView = false;
};

inline constexpr MenuEntry MenuEntries[] = {
    {ids::UndoButton},
    {ids::RedoButton},
    {MenuSeparator},
    {ids::HelpButton},
    {AboutBox, u"&Info über Tessaro..."},
    {ids::StrictCheck, u"", u"Einstellungen", true},
};

// A control whose button the window never shows: the menu stands for it.
inline bool isMenuOnly(int id) {
    for (const MenuEntry& entry : MenuEntries)
        if (entry.id == id && id > 0 && !entry.repeatsControlInView) return true;
    return false;
}

// A menu caption without its access-key mark: "&Info" reads "Info".
inline std::u16string withoutAccessKey(std::u16string_view caption) {
    std::u16string plain;
    for (const char16_t c : caption)
        if (c != u'&') plain += c;
    return plain;
}

// ---- Integer fields --------------------------------------------------------------------------

// What may be typed into an integer field (ControlKind::IntegerEdit): a sign and digits, no
// more than this many characters. Anything else typed is refused; the field keeps its text.
inline constexpr std::string_view IntegerFieldPattern = "-?[0-9]*";
inline constexpr int IntegerFieldMaxLength = 6;

// ---- Captions that belong to no control ------------------------------------------------------

struct StaticCaption {
    std::string_view name;  // where it stands
    std::u16string_view text;
};

inline constexpr StaticCaption StaticCaptions[] = {
    {"window", u"Tessaro"},             // the title
    {"sentence", u"Satz:"},             // the frame of performator and formula
    {"performator", u"Performator:"},   // above 1001
    {"comment", u"Kommentar:"},         // the frame of rule and application lines
    {"rule", u"Regel:"},                // above 1003
    {"lines", u"Anwzeilen:"},           // above 1004, 1008, 1009
    {"theorems", u"Theoremsammlung:"},  // above 1024
    {"options", u"Optionen:"},          // the frame of the file and export buttons
    {"settings", u"Einstellungen:"},    // the frame of the check boxes
};

// The caption of that name; empty for a name the table lacks.
inline std::u16string_view staticCaption(std::string_view name) {
    for (const StaticCaption& caption : StaticCaptions)
        if (caption.name == name) return caption.text;
    return {};
}

}  // namespace tessaro
