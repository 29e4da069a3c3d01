#include "web/web_file_dialogs.h"

#include <system_error>
#include <utility>

#include "text/codepage.h"

namespace tessaro {
namespace {

const std::filesystem::path DownloadFolder = "/downloads";

}  // namespace

std::u16string downloadName(const FileQuestion& question) {
    switch (question.kind) {
        case FileKind::Derivation: return u"Ableitung.txt";
        case FileKind::Collections: return u"Liste.txt";
        case FileKind::Submission: return u"Abgabe.txt";
        case FileKind::Latex:
        case FileKind::Pdf:
        case FileKind::ExerciseSheet: break;
    }
    return question.proposedName.empty() ? u"Ableitung" : question.proposedName;
}

std::optional<std::filesystem::path> WebFileDialogs::askSavePath(const FileQuestion& question) {
    // The file carries the name it is downloaded as: the commands remember a derivation's name
    // for the exports' proposals.
    const std::u16string name = downloadName(question);
    std::error_code error;
    std::filesystem::create_directories(DownloadFolder, error);
    const std::filesystem::path path = DownloadFolder / utf16ToUtf8(name);
    std::filesystem::remove(path, error);  // left by a download the page did not take
    downloads_.push_back({path, name});
    return path;
}

std::optional<std::filesystem::path> WebFileDialogs::askOpenPath(const FileQuestion&) {
    if (!nextOpen_) openAsked_ = true;
    return std::exchange(nextOpen_, std::nullopt);
}

std::vector<Download> WebFileDialogs::takeDownloads() {
    // A command that asked for a path and then wrote nothing (it failed and said so) leaves
    // nothing to download.
    std::vector<Download> written;
    for (Download& download : std::exchange(downloads_, {})) {
        std::error_code error;
        if (std::filesystem::is_regular_file(download.path, error))
            written.push_back(std::move(download));
    }
    return written;
}

}  // namespace tessaro
