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

    std::optional<std::filesystem::path> askSavePath() override { return answer; }
    std::optional<std::filesystem::path> askOpenPath() override { return answer; }
};

}  // namespace tessaro::fixtures
