#include "files/text_file.h"

#include <fstream>
#include <system_error>

#include "files/file_texts.h"
#include "formula/codepage.h"

namespace tessaro {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

FileReading<std::string> refused(const std::string& problem) { return {{}, problem}; }

}  // namespace

// A device or a pipe is no file, and a file far larger than any the program writes is not
// read at all.
FileReading<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return refused(file_texts::CannotOpen);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return refused(file_texts::CannotOpen);
    if (size > MaxFileBytes) return refused(file_texts::TooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(file_texts::CannotOpen);
    FileReading<std::string> reading;
    reading.content.resize(static_cast<std::size_t>(size));
    in.read(reading.content.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return refused(file_texts::CannotRead);
    return reading;
}

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    // Written beside the target and renamed over it, so the old file is never half replaced.
    std::filesystem::path temporary = path;
    temporary += ".tessaro-tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return file_texts::FolderNotWritable;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (!out) {
        std::filesystem::remove(temporary, error);
        return file_texts::WritingFailed;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return file_texts::CannotReplace;
    }
    return {};
}

std::u16string pathText(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::string_view WordReader::next() {
    while (pos_ < bytes_.size() && isSeparator(bytes_[pos_])) {
        const char c = bytes_[pos_++];
        const bool crAlone = c == '\r' && (pos_ == bytes_.size() || bytes_[pos_] != '\n');
        if (c == '\n' || crAlone) ++line_;
    }
    wordLine_ = line_;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !isSeparator(bytes_[pos_])) ++pos_;
    if (pos_ > start) lastWordLine_ = line_;
    return bytes_.substr(start, pos_ - start);
}

// The last line, unless a word already stands on it: a last line of blanks and tabs alone is
// where the missing value would have been written.
int WordReader::missingLine() const { return lastWordLine_ == line_ ? line_ + 1 : line_; }

}  // namespace tessaro
