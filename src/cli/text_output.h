// The report of tessaro-check for people: a line per entered row, then a summary line.
#pragma once

#include <string>

#include "cli/check_run.h"

namespace tessaro::cli {

// "  ok      1. |  Sei   A      | AR   message" per row, aligned, then
// "FILE: vollständig (Beweis), 3 von 3 Zeilen zugelassen". UTF-8, each line ending in "\n".
std::string textReport(const FileCheck& check);

}  // namespace tessaro::cli
