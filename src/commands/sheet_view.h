// The three proof columns of the window as a view of the proof sheet.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "sheet/proof_sheet.h"
#include "window/control_model.h"

namespace tessaro {

// Which of the sheet's lines close a section, as the rule table said when the line was last
// seen: each line's rule is looked up once, not once per command.
struct SectionCloserCache {
    std::array<std::string, MaxLines> rules;
    std::bitset<MaxLines> closes;
    std::bitset<MaxLines> known;
    // The sheet and the formula column as the bars were last worked out for: a command that
    // changed neither (typing, most of all) leaves them as they are.
    std::uint64_t barsRevision = 0;
    int barsLineCount = -1;
    int barsRows = -1;
};

// The sheet's availability marks, row by row, as the number column shows them.
std::bitset<MaxLines> availabilityOf(const ProofSheet& sheet);

// The three columns show rows 0 to count - 1 as rebuilding them from the sheet shows them, and
// number list 1010 and formula list 1000 lose their selection. Only the rows from `from` on
// are written anew, and the number rows before it whose mark differs from `marksBefore`; a
// column that does not show the sheet's rows before `from` (a loaded derivation's number
// column, or rows missing) is written anew in full. `keepRuleSelection`: rule list 1011 keeps
// its chosen row, as after an Enter.
void showSheetColumnsFrom(ControlModel& window, const ProofSheet& sheet, int count, int from,
                          const std::bitset<MaxLines>& marksBefore, bool keepRuleSelection);
// All three columns rebuilt with rows 0 to count - 1.
void showSheetColumns(ControlModel& window, const ProofSheet& sheet, int count);
// All three columns rebuilt with the sheet's lines as a loaded derivation shows them: two
// blanks after the number's full stop, until the next command rebuilds the number column.
void showLoadedSheetColumns(ControlModel& window, const ProofSheet& sheet);
// The bars of the assumption sections beside the rows the formula column 1000 shows. Settling
// runs it after every command, so that the bars follow the sheet whoever changed it (an entry,
// a deletion, "Reset", a load, an undo).
// `revision`: the sheet's revision, which every change of its entered lines renews.
void showScopeBars(ControlModel& window, const ProofSheet& sheet, std::uint64_t revision,
                   SectionCloserCache& closers);

}  // namespace tessaro
