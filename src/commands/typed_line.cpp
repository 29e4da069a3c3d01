/*
 * Reads the entry fields into a ProofLine of Windows-1252 texts and writes application-line
 * numbers back in their shortest form. readTypedLine and tidyApplicationLines both parse through
 * fieldNumber, so reading and tidying agree on what counts as an integer.
 */
#include "commands/typed_line.h"

#include "commands/command_texts.h"
#include "formula/notation.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// A digit of another script becomes a byte that is no ASCII digit, or "?": no integer.
bool fieldNumber(const ControlModel& window, int field, int& number) {
    return parseNumberText(utf16ToWindows1252(window.text(field)), number);
}

}  // namespace

TypedLine readTypedLine(const ControlModel& window) {
    TypedLine typed;
    typed.line.performator = utf16ToWindows1252(window.text(ids::Performator));
    typed.line.formula = utf16ToWindows1252(window.text(ids::Formula));
    typed.line.rule = utf16ToWindows1252(window.text(ids::Rule));
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot) {
        const int field = ids::ApplicationLines[slot];
        // A closed field is skipped, and its slot keeps the value a fresh ProofLine holds.
        if (!window.isEnabled(field)) continue;
        // Stops at the first field that fails, naming it from 1, so fields after it are not read.
        if (!fieldNumber(window, field, typed.line.applicationLines[slot])) {
            typed.refusal =
                windows1252ToUtf16(command_texts::noIntegerInField(static_cast<int>(slot) + 1));
            return typed;
        }
    }
    return typed;
}

void tidyApplicationLines(ControlModel& window) {
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot) {
        int number = 0;
        // Closed fields are tidied too; a field that fails to parse keeps its text.
        if (fieldNumber(window, ids::ApplicationLines[slot], number))
            showApplicationLine(window, slot, number);
    }
}

void showApplicationLine(ControlModel& window, std::size_t slot, int number) {
    window.setText(ids::ApplicationLines[slot], windows1252ToUtf16(numberText(number)));
}

}  // namespace tessaro
