/*
 * Turns one SubmissionGrade into the three outputs of a graded submission: a report for people,
 * CSV cells and rows, and a one-line JSON object. Each function reads only the grade it is given.
 * csvHeader and csvRow must get the same taskCount so that the columns line up. For a graded
 * submission csvRow reads grade.tasks[0] up to taskCount, so tasks must hold at least that many
 * entries.
 */
#include "cli/sheet_report.h"

#include "text/json_string.h"

namespace tessaro::cli {
namespace {

// The singular is used only when the maximum is exactly 1: (0, 1) gives "0 von 1 Punkt", (2, 3)
// gives "2 von 3 Punkten", and a maximum of 0 takes the plural.
std::string ofPoints(int points, int maxPoints) {
    return std::to_string(points) + " von " + std::to_string(maxPoints) +
           (maxPoints == 1 ? " Punkt" : " Punkten");
}

}  // namespace

std::string gradeReport(const SubmissionGrade& grade) {
    // An ungraded submission gets a single line with its problem: no name, no task lines and no
    // sum.
    if (!grade.graded) return grade.file + ": nicht bewertet. " + grade.problem + "\n";
    std::string report = grade.file + ": " + grade.name + " (" + grade.number + ")\n";
    for (const TaskGrade& task : grade.tasks)
        report += "  Aufgabe " + std::to_string(task.number) + ": " + verdictText(task.verdict) +
                  ", " + ofPoints(task.points, task.maxPoints) + ". " + task.reason + "\n";
    return report + "  Summe: " + ofPoints(grade.points, grade.maxPoints) + "\n";
}

std::string csvCell(std::string_view text) {
    std::string cell(text);
    // The apostrophe goes in before any quoting, so "-a;b" becomes "\"'-a;b\"", with the
    // apostrophe inside the quotes. An empty cell stays empty.
    if (!cell.empty() && (cell[0] == '=' || cell[0] == '+' || cell[0] == '-' || cell[0] == '@'))
        cell.insert(cell.begin(), '\'');
    // Quotes are added only for a semicolon, a double quote, CR or LF. Inner quotes are doubled:
    // say "x" becomes "\"say \"\"x\"\"\"".
    if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvHeader(int taskCount) {
    std::string header = "Name;Matrikelnummer;Datei";
    for (int task = 1; task <= taskCount; ++task) header += ";Aufgabe " + std::to_string(task);
    return header + ";Summe\r\n";
}

std::string csvRow(const SubmissionGrade& grade, int taskCount) {
    std::string row = csvCell(grade.name) + ";" + csvCell(grade.number) + ";" + csvCell(grade.file);
    for (int task = 0; task < taskCount; ++task) {
        row += ";";
        // An ungraded submission still gets one empty cell per task, so its reason lands under
        // "Summe" like the sums of the graded rows.
        if (grade.graded) row += std::to_string(grade.tasks[task].points);
    }
    row += ";" + (grade.graded ? std::to_string(grade.points) : csvCell(grade.problem));
    return row + "\r\n";
}

std::string gradeJson(const SubmissionGrade& grade) {
    std::string json = "{\"file\": " + jsonString(grade.file);
    json += std::string(", \"graded\": ") + (grade.graded ? "true" : "false");
    // "error" is null for a graded submission and the problem text otherwise.
    json += ", \"error\": " + (grade.graded ? std::string("null") : jsonString(grade.problem));
    json += ", \"name\": " + jsonString(grade.name);
    json += ", \"matrikelnummer\": " + jsonString(grade.number);
    json += ", \"tasks\": [";
    for (std::size_t i = 0; i < grade.tasks.size(); ++i) {
        const TaskGrade& task = grade.tasks[i];
        // Every task object but the first is preceded by ", ", so the array needs no trailing
        // comma.
        json += (i == 0 ? "{\"task\": " : ", {\"task\": ") + std::to_string(task.number);
        json += std::string(", \"verdict\": \"") + verdictName(task.verdict) + "\"";
        json += ", \"points\": " + std::to_string(task.points);
        json += ", \"maxPoints\": " + std::to_string(task.maxPoints);
        json += ", \"reason\": " + jsonString(task.reason) + "}";
    }
    json += "], \"points\": " + std::to_string(grade.points);
    json += ", \"maxPoints\": " + std::to_string(grade.maxPoints);
    return json + "}";
}

}  // namespace tessaro::cli
