// tessaro-check: checks saved derivation files from the terminal.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/check_run.h"
#include "cli/json_output.h"
#include "cli/text_output.h"
#include "cli/usage.h"

namespace {

int usageError(const std::string& problem) {
    std::cerr << "tessaro-check: " << problem << "\n" << tessaro::cli::UsageLine;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaro::cli;
    bool json = false;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            json = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << ManualPage;
            return 0;
        } else {
            return usageError("unbekannte Option „" + argument + "“");
        }
    }
    if (files.empty()) return usageError("keine Datei angegeben");

    std::vector<FileCheck> checks;
    for (const std::string& file : files) {
        checks.push_back(checkFile(file));
        std::cout << (json ? jsonLine(checks.back()) + "\n" : textReport(checks.back()));
        std::cout.flush();
    }
    return exitStatus(checks);
}
