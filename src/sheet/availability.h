// Which lines may still be cited, and the closing of assumption sections.
#pragma once

#include "sheet/proof_sheet.h"

namespace tessaro {

bool isAssumption(const ProofLine& line);                             // performator "Sei" or "Wäre"
int lastAvailableAssumption(const ProofSheet& sheet);                 // up to lineCount; 0 when none
void dischargeSection(ProofSheet& sheet, int first, int last);        // all but "Da" lines unavailable
bool hasContradictionPartner(const ProofSheet& sheet, int first, int last);

}  // namespace tessaro
