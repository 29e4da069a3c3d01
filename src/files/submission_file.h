// The submission: the whole work on an exercise sheet in one file, which "Abgabe speichern"
// writes and tessaro-check --blatt grades.
//
// Layout, UTF-8, each line ended by CR LF:
//   Tessaro-Abgabe 1
//   Übungsblatt: TITLE
//   Fingerabdruck: the sheet's fingerprint, 64 hexadecimal digits
//   Name: NAME
//   Matrikelnummer: NUMBER
//   Aufgaben: N
//   then per task "Aufgabe i" and its lines in the derivation file's form (the line count, then
//   per row availability, performator, formula, rule and three application lines), and "Ende".
// The reader takes LF and a lone CR as line ends as well.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/derivation_file.h"
#include "files/file_reading.h"

namespace tessaro {

struct Submission {
    std::string title;                  // Windows-1252, as the sheet names itself
    std::string fingerprint;            // the sheet's, 64 lowercase hexadecimal digits
    std::string name;                   // Windows-1252, one line
    std::string number;                 // the Matrikelnummer, Windows-1252, one line
    std::vector<DerivationRows> tasks;  // the rows of task 1, 2, ...: 1 to MaxSheetTasks tasks
};

// The bytes of the file. A line break in a text becomes a blank, so that every value keeps its
// line.
std::string submissionFileText(const Submission& submission);

// The submission, or what is wrong, with its line: the whole file is checked before it counts.
FileReading<Submission> parseSubmission(std::string_view bytes);
FileReading<Submission> readSubmission(const std::filesystem::path& path);

}  // namespace tessaro
