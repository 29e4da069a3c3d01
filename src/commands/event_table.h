// The events of the main window and the commands that handle them: one table, used by the
// Qt dialog and by the tests alike.
#pragma once

#include <span>

namespace tessaro {

struct TessaroState;

// Copy: the keys that copy (Ctrl+C) on a control whose text is not the window's own to copy.
enum class Event { Click, TextChanged, SelectionChanged, FocusReceived, Copy };

using Handler = void (*)(TessaroState&);

struct EventEntry {
    int controlId;
    Event event;
    Handler handler;
};

std::span<const EventEntry> eventTable();

// Runs the event's handler, then settles; a change of the work becomes an undo step and goes
// into the recovery file. A Tipp answer that came while the handler ran is delivered after it.
// False: the table lists no handler, the event is ignored and nothing runs.
bool dispatch(TessaroState& state, int controlId, Event event);

// The user picked a row of a list (-1: none). A line of the proof is one row in each of the
// three proof columns, so a row picked in one is picked in all three. Then the list's
// selection handler runs, as dispatch() runs it.
bool pickRow(TessaroState& state, int listId, int row);

// What follows every handler: the change notification (TextChanged) of each edit field whose
// text changed, oldest first, until no field waits, also for fields a notification changes;
// then the "Tipp" button and the scope bars follow the sheet. dispatch() settles by itself;
// whoever changes a field or runs a command without dispatch() settles afterwards, as the
// window does after typing.
void settle(TessaroState& state);

// Window initialisation: fills the hidden level list, offers the rules in the rule field and
// settles what the state's constructor wrote into the fields. Run once by the state's
// constructor.
void initialiseWindow(TessaroState& state);

}  // namespace tessaro
