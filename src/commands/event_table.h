// The events of the main window and the commands that handle them: one table, used by the
// Qt dialog and by the tests alike.
#pragma once

#include <span>

namespace tessaro {

struct TessaroState;

enum class Event { Click, TextChanged, SelectionChanged, FocusReceived };

using Handler = void (*)(TessaroState&);

struct EventEntry {
    int controlId;
    Event event;
    Handler handler;
};

std::span<const EventEntry> eventTable();
bool dispatch(TessaroState& state, int controlId, Event event);  // false: the event is ignored

// Window initialisation: connects the change notifications of the fields to their handlers
// and fills the hidden level list. Run once by the state's constructor.
void initialiseWindow(TessaroState& state);

}  // namespace tessaro
