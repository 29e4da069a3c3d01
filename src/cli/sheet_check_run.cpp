/*
 * Reads an exercise sheet, then grades each submission with gradeFile and prints each grade at
 * once in the chosen format. An unreadable sheet stops with 2 before anything reaches standard
 * output. Otherwise gradingExitStatus decides the status from all grades.
 */
#include "cli/sheet_check_run.h"

#include <iostream>

#include "cli/sheet_report.h"
#include "files/exercise_sheet.h"
#include "files/file_texts.h"
#include "text/codepage.h"

namespace tessaro::cli {

int runSheetGrading(const std::string& sheetFile, const std::vector<std::string>& submissions,
                    GradeFormat format) {
    const FileReading<ExerciseSheet> reading = readExerciseSheet(sheetFile);
    if (!reading.ok()) {
        std::cerr << "tessaro-check: "
                  << utf16ToUtf8(file_texts::sheetOpenNotice(sheetFile, reading.problem)) << "\n";
        return 2;
    }
    const ExerciseSheet& sheet = reading.content;
    const int taskCount = static_cast<int>(sheet.tasks.size());
    // The CSV header is written once, before any row, sized to the same task count that each
    // csvRow gets.
    if (format == GradeFormat::Csv) std::cout << csvHeader(taskCount);
    std::vector<SubmissionGrade> grades;
    for (const std::string& file : submissions) {
        grades.push_back(gradeFile(sheet, file));
        switch (format) {
            case GradeFormat::Report: std::cout << gradeReport(grades.back()); break;
            case GradeFormat::Csv: std::cout << csvRow(grades.back(), taskCount); break;
            case GradeFormat::Json: std::cout << gradeJson(grades.back()) << "\n"; break;
        }
        std::cout.flush();
    }
    return gradingExitStatus(grades);
}

}  // namespace tessaro::cli
