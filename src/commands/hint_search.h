// The Tipp's search runs away from the window's thread, so that the window keeps answering:
// "Tipp" hands the front end a job, the front end runs runHintSearch on another thread (a Web
// Worker in the browser) and hands the answer to finishHintSearch on the window's thread.
// While it runs, "Tipp" says so, and a second press stops it.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "sheet/proof_sheet.h"

namespace tessaro {

struct TessaroState;

// The job for the sheet: its lines as the derivation file holds them.
std::string hintSearchJob(const ProofSheet& sheet);

// The search a front end runs: the sheet in the job, within the work bound and one second,
// ended early when `cancelled` becomes true. Needs no state, so it runs on any thread. The
// answer is printable ASCII, as is the job.
std::string runHintSearch(std::string_view job, const std::atomic<bool>* cancelled);

// A search for the sheet as it stands: the request to the front end, and the comment line says
// that the assistant is searching.
void startHintSearch(TessaroState& state);
// The running search ends unanswered: the front end is asked to stop it, and a comment line
// that still says the assistant is searching says that the search was stopped. Nothing
// without a running search.
void stopHintSearch(TessaroState& state);

// The answer to the search with this id: the first stage of the hint, as if the plan had been
// there at the press. An answer to a search that was stopped or overtaken is ignored. The front
// end settles afterwards, as after typing.
void finishHintSearch(TessaroState& state, int id, std::string_view answer);

}  // namespace tessaro
