// Which lines may still be cited, and the closing of assumption sections.
#pragma once

#include "sheet/line_under_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

bool isAssumption(const ProofLine& line);  // performator "Sei" or "Wäre"

// The latest available assumption, or 0 when none is open: among the entered lines of the
// sheet, or among the rows above a line under check and the line itself.
int lastAvailableAssumption(const ProofSheet& sheet);
int lastAvailableAssumption(const LineUnderCheck& check);

// Every row from first to last but the "Da" lines becomes unavailable; nothing outside the sheet.
void dischargeSection(LineUnderCheck& check, int first, int last);

// The first available row from first to last - 1 whose formula contradicts that of row last
// (one is the other with "n" in front), or NoLine. Row last itself never qualifies: no formula
// is its own negation.
int contradictionPartner(const LineUnderCheck& check, int first, int last);

}  // namespace tessaro
