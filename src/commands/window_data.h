// The exchange between the window's controls and its data record, one step each way: handlers
// read all of the fields at once, work on the data, and write all of it back.
#pragma once

#include <string>

#include "window/control_model.h"

namespace tessaro {

// Controls -> window.data. False when an enabled application-line field holds no integer (an
// optional minus and decimal digits, within int); that slot keeps its old value and the problem,
// the first such field's, is the German text for the message line. A disabled field's text is
// never a problem.
bool readWindowData(ControlModel& window, std::u16string* problem = nullptr);

// window.data -> controls; a field whose text changes waits for its change notification.
void writeWindowData(ControlModel& window);

}  // namespace tessaro
