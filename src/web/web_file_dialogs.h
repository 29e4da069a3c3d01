// How the page answers the commands' file questions. A browser has no folders and shows no
// file dialog for saving: a file to save goes into the module's memory file system, and the
// page hands it to the student as a download once the command is done. A file to open cannot
// be asked for while a command waits: the first question is answered as cancelled and noted,
// the page lets the student pick a file, puts its bytes into the memory file system, names that
// path here, to be given once, and sends the same event again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/file_dialogs.h"

namespace tessaro {

// A file a command wrote for the student: where it lies, and the name to download it as.
struct Download {
    std::filesystem::path path;
    std::u16string name;
};

class WebFileDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> askSavePath(const FileQuestion& question) override;
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion& question) override;

    void openNext(std::filesystem::path path) { nextOpen_ = std::move(path); }
    bool takeOpenAsked() { return std::exchange(openAsked_, false); }  // a file to pick
    std::vector<Download> takeDownloads();

  private:
    std::optional<std::filesystem::path> nextOpen_;
    bool openAsked_ = false;
    std::vector<Download> downloads_;
};

// The name a download of this kind is offered under.
std::u16string downloadName(const FileQuestion& question);

}  // namespace tessaro
