// What each field, button, list and check box of the window does, in a sentence a student reads
// when the mouse rests on it. The model gives every control its tooltip as it starts.
#pragma once

#include <string>

namespace tessaro {

// The control's German tooltip, with its first key in brackets when it has one
// ("Zeile prüfen und eintragen (Strg+Eingabe)"); empty for the captions and other statics.
std::u16string controlTooltip(int id);

}  // namespace tessaro
