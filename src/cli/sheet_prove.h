// tessaro-prove --blatt: every task of an exercise sheet proven before the sheet is handed out.
#pragma once

#include <string>
#include <vector>

namespace tessaro::cli {

// True when the arguments ask for a sheet (--blatt), so that tessaro-prove hands them here.
bool asksForSheet(const std::vector<std::string>& arguments);

// --blatt BLATT [--latex]: per task whether it is proven (a derivation task from its premises)
// or why not; with --latex the model solution, every task's proof, as one LaTeX document on
// the standard output and the tasks without a proof on the standard error output. The exit
// status: 0 every task proven, 1 a task not, 2 the sheet cannot be read or a wrong call.
int runSheetProof(const std::vector<std::string>& arguments);

}  // namespace tessaro::cli
