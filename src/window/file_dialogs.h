// How a command asks for a file: a path to save to, a path to open, or a cancellation.
// The Qt window answers with its file dialogs; tests and the command line with fixed paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaro {

// What a file is for: the dialog's filters and its proposed name follow from it.
enum class FileKind { Derivation, Collections, Latex, Pdf, ExerciseSheet, Submission };

// A question answered with "Ja" or "Nein".
struct YesNoQuestion {
    std::u16string text;
    bool yesByDefault = false;  // the answer Return gives; Escape always answers "Nein"
};

struct FileQuestion {
    FileKind kind = FileKind::Derivation;
    std::u16string proposedName;     // the name the dialog proposes; empty: none
    std::filesystem::path folder{};  // where the dialog opens; empty: where the front end likes
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> askSavePath(
        const FileQuestion& question) = 0;  // nullopt: cancelled
    virtual std::optional<std::filesystem::path> askOpenPath(
        const FileQuestion& question) = 0;  // nullopt: cancelled
};

// Answers every question with a cancellation; the state's choice until a window or test sets one.
class CancellingFileDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> askSavePath(const FileQuestion&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion&) override {
        return std::nullopt;
    }
};

}  // namespace tessaro
