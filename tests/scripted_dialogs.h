// File dialogs answered by the test: every question, save or open, gets the path set here, or
// a cancellation when there is none.
#pragma once

#include <filesystem>
#include <optional>

#include "window/file_dialogs.h"

namespace tessaro::fixtures {

class ScriptedDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> answer;  // nullopt: the student cancels

    std::optional<std::filesystem::path> askSavePath(const FileQuestion&) override {
        return answer;
    }
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion&) override {
        return answer;
    }
};

}  // namespace tessaro::fixtures
