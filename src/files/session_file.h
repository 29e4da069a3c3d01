// The session file: the work of a running window in one file, so that a run that ends without
// the window being closed (a crash, a power cut, a kill, a reloaded page) loses nothing.
//
// Windows-1252, each line ended by CR LF:
//   "Tessaro-Sitzung 2" (the version)
//   proof unsaved, collections unsaved, game mode (each 0 or 1), current level, and whether
//   the schema and the theorem collect button are shown (0 or 1), separated by blanks
//   the texts of the entry fields: performator, formula, rule, the three application lines
//   and the concrete formula of an instantiation, one per line
//   the byte count of the derivation file, then the derivation file as "Ableitung speichern"
//   writes it
//   the byte count of the list file, then the list file as "... speichern" writes it
//   from version 2 on: the byte count of the exercise sheet in work, then the sheet as its
//   file has it (0 and nothing while no sheet is open); with a sheet, the byte count of the
//   work on it, then the work as "Abgabe speichern" writes it, and the number of the task shown
// A file of version 1 reads as a session without a sheet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/derivation_file.h"
#include "files/exercise_sheet.h"
#include "files/list_file.h"
#include "files/submission_file.h"

namespace tessaro {

// The state line. A flag is read as set when its number is not 0.
struct SessionState {
    bool proofUnsaved = false;
    bool collectionsUnsaved = false;
    bool gameMode = false;
    int currentLevel = 1;
    bool schemaCollectShown = false;
    bool theoremCollectShown = false;
    bool operator==(const SessionState&) const = default;
};

// The entry fields as they were typed, Windows-1252; a line break in one is written as a blank.
struct SessionFields {
    std::string performator, formula, rule;
    std::array<std::string, 3> applicationLines;
    std::string concreteFormula;
    bool operator==(const SessionFields&) const = default;
};

// An exercise sheet in work: the sheet, every task's rows with the student's name and number,
// and the task the proof area shows.
struct SessionExercise {
    ExerciseSheet sheet;
    Submission work;
    int shownTask = 1;
};

struct Session {
    SessionState state;
    SessionFields fields;
    DerivationRows rows;  // the entered lines, as the derivation file gives them back
    ListFileContent lists;
    std::optional<SessionExercise> exercise;
};

// The bytes of the file; the derivation part is written from the rows as they stand.
std::string sessionFileText(const Session& session);

// The session, or nothing when the bytes are no whole session file: another version, a part
// cut short or a count beyond the end, a value that is no number, a derivation or list file
// that does not read, or a byte behind the list file. Nothing of a damaged file counts.
std::optional<Session> parseSessionFile(std::string_view bytes);

}  // namespace tessaro
