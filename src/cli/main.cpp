// tessaro-check: checks saved derivation files from the terminal.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/check_run.h"
#include "cli/json_output.h"
#include "cli/text_output.h"
#include "cli/usage.h"
#include "files/list_file.h"
#include "formula/codepage.h"

namespace {

int usageError(const std::string& problem) {
    std::cerr << "tessaro-check: " << problem << "\n" << tessaro::cli::UsageLine;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaro;
    using namespace tessaro::cli;
    bool json = false;
    std::optional<std::string> listFile;  // --streng: the collections to check strictly against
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
        } else if (argument == "--streng") {
            if (++i == argc) return usageError("--streng ohne LISTENDATEI");
            listFile = argv[i];
        } else if (argument == "--help" || argument == "-h") {
            std::cout << ManualPage;
            return 0;
        } else {
            return usageError("unbekannte Option „" + argument + "“");
        }
    }
    if (files.empty()) return usageError("keine Datei angegeben");

    ListFileContent lists;
    std::optional<StrictCollections> strict;
    if (listFile) {
        FileReading<ListFileContent> reading = readListFile(*listFile);
        if (!reading.ok()) {
            std::cerr << "tessaro-check: Die Datei „" << *listFile
                      << "“ kann nicht als Schema- / Theoremliste gelesen werden: "
                      << windows1252ToUtf8(reading.problem) << "\n";
            return 2;
        }
        lists = std::move(reading.content);
        strict = StrictCollections{lists.theorems, lists.schemas};
    }

    std::vector<FileCheck> checks;
    for (const std::string& file : files) {
        checks.push_back(checkFile(file, strict));
        std::cout << (json ? jsonLine(checks.back()) + "\n" : textReport(checks.back()));
        std::cout.flush();
    }
    return exitStatus(checks);
}
