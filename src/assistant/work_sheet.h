// The sheet the search writes on: every line goes through the real admission checks, and
// any number of lines can be taken back to an earlier mark.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "assistant/search_stop.h"
#include "assistant/step_ideas.h"
#include "sheet/line_under_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro::assistant {

struct LineNote {
    Idea idea = Idea::SE;
    int partner = NoLine;  // NE: the line that contradicts the last one of the section
};

class WorkSheet {
  public:
    struct Mark {
        int lineCount;
        std::bitset<MaxLines> available;
    };

    WorkSheet(const ProofSheet& sheet, long stepBudget, const SearchStop& stop = {});

    Mark mark() const;
    void undo(const Mark& mark);  // lines from the mark on are gone, availability as it was

    // Enters a line through the line check; its index, or -1 when the checker refuses it,
    // rewrites it as another rule, the sheet is full or the step budget is spent.
    int enter(std::string_view performator, const FormulaText& formula, std::string_view rule,
              int a, int b, int c, Idea idea, int partner = NoLine);

    int findAvailable(const FormulaText& f) const;  // the latest available line holding f, or -1
    bool isAvailable(int i) const { return sheet_.lines[i].available; }
    const FormulaText& formula(int i) const { return sheet_.lines[i].formula; }
    int lineCount() const { return sheet_.lineCount; }
    int firstNewLine() const { return firstNewLine_; }
    const ProofSheet& sheet() const { return sheet_; }
    const LineNote& note(int i) const { return notes_[i]; }
    void setIdea(int i, Idea idea) { notes_[i].idea = idea; }  // the plan is known only later

    // The work bound is reached, or the search was stopped from outside.
    bool spent() const { return stopped_ || steps() >= budget_; }
    long steps() const { return steps_ + visits_ / VisitsPerStep; }
    void addStep() {
        ++steps_;
        pollStop();
    }
    void chargeVisits(long parts) {  // parts of formulas looked at
        visits_ += parts;
        pollStop();
    }
    std::size_t contextHash() const;  // of the set of available formulas
    // A fresh work bound of so many steps from here on, for one attempt inside a longer search.
    void allowSteps(long more) { budget_ = steps() + more; }

  private:
    static constexpr std::size_t CharactersPerStep = 128;
    static constexpr long VisitsPerStep = 64;
    long checkingCost(const FormulaText& formula, std::array<int, 3> cited) const;
    void pollStop();

    ProofSheet sheet_;
    std::array<LineNote, MaxLines> notes_{};
    int firstNewLine_;
    long steps_ = 0;
    long visits_ = 0;
    long budget_;
    SearchStop stop_;
    bool stopped_ = false;
};

}  // namespace tessaro::assistant
