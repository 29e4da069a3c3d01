// What a command asks of the front end beyond the controls: text for the clipboard, the help at
// a topic, a document to print or to save as PDF, a search to run away from the window. The front
// end takes each request after the event that made it and clears it; a front end that cannot do one
// (a test) simply leaves it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "assistant/hint_job.h"

namespace tessaro {

// A document for the printer or a PDF file: HTML, UTF-8, self-contained.
struct PrintRequest {
    std::string html;
    std::filesystem::path pdfPath;  // empty: the print dialog; otherwise the PDF file to write
};

// A search the window must not wait for: the front end runs `job` on another thread (a Web
// Worker in the browser, which gets the job's text form) through the commands' search function
// and hands the answer back with the id.
struct SearchRequest {
    int id = 0;
    HintJob job;
};

struct FrontEndRequests {
    std::optional<std::u16string> clipboardText;
    std::optional<std::string> helpTopic;  // the anchor of the help's section to open at
    std::optional<PrintRequest> print;
    std::optional<SearchRequest> search;  // start this search
    bool cancelSearch = false;  // end the running search; an answer it still gives is ignored
};

}  // namespace tessaro
