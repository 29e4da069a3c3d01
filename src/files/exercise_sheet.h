// The exercise sheet: a teacher's text file of tasks, written by hand in any editor.
//
//   # comments start with #, blank lines are ignored
//   Übungsblatt: Blatt 3 – Quantoren
//   Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x))
//   Hinweis: Beginne mit einer Annahme.
//   Aufgabe 2 (3 Punkte): (AsB), nB ⊢ nA
//
// The title comes first; each task is a statement (a proof task) or premises, "⊢" or "|-" and a
// conclusion (a derivation task), its formulas in letters or in glyphs as the formula field
// takes them; a hint belongs to the task above it. UTF-8 (with or without a byte order mark),
// otherwise Windows-1252; CR LF or LF. Nothing else is read from a sheet.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "proof/exercise_task.h"

namespace tessaro {

inline constexpr int MaxSheetTasks = 50;
inline constexpr int MaxTaskPoints = 100;

struct ExerciseSheet {
    std::string title;                // Windows-1252
    std::vector<ExerciseTask> tasks;  // numbered 1, 2, 3, ...; formulas in letters
    std::vector<std::string> hints;   // one per task, Windows-1252; empty when it has none
    bool operator==(const ExerciseSheet&) const = default;
};

// The sheet, or the first rule it breaks, with its line: the whole file is checked before a
// task counts, every formula as it would be entered as a starting line of its task.
FileReading<ExerciseSheet> parseExerciseSheet(std::string_view bytes);
FileReading<ExerciseSheet> readExerciseSheet(const std::filesystem::path& path);

// The sheet as a file of its own, UTF-8 with LF: what parseExerciseSheet reads back as the
// same sheet (the formulas in letters, each hint under its task, no comments).
std::string exerciseSheetFileText(const ExerciseSheet& sheet);

// What the fingerprint is taken over, UTF-8, one line each: the title, then per task its
// number, its points and its formulas in letters, the premises parted by ", " and " |- " (no
// formula holds a blank, so no two sheets share a text). Comments, hints, blank lines and the way
// the file spells a task (glyphs, blanks, "⊢" or "|-", "Punkt" or "Punkte") do not count, so a
// corrected hint keeps every submission to the sheet.
std::string normalisedSheetText(const ExerciseSheet& sheet);

// SHA-256 of the normalised text, 64 lowercase hexadecimal digits.
std::string sheetFingerprint(const ExerciseSheet& sheet);

}  // namespace tessaro
