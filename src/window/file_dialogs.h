// How a command asks for a file: a path to save to, a path to open, or a cancellation.
// The Qt window answers with its file dialogs; tests and the command line with fixed paths.
#pragma once

#include <filesystem>
#include <optional>

namespace tessaro {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> askSavePath() = 0;  // nullopt: cancelled
    virtual std::optional<std::filesystem::path> askOpenPath() = 0;  // nullopt: cancelled
};

// Answers every question with a cancellation; the state's choice until a window or test sets one.
class CancellingFileDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> askSavePath() override { return std::nullopt; }
    std::optional<std::filesystem::path> askOpenPath() override { return std::nullopt; }
};

}  // namespace tessaro
