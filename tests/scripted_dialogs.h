// File dialogs answered by the test: every question, save or open, gets the path set here, or
// a cancellation when there is none; each question is noted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "window/file_dialogs.h"

namespace tessaro::fixtures {

class ScriptedDialogs : public FileDialogs {
  public:
    std::optional<std::filesystem::path> answer;  // nullopt: the student cancels
    std::vector<FileQuestion> asked;              // every question, oldest first

    std::optional<std::filesystem::path> askSavePath(const FileQuestion& question) override {
        asked.push_back(question);
        return answer;
    }
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion& question) override {
        asked.push_back(question);
        return answer;
    }
};

}  // namespace tessaro::fixtures
