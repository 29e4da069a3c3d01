// The student's side of an exercise sheet: "Übungsblatt öffnen" (1070), the task list (1071),
// "Abgabe speichern" (1075) and "Übungsblatt schließen" (1076). While a sheet is open the proof
// area shows one of its tasks; picking another keeps the work of the one left.
#pragma once

#include <filesystem>

#include "files/session_file.h"

namespace tessaro {

struct TessaroState;

void openExerciseSheet(TessaroState& state);  // asks for the file
// The sheet in this file, opened at its first task; a file that is no sheet is a notice and
// leaves everything as it is. False when the sheet was not opened.
bool openExerciseSheetFile(TessaroState& state, const std::filesystem::path& path);
// "Übungsblatt öffnen" with this file as the answer to its question, as a command: from the
// desktop program's command line, or from the page's address.
void openExerciseSheetAt(TessaroState& state, const std::filesystem::path& path);
void pickExerciseTask(TessaroState& state);    // the task picked in 1071 goes into the proof area
void saveSubmission(TessaroState& state);      // asks for a path, writes every task's work
void closeExerciseSheet(TessaroState& state);  // back to free work, after a question when the
                                               // work was not handed in

// After every command: the shown task's progress follows its sheet, and the list shows it.
void followExerciseWork(TessaroState& state);

// The work as a recovery file kept it; the sheet's lines themselves come back with the rest.
SessionExercise exerciseOfSession(const TessaroState& state);
void restoreExerciseWork(TessaroState& state, const SessionExercise& saved);

}  // namespace tessaro
