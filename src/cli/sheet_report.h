// What tessaro-check --blatt prints for a graded submission: the report, a row of the CSV table
// or a JSON object. Everything UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "cli/sheet_grading.h"

namespace tessaro::cli {

// Per task the verdict, the points and the reason, then the sum; or why it was not graded.
std::string gradeReport(const SubmissionGrade& grade);

// A cell as RFC 4180 quotes it for a semicolon-separated table; a cell that a spreadsheet would
// take for a formula (it starts with =, +, - or @) is prefixed with an apostrophe.
std::string csvCell(std::string_view text);

// The header "Name;Matrikelnummer;Datei;Aufgabe 1;…;Aufgabe N;Summe" and one row per
// submission, each ended by CR LF: the points per task and their sum, or, for a submission not
// graded, empty task cells and the reason in the sum's cell.
std::string csvHeader(int taskCount);
std::string csvRow(const SubmissionGrade& grade, int taskCount);

// One line: {"file", "graded", "error", "name", "matrikelnummer", "tasks": [{"task", "verdict",
// "points", "maxPoints", "reason"}...], "points", "maxPoints"}.
std::string gradeJson(const SubmissionGrade& grade);

}  // namespace tessaro::cli
