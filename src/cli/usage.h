// What tessaro-check says about itself: the usage line and the manual page of --help.
#pragma once

namespace tessaro::cli {

extern const char* const UsageLine;   // one line, for usage errors on stderr
extern const char* const ManualPage;  // --help, UTF-8

}  // namespace tessaro::cli
