// Which code page a file is read in. The program writes Windows-1252, an editor set to UTF-8
// writes UTF-8, and the bytes tell the two apart: a text with umlauts in Windows-1252 is
// almost never valid UTF-8, and a file of ASCII alone reads the same either way.
#pragma once

#include <string>
#include <string_view>

#include "files/file_reading.h"

namespace tessaro {

// The bytes are valid UTF-8 and hold at least one byte above 127: the file is read as UTF-8.
bool isUtf8FileText(std::string_view bytes);

// The file's text as Windows-1252: a UTF-8 file converted, without a leading byte order mark;
// any other file as it stands. A UTF-8 file with a character Windows-1252 lacks is refused,
// with the line it stands on, rather than read with a stand-in in its place.
FileReading<std::string> windows1252FileText(std::string_view bytes);

}  // namespace tessaro
