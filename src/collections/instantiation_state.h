// Where a running schema instantiation stands: the letters to ask for and the one asked now.
#pragma once

#include <string>

namespace tessaro {

struct InstantiationState {
    std::string pendingLetters;  // sentence letters of the schema, each once, in order
    int letterIndex = 0;         // the letter asked for now
};

}  // namespace tessaro
