// What the derivation file and the list file share: a file read or replaced whole, and the
// reading of its words, each with the file line it stands on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_reading.h"

namespace tessaro {

inline constexpr std::uintmax_t MaxFileBytes = 16u << 20;  // far above any file the program writes

// The file system. A problem is German, Windows-1252, in the words of a notice.
FileReading<std::string> readWholeFile(const std::filesystem::path& path);  // the bytes; only a
                                                                            // regular file, at
                                                                            // most MaxFileBytes
std::u16string pathText(const std::filesystem::path& path);  // the path as a notice shows it

// Writes the bytes in place of the file: "" or the problem. The old file stays whole on any
// failure and no temporary file is left; on success the new contents are synced to the disk,
// with the old file's permissions (a new file's follow the umask), and a symbolic link is
// written through, so it still leads to the same, now replaced file.
std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Words between separators (blank, tab, CR, LF). LF, and CR not followed by LF, end a line.
class WordReader {
  public:
    explicit WordReader(std::string_view bytes) : bytes_(bytes) {}

    std::string_view next();                    // the next word; empty at the end of the bytes
    int wordLine() const { return wordLine_; }  // the line of the word last handed out
    int missingLine() const;                    // the line a value missing at the end stands on

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int wordLine_ = 1;
    int lastWordLine_ = 0;
};

}  // namespace tessaro
