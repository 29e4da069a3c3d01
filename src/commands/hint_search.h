// The Tipp's search runs away from the window's thread, so that the window keeps answering:
// "Tipp" hands the front end a job, the front end runs runHintSearch on another thread (a Web
// Worker in the browser) and hands the answer to finishHintSearch on the window's thread.
// While it runs, "Tipp" says so, and a second press stops it.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "assistant/hint_job.h"

namespace tessaro {

struct TessaroState;

// The search a front end runs: the job's sheet continued within the work bound and one
// second, ended early once `stopped` becomes true (the Qt window's threads set it from their
// stop tokens). Needs no state, so it runs on any thread.
HintAnswer runHintSearch(const HintJob& job, const std::atomic<bool>* stopped = nullptr);
// The same between the text forms, for a search in another module (the page's Web Worker).
// A text that is no job gets the answer of a search that gave up.
std::string runHintSearchText(std::string_view job);

// A search for the sheet as it stands: the request to the front end, and the comment line says
// that the assistant is searching.
void startHintSearch(TessaroState& state);
// The running search ends unanswered: the front end is asked to stop it, and a comment line
// that still says the assistant is searching says that the search was stopped. Nothing
// without a running search.
void stopHintSearch(TessaroState& state);

// The answer to the search with this id: the first stage of the hint, as if the plan had been
// there at the press; then the window settles. An answer to a search that was stopped or
// overtaken is ignored. An answer that comes while a command runs (a file dialog of the
// command may let the front end's events run) waits until the command is over, and dispatch
// delivers it then. True: the model may have changed, the front end shows it now; false: the
// answer waits or was ignored.
bool finishHintSearch(TessaroState& state, int id, const HintAnswer& answer);
// An answer in its text form; a text that is no answer is taken as a search that gave up.
bool finishHintSearch(TessaroState& state, int id, std::string_view answer);
// The search with this id broke down without an answer: as a search that gave up.
bool abandonHintSearch(TessaroState& state, int id);
// The answer that waited for the command to end, if any (dispatch calls it).
void deliverHeldHintAnswer(TessaroState& state);

}  // namespace tessaro
