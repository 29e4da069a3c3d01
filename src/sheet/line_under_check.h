// One line checked against the lines above it. The sheet is only read: the check writes the
// candidate and its own copy of the availability flags, in which the sections the line closes
// end, so that a refused line leaves the sheet exactly as it was.
#pragma once

#include <bitset>

#include "sheet/proof_sheet.h"

namespace tessaro {

class LineUnderCheck {
  public:
    // The candidate as row `row` (0 to MaxLines - 1) of the sheet, starting available and
    // without message; rows before it as the sheet has them.
    LineUnderCheck(const ProofSheet& sheet, const ProofLine& candidate, int row);

    int row() const { return row_; }
    ProofLine& line() { return line_; }
    const ProofLine& line() const { return line_; }

    // Rows before `row` as on the sheet, `row` the candidate; no row behind it holds anything.
    const ProofLine& lineAt(int i) const;
    bool isAvailable(int i) const;  // the working flag; false outside the sheet
    void markUnavailable(int i);    // a row of a closed section
    const std::bitset<MaxLines>& availability() const { return available_; }  // rows before `row`

  private:
    const ProofSheet& sheet_;
    int row_;
    ProofLine line_;
    std::bitset<MaxLines> available_;
};

}  // namespace tessaro
