// The line the entry fields hold, as "Enter" takes it: the one way the commands read the
// window's values. They write them back through the model's setters.
#pragma once

#include <string>

#include "sheet/proof_sheet.h"
#include "window/control_model.h"

namespace tessaro {

struct TypedLine {
    ProofLine line;          // Windows-1252 texts; a closed application-line field cites nothing
    std::u16string refusal;  // empty: the fields hold a line; otherwise why they do not (German)

    bool ok() const { return refusal.empty(); }
};

// The fields' line. An open application-line field must hold an integer (an optional minus and
// decimal digits, within int); the first that does not names the refusal. A closed field's
// text is never a problem.
TypedLine readTypedLine(const ControlModel& window);

// Every application-line field that holds an integer shows it in its shortest decimal form
// ("007" becomes "7"), as it does after every command that reads the fields; a field that
// holds none keeps its text.
void tidyApplicationLines(ControlModel& window);

// The application-line field of the slot shows this number.
void showApplicationLine(ControlModel& window, std::size_t slot, int number);

}  // namespace tessaro
