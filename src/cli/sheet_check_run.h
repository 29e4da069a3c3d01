// tessaro-check --blatt: the submissions to one exercise sheet graded and printed.
#pragma once

#include <string>
#include <vector>

namespace tessaro::cli {

enum class GradeFormat { Report, Csv, Json };

// Reads the sheet and grades each submission in turn, printing as it goes; the exit status: 2
// when the sheet cannot be read (the message on the standard error output, nothing graded), 1
// when a submission was not graded, 0 otherwise.
int runSheetGrading(const std::string& sheetFile, const std::vector<std::string>& submissions,
                    GradeFormat format);

}  // namespace tessaro::cli
