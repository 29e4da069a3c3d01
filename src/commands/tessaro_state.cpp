#include "commands/tessaro_state.h"

#include "commands/event_table.h"
#include "commands/window_data.h"

namespace tessaro {

TessaroState::TessaroState() {
    for (ProofLine& line : sheet.lines) line.applicationLines = {NoLine, NoLine, NoLine};
    writeWindowData(window);  // all texts empty, integers 0: what the window shows once initialised
    initialiseWindow(*this);
    history.restart(*this);
}

}  // namespace tessaro
