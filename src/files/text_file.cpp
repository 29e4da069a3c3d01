#include "files/text_file.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "formula/codepage.h"
#include "formula/windows1252_literal.h"

namespace tessaro {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// The problem in the words of the load notice. A device or a pipe is no file, and a file far
// larger than any the program writes is not read at all.
std::string readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "Sie lässt sich nicht öffnen."_w1252;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return "Sie lässt sich nicht öffnen."_w1252;
    if (size > MaxFileBytes) return "Sie ist größer als 16 MB."_w1252;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "Sie lässt sich nicht öffnen."_w1252;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return "Sie lässt sich nicht lesen."_w1252;
    return {};
}

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    // Written beside the target and renamed over it, so the old file is never half replaced.
    std::filesystem::path temporary = path;
    temporary += ".tessaro-tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "Im Ordner der Datei lässt sich nicht schreiben."_w1252;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (!out) {
        std::filesystem::remove(temporary, error);
        return "Beim Schreiben ist ein Fehler aufgetreten."_w1252;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "Die Datei lässt sich nicht ersetzen."_w1252;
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
int WordReader::missingLine() const {
    return lastWordLine_ == line_ ? line_ + 1 : line_;
}

bool readInteger(std::string_view word, int& value) {
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

// Cut short, so a long broken line cannot flood the notice.
std::string quoted(std::string_view word) {
    constexpr std::size_t Shown = 30;
    std::string text = "„"_w1252 + std::string(word.substr(0, Shown));
    if (word.size() > Shown) text += "…"_w1252;
    return text + "“"_w1252;
}

}  // namespace tessaro
