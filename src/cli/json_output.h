// The machine-readable report of tessaro-check: one JSON object per file, on one line.
#pragma once

#include <string>
#include <string_view>

#include "cli/check_run.h"

namespace tessaro::cli {

std::string jsonLine(const FileCheck& check);  // {"file": ..., "status": ..., ...}, no newline

}  // namespace tessaro::cli
