// File dialogs that always answer with one file of this process under the temp folder, so
// the save and load commands run as a student runs them, one input after the other.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "window/file_dialogs.h"

namespace tessaro::fuzz {

class TempFileDialogs : public FileDialogs {
  public:
    explicit TempFileDialogs(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("tessaro_fuzz_" + std::to_string(getpid()) + "_" + std::string(name))) {}
    ~TempFileDialogs() override {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    std::optional<std::filesystem::path> askSavePath(const FileQuestion&) override { return path_; }
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion&) override { return path_; }

    void write(std::string_view bytes) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read() const {
        std::ifstream file(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

  private:
    std::filesystem::path path_;
};

}  // namespace tessaro::fuzz
