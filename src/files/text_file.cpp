#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "files/file_texts.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

FileReading<std::string> refused(const std::string& problem) { return {{}, problem}; }

// As many links as the system itself follows in one path.
constexpr int MaxLinkHops = 40;

// A link is written through: the file it leads to is replaced, and the link stays a link. A
// relative link leads from the link's own folder. False for a link that loops or cannot be read.
bool followLinks(std::filesystem::path& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) return true;  // a missing file included
        const std::filesystem::path leadsTo = std::filesystem::read_symlink(path, error);
        if (error) return false;
        path = leadsTo.is_absolute() ? leadsTo : path.parent_path() / leadsTo;
    }
    return false;
}

// The mode a file the program creates gets from the umask. The umask is read, not set and
// set back, so that no other thread ever creates a file under a changed one. Without /proc a
// new file keeps the owner-only mode of its temporary file, the safe side.
std::optional<mode_t> newFileMode() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 0;
            if (!(status >> std::oct >> mask)) return std::nullopt;
            return static_cast<mode_t>(0666 & ~mask);
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The rename is made lasting too. By then the new contents stand in the target's place, so a
// folder that cannot be synced (some file systems cannot) is no reason to report a failure.
void syncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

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
    // The new bytes go into a file of their own beside the target and take its place by one
    // rename, so that the target holds either its old or its new contents, even after a crash.
    std::filesystem::path target = path;
    if (!followLinks(target)) return file_texts::LinkUnresolvable;
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // A rename would put a plain file in the place of a folder, a device or a pipe.
    if (replacing && !S_ISREG(old.st_mode)) return file_texts::CannotReplace;
    const std::optional<mode_t> mode = replacing ? old.st_mode & 07777 : newFileMode();

    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ".tessaro-XXXXXX").string();  // hidden if ever left over
    int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return isDiskFull(errno) ? file_texts::DiskFull : file_texts::FolderNotWritable;
    auto fail = [&](const std::string& problem) {
        if (file >= 0) ::close(file);
        ::unlink(temporary.c_str());
        return problem;
    };

    if (mode && ::fchmod(file, *mode) != 0) return fail(file_texts::PermissionsNotKept);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return fail(n < 0 && isDiskFull(errno) ? file_texts::DiskFull
                                                   : file_texts::WritingFailed);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file) != 0)
        return fail(isDiskFull(errno) ? file_texts::DiskFull : file_texts::SyncFailed);
    const int closed = ::close(file);
    file = -1;
    if (closed != 0)
        return fail(isDiskFull(errno) ? file_texts::DiskFull : file_texts::WritingFailed);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(file_texts::CannotReplace);
    syncFolder(folder);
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
