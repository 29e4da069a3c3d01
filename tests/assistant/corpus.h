// The corpus the assistant is checked and measured on: tests/fixtures/assistant_corpus.txt,
// written by scripts/assistant_corpus.py (random statements with a seed, by kind).
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro::fixtures {

struct CorpusStatement {
    std::string kind;  // propositional, tautology, monadic, relation, identity, function, ...
    std::string statement;
};

inline bool isPropositionalKind(const std::string& kind) {
    return kind == "propositional" || kind == "tautology";
}

inline std::vector<CorpusStatement> assistantCorpus() {
    std::ifstream in(TESSARO_TEST_DATA_DIR "/assistant_corpus.txt");
    if (!in) throw std::runtime_error("assistant_corpus.txt not found");
    std::vector<CorpusStatement> corpus;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) continue;
        corpus.push_back({line.substr(0, blank), line.substr(blank + 1)});
    }
    return corpus;
}

}  // namespace tessaro::fixtures
