// tessaro-check: checks saved derivation files from the terminal.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/check_run.h"
#include "cli/json_output.h"
#include "cli/sheet_check_run.h"
#include "cli/text_output.h"
#include "cli/usage.h"
#include "files/list_file.h"
#include "files/proof_export.h"
#include "text/codepage.h"

namespace {

using namespace tessaro;
using namespace tessaro::cli;

// What is printed for a file: the report, its JSON object, or the proof as a document.
enum class Output { Report, Json, Latex, Text };

// Writes the problem and the usage line to standard error and returns 2, the same status as an
// unreadable file.
int usageError(const std::string& problem) {
    std::cerr << "tessaro-check: " << problem << "\n" << UsageLine;
    return 2;
}

// The proof as loading the file would leave it in the window. Why a file is not read, or why a
// row of it is not taken, goes to the standard error output, so that the document stays whole.
int printDocument(Output output, const std::string& file,
                  const std::optional<StrictCollections>& strict) {
    const FileCheck check = checkFile(file, strict);
    if (check.status == CheckStatus::Invalid) {
        std::cerr << "tessaro-check: " << check.error << "\n";
        return 2;
    }
    // A refused file still yields a document of its admitted rows; the reason goes to standard
    // error so that standard output holds only the document.
    if (check.status == CheckStatus::Refused) std::cerr << textReport(check);
    // The heading goes back to Windows-1252 before it is passed to the exporter; without a kind it
    // is empty.
    const std::string heading = check.kind ? utf8ToWindows1252(*check.kind) : std::string();
    std::cout << (output == Output::Latex ? proofLatexDocument(check.sheet, heading)
                                          : proofText(check.sheet));
    std::cout.flush();
    // The status comes from this one check, so a refused or incomplete proof returns 1 even though
    // the document was printed.
    return exitStatus(std::span(&check, 1));
}

// --blatt BLATT [--csv|--json] ABGABE...
int gradeSheet(const std::optional<std::string>& sheetFile, bool csv, Output output,
               const std::optional<std::string>& listFile, const std::vector<std::string>& files) {
    // Reached only when --blatt or --csv was given, so a missing sheet here means --csv came
    // alone.
    if (!sheetFile) return usageError("--csv nur mit --blatt");
    if (listFile || output == Output::Latex || output == Output::Text)
        return usageError("--blatt schließt --streng, --latex und --text aus");
    if (csv && output == Output::Json) return usageError("--csv und --json schließen einander aus");
    // csv together with json was refused above, so at most one of the first two cases can hold.
    const GradeFormat format = csv                      ? GradeFormat::Csv
                               : output == Output::Json ? GradeFormat::Json
                                                        : GradeFormat::Report;
    return runSheetGrading(*sheetFile, files, format);
}

}  // namespace

int main(int argc, char** argv) {
    Output output = Output::Report;
    std::optional<std::string> listFile;   // --streng: the collections to check strictly against
    std::optional<std::string> sheetFile;  // --blatt: grade submissions to this exercise sheet
    bool csv = false;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An argument shorter than two characters, or one not starting with '-', is a file, so "-"
        // alone is a file name. After "--", every argument is a file.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json" || argument == "--latex" || argument == "--text") {
            const Output chosen = argument == "--json"    ? Output::Json
                                  : argument == "--latex" ? Output::Latex
                                                          : Output::Text;
            // Repeating the same output option is allowed; two different ones are refused.
            if (output != Output::Report && output != chosen)
                return usageError("--json, --latex und --text schließen einander aus");
            output = chosen;
        } else if (argument == "--blatt") {
            // The value is the next argument, taken by advancing i. A later --blatt replaces an
            // earlier one.
            if (++i == argc) return usageError("--blatt ohne BLATT");
            sheetFile = argv[i];
        } else if (argument == "--csv") {
            csv = true;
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
    // Grading is dispatched before the document and --streng checks below; gradeSheet refuses
    // those options itself.
    if (sheetFile || csv) return gradeSheet(sheetFile, csv, output, listFile, files);
    const bool document = output == Output::Latex || output == Output::Text;
    if (document && files.size() > 1)
        return usageError("--latex und --text nehmen genau eine DATEI");

    // lists keeps the read theorems and schemas for the rest of main. strict is built from them
    // and stays empty without --streng.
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

    // Document output checks exactly the one file given.
    if (document) return printDocument(output, files.front(), strict);
    std::vector<FileCheck> checks;
    // Each file is checked and printed, then flushed, before the next is read; the exit status
    // then looks at all the checks.
    for (const std::string& file : files) {
        checks.push_back(checkFile(file, strict));
        std::cout << (output == Output::Json ? jsonLine(checks.back()) + "\n"
                                             : textReport(checks.back()));
        std::cout.flush();
    }
    return exitStatus(checks);
}
