// Grading the submissions to an exercise sheet: every task of every submission re-entered under
// the task rule, exactly as the window enters it, and given its points only when it starts with
// the task's starting lines and is solved.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/exercise_sheet.h"
#include "files/submission_file.h"
#include "proof/strict_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro::cli {

enum class TaskVerdict {
    Solved,      // the starting lines, every row admitted, the task solved
    Unsolved,    // the starting lines, every row admitted, the task not solved
    Refused,     // a row is refused: the file holds a line the window would not have taken
    WrongStart,  // the rows do not begin with the task's starting lines
    Empty,       // no rows
};

struct TaskGrade {
    int number = 0;
    TaskVerdict verdict = TaskVerdict::Empty;
    int points = 0;      // earned
    int maxPoints = 0;   // the task's
    std::string reason;  // German, UTF-8
};

struct SubmissionGrade {
    std::string file;              // the path as given, UTF-8
    bool graded = false;           // false: unreadable, no submission or another sheet
    std::string problem;           // German, UTF-8, when not graded
    std::string name, number;      // UTF-8, as the submission gives them (empty if unread)
    std::vector<TaskGrade> tasks;  // one per task of the sheet when graded
    int points = 0;
    int maxPoints = 0;
};

// The rows put on a fresh sheet by the core's replay under the given rule: the sheet of the
// admitted rows and, if one is refused, its row and message.
struct ReplayedRows {
    ProofSheet sheet;
    int refusedRow = -1;
    std::string message;  // Windows-1252
};
ReplayedRows replayTaskRows(const DerivationRows& rows, const StrictCollections& rule);

SubmissionGrade gradeSubmission(const ExerciseSheet& sheet, const Submission& submission);
SubmissionGrade gradeFile(const ExerciseSheet& sheet, const std::filesystem::path& path);

const char* verdictName(TaskVerdict verdict);  // "solved", "refused", ...
const char* verdictText(TaskVerdict verdict);  // "gelöst", "abgelehnt", ... (UTF-8)

// 1 when a submission was not graded, else 0.
int gradingExitStatus(const std::vector<SubmissionGrade>& grades);

}  // namespace tessaro::cli
