// Runs a built command-line program in a temporary folder of its own and reads what it prints.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "temp_folder.h"

namespace tessaro::fixtures {

// Holds what one run printed on stdout and stderr and how it ended; status keeps -1 when the pipe
// could not be opened or the program did not exit normally.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder per test and run, removed afterwards.
class ProgramTest : public ::testing::Test {
  protected:
    // The path is only stored here; SetUp checks that it exists before each test.
    explicit ProgramTest(std::string program) : program_(std::move(program)) {}

    // The existence check comes first, so a program that was not built fails each test with one
    // clear message instead of a shell error. The folder is made only after it passes, and dir
    // points into it for file() and run().
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(program_)) << program_ << " is not built";
        folder_ = std::make_unique<TempFolder>();
        dir = folder_->path();
    }
    void TearDown() override { folder_.reset(); }

    // Binary mode keeps the bytes exactly as given, so the CR LF line ends of the derivation and
    // submission texts reach the program unchanged.
    void file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // Runs the program in the folder, so file names print as given.
    Outcome run(std::initializer_list<std::string> arguments) { return run(program_, arguments); }

    // Builds one shell line: change into the folder, then the program and each argument in single
    // quotes. Stderr is sent to a file named stderr in the folder rather than into the pipe, so
    // out and err stay apart. Stdout is read in 4096-byte chunks until fread returns 0, and stderr
    // is read only after pclose, once the program has finished writing it.
    Outcome run(const std::string& program, std::initializer_list<std::string> arguments) {
        std::string command = "cd '" + dir.string() + "' && '" + program + "'";
        for (const std::string& argument : arguments) command += " '" + argument + "'";
        command += " 2> '" + (dir / "stderr").string() + "'";
        Outcome result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.out.append(buffer, n);
        const int status = pclose(pipe);
        // A normal exit gives its exit code; a program ended by a signal gives -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFile(dir / "stderr");
        return result;
    }

    std::filesystem::path dir;

  private:
    std::string program_;
    std::unique_ptr<TempFolder> folder_;
};

}  // namespace tessaro::fixtures
