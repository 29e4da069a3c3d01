// The commands of the window fuzz target, one input byte each (modulo CommandCount), and
// what follows the byte in the input.
#pragma once

#include <cstdint>

namespace tessaro::fuzz {

enum Command : std::uint8_t {
    TypeAndEnter,         // a row (row_decoder.h), then "Enter"
    Enter,                // "Enter" on the fields as they are
    DeleteLine,           // a byte choosing the proof line, then "Zeile löschen"
    Reset,                // "Reset"
    CollectSchema,        // button 1028, if shown
    CollectTheorem,       // button 1029, if shown
    TakeSchema,           // a byte choosing the schema
    TakeTheorem,          // a byte choosing the theorem
    AcceptConcrete,       // a formula for the letter asked, then "Eingabe"
    ToggleGameMode,       // check box "Spielmodus"
    ChooseLevelFormula,   // a byte choosing the level formula
    NextLevel,            // ">>"
    PreviousLevel,        // "<<"
    TypeFormula,          // a formula into the formula field
    ChooseProofLine,      // a byte choosing a line of the formula column
    DerivationRoundTrip,  // save the proof, reset, load it again
    ListRoundTrip,        // save the collections and game, load them again
    AnyEvent,             // a byte choosing an entry of the event table (and a row byte)
    CommandCount
};

}  // namespace tessaro::fuzz
