// The German texts the commands themselves write into the window, as Windows-1252 bytes; the
// checks' messages, the files' notices and the collections' captions have tables of their own.
//
// The texts are kept verbatim on purpose: students know them as they stand, and the tests
// compare them byte for byte. Do not "correct" them; a changed byte is a changed message.
#pragma once

#include <string>

#include "formula/windows1252_literal.h"

namespace tessaro::command_texts {

// ---- The "Enter" button, refused before the sheet is touched ----

inline const std::string& SheetFull =
    "Das Beweisblatt ist voll: Ein Beweis hat höchstens 99 Zeilen."_w1252;

// slot: 1 to 3
inline std::string noIntegerInField(int slot) {
    return "Keine gültige Anwendungszeile: Im Feld der "_w1252 + std::to_string(slot) +
           ". Anwendungszeile steht keine ganze Zahl.";
}

// ---- "Tipp" ----

inline const std::string& NoHintFound = "Kein Tipp gefunden."_w1252;
inline const std::string& ProofAlreadyComplete = "Der Beweis ist schon vollständig."_w1252;

}  // namespace tessaro::command_texts
