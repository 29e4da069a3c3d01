// The proof under construction: a fixed table of numbered lines and how many are entered.
#pragma once

#include <array>
#include <string>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MaxLines = 99;
inline constexpr int NoLine = 100;  // an unused application-line slot

struct ProofLine {
    std::string performator;  // "Es-gilt", "Sei", "Also", "Da", "Wäre" (Windows-1252)
    FormulaText formula;
    std::string rule;  // "SE", "KB", ..., "AR", "Anz", "Beh"
    std::array<int, 3> applicationLines{NoLine, NoLine, NoLine};
    bool available = false;  // running verdict while checked, then: may be cited
    std::string message;     // feedback text of the line
    bool operator==(const ProofLine&) const = default;
};

// A check reports on the line it checks: the line becomes unavailable, and the fault's text
// either replaces the message or is appended to it (an appended text begins with a blank).
void refuseLine(ProofLine& line, const std::string& message);
void addFault(ProofLine& line, const std::string& message);

struct ProofSheet {
    int lineCount = 0;  // lines entered; also the index of the line under entry
    std::array<ProofLine, MaxLines> lines{};

    void clearLine(int i);  // texts empty, available true, slots kept
    void clearSheet();      // no lines; every row empty, slots NoLine, available true
};

// The texts of the three proof columns for row i.
std::string numberColumnText(const ProofSheet& sheet, int i);  // "3. |  Also"
std::string ruleColumnText(const ProofSheet& sheet, int i);    // "| SB 1 2 "

}  // namespace tessaro
