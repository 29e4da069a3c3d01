/*
 * Grades submissions to an exercise sheet task by task. gradeFile reads a submission and passes it
 * to gradeSubmission. That rejects it when its fingerprint or task count differs from the sheet,
 * and otherwise grades each task under a TaskCollection built from the earlier tasks and their
 * solved flags. gradeTask tries in order for empty rows, wrong starting lines, a refused row and
 * an unsolved task, and awards points only when all of these pass. verdictName and verdictText map
 * verdicts to English keys and German texts.
 */
#include "cli/sheet_grading.h"

#include <algorithm>

#include "files/file_texts.h"
#include "proof/exercise_task.h"
#include "proof/replay.h"
#include "text/codepage.h"

namespace tessaro::cli {
namespace {

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string file = path.u8string();
    return utf16ToUtf8(utf8ToUtf16(std::string(file.begin(), file.end())));  // valid UTF-8
}

// Singular only for exactly 1: "1 Punkt", "0 Punkte", "3 Punkte".
std::string pointsText(int points) {
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
}

TaskGrade gradeTask(const ExerciseTask& task, const DerivationRows& rows,
                    const TaskCollection& collection) {
    TaskGrade grade;
    grade.number = task.number;
    grade.maxPoints = task.points;
    if (rows.empty()) {
        grade.verdict = TaskVerdict::Empty;
        grade.reason = "Die Aufgabe ist nicht bearbeitet.";
        return grade;
    }
    if (!beginsWithStartingLines(rows, task)) {
        grade.verdict = TaskVerdict::WrongStart;
        grade.reason = task.isDerivation()
                           ? "Die Zeilen beginnen nicht mit den Prämissen der Aufgabe."
                           : "Zeile 0 ist nicht die Behauptung der Aufgabe.";
        return grade;
    }
    // The rows are replayed under the collection's strict rule, so the checks match this task's
    // position on the sheet.
    const ReplayedRows replayed = replayTaskRows(rows, collection.strict());
    if (replayed.refusedRow >= 0) {
        grade.verdict = TaskVerdict::Refused;
        std::string_view message = replayed.message;
        while (message.starts_with(' ')) message.remove_prefix(1);
        grade.reason = "Zeile " + std::to_string(replayed.refusedRow) +
                       " wird abgelehnt: " + windows1252ToUtf8(message);
        return grade;
    }
    if (!isTaskSolved(replayed.sheet, task)) {
        grade.verdict = TaskVerdict::Unsolved;
        grade.reason = task.isDerivation()
                           ? "Keine Zeile außerhalb aller Annahmen leitet die Konklusion her."
                           : "Der Beweis ist nicht vollständig.";
        return grade;
    }
    // Points are all or nothing: the task's full points when solved, the default 0 for every other
    // verdict.
    grade.verdict = TaskVerdict::Solved;
    grade.points = task.points;
    grade.reason = "Gelöst: " + pointsText(task.points) + ".";
    return grade;
}

}  // namespace

ReplayedRows replayTaskRows(const DerivationRows& rows, const StrictCollections& rule) {
    Replay replay = replayRows(rows, rule);
    // refusedRow -1 marks that no row was refused; the message then stays empty.
    ReplayedRows replayed{std::move(replay.sheet), -1, {}};
    if (replay.refusal) {
        replayed.refusedRow = replay.refusal->row;
        replayed.message = replay.refusal->verdict.message;
    }
    return replayed;
}

SubmissionGrade gradeSubmission(const ExerciseSheet& sheet, const Submission& submission) {
    SubmissionGrade grade;
    grade.name = windows1252ToUtf8(submission.name);
    grade.number = windows1252ToUtf8(submission.number);
    if (submission.fingerprint != sheetFingerprint(sheet) ||
        submission.tasks.size() != sheet.tasks.size()) {
        grade.problem = "Die Abgabe gehört zu einem anderen Übungsblatt („" +
                        windows1252ToUtf8(submission.title) +
                        "“): Ihr Fingerabdruck ist nicht der dieses Blatts.";
        return grade;
    }
    grade.graded = true;
    std::vector<bool> solved;
    for (std::size_t i = 0; i < sheet.tasks.size(); ++i) {
        const ExerciseTask& task = sheet.tasks[i];
        // Each task sees only the tasks before it and their solved flags, so solved must grow in
        // step with the loop. For example, task index 2 gets tasks 0 and 1 and two flags.
        const TaskCollection collection(task, std::span(sheet.tasks).first(i), solved);
        grade.tasks.push_back(gradeTask(task, submission.tasks[i], collection));
        solved.push_back(grade.tasks.back().verdict == TaskVerdict::Solved);
        grade.points += grade.tasks.back().points;
        // maxPoints sums every task's points, solved or not.
        grade.maxPoints += task.points;
    }
    return grade;
}

SubmissionGrade gradeFile(const ExerciseSheet& sheet, const std::filesystem::path& path) {
    const FileReading<Submission> reading = readSubmission(path);
    SubmissionGrade grade;
    if (reading.ok()) {
        grade = gradeSubmission(sheet, reading.content);
    } else {
        grade.problem = utf16ToUtf8(file_texts::submissionReadNotice(path, reading.problem));
    }
    // The path is recorded whether or not the submission could be read.
    grade.file = utf8Path(path);
    return grade;
}

const char* verdictName(TaskVerdict verdict) {
    switch (verdict) {
        case TaskVerdict::Solved: return "solved";
        case TaskVerdict::Unsolved: return "unsolved";
        case TaskVerdict::Refused: return "refused";
        case TaskVerdict::WrongStart: return "wrong-start";
        case TaskVerdict::Empty: return "empty";
    }
    return "empty";
}

const char* verdictText(TaskVerdict verdict) {
    switch (verdict) {
        case TaskVerdict::Solved: return "gelöst";
        case TaskVerdict::Unsolved: return "nicht gelöst";
        case TaskVerdict::Refused: return "abgelehnt";
        case TaskVerdict::WrongStart: return "falsche Startzeilen";
        case TaskVerdict::Empty: return "offen";
    }
    return "offen";
}

// Only graded counts: a graded submission with nothing solved still gives 0, and an empty list
// gives 0.
int gradingExitStatus(const std::vector<SubmissionGrade>& grades) {
    return std::all_of(grades.begin(), grades.end(),
                       [](const SubmissionGrade& grade) { return grade.graded; })
               ? 0
               : 1;
}

}  // namespace tessaro::cli
