/*
 * Copies the window's controls into window.data and back, one pass each way. readWindowData takes
 * the texts of the fields, the application-line numbers parsed from their Windows-1252 text and
 * the game-mode check box, and reports whether every enabled number field held an integer.
 * writeWindowData sets the same controls from the record. Only the application-line fields can
 * make a reading fail; every other value is copied as it stands.
 */
#include "commands/window_data.h"

#include "commands/command_texts.h"
#include "formula/codepage.h"
#include "formula/notation.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The slot counts from 0 and the message counts fields from 1, so slot 0 is reported as the first
// field.
std::u16string notAnInteger(std::size_t slot) {
    return windows1252ToUtf16(command_texts::noIntegerInField(static_cast<int>(slot) + 1));
}

}  // namespace

bool readWindowData(ControlModel& window, std::u16string* problem) {
    WindowData& data = window.data;
    data.performator = window.text(ids::Performator);
    data.formula = window.text(ids::Formula);
    data.rule = window.text(ids::Rule);
    bool complete = true;
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot) {
        const int id = ids::ApplicationLines[slot];
        // A digit of another script becomes a byte that is no ASCII digit, or "?": refused.
        int value = 0;
        // A field that parses overwrites its slot. A failed parse leaves the slot's old value in
        // data.
        if (parseNumberText(utf16ToWindows1252(window.text(id)), value)) {
            data.applicationLines[slot] = value;
        } else if (window.isEnabled(id)) {
            // Only the first failing field writes the problem, because complete is already false
            // for any later one. The loop still runs on, so every parsable field after it is read.
            if (complete && problem) *problem = notAnInteger(slot);
            complete = false;
        }
    }
    data.preview = window.text(ids::Preview);
    data.comment = window.text(ids::Comment);
    // Stored as 1 or 0, not as a bool.
    data.gameMode = window.isChecked(ids::GameMode) ? 1 : 0;
    data.heading = window.text(ids::Heading);
    data.formulaLabel = window.text(ids::FormulaLabel);
    data.concreteFormula = window.text(ids::ConcreteFormula);
    return complete;
}

void writeWindowData(ControlModel& window) {
    const WindowData& data = window.data;
    window.setText(ids::Performator, data.performator);
    window.setText(ids::Formula, data.formula);
    window.setText(ids::Rule, data.rule);
    // Numbers are written as Windows-1252 text converted to UTF-16, the reverse of the parse in
    // readWindowData.
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot)
        window.setText(ids::ApplicationLines[slot],
                       windows1252ToUtf16(numberText(data.applicationLines[slot])));
    window.setText(ids::Preview, data.preview);
    window.setText(ids::Comment, data.comment);
    window.setChecked(ids::GameMode, data.gameMode != 0);
    window.setText(ids::Heading, data.heading);
    window.setText(ids::FormulaLabel, data.formulaLabel);
    window.setText(ids::ConcreteFormula, data.concreteFormula);
}

}  // namespace tessaro
