// What a reader hands back: the content of a file read in full, or why it was not read.
#pragma once

#include <string>

namespace tessaro {

// A file is taken whole or not at all: on a problem the content stays empty, so nothing of a
// broken file can slip into the proof, the collections or the game.
template <typename Content>
struct FileReading {
    Content content{};    // what the file holds; empty unless ok()
    std::string problem;  // German, Windows-1252; empty when the file was read in full
    bool ok() const { return problem.empty(); }
};

}  // namespace tessaro
