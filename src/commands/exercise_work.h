// An exercise sheet worked in the window: the sheet, each task's rows as the student left them,
// and the task the proof area shows. Inside a task its starting lines stay on the sheet, and
// "Anz" and "ZR1" draw only on the task's own collection, whatever "Strenge Prüfung" says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/derivation_file.h"
#include "files/exercise_sheet.h"
#include "files/submission_file.h"
#include "proof/exercise_task.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

struct TessaroState;

enum class TaskProgress { Open, Begun, Solved };

struct ExerciseWork {
    ExerciseSheet sheet;
    std::string fingerprint;
    std::vector<DerivationRows> taskRows;  // per task, as last left; the shown task's rows stand
                                           // on the sheet
    std::vector<TaskProgress> progress;    // per task; the shown task's follows the sheet
    int shown = 0;                         // the index of the task the proof area shows
    std::optional<TaskCollection> collection;  // what "Anz" and "ZR1" may bring in there
    // What the sheet shelf last got: the work as it stood at this revision of the proof area,
    // with this task shown and these names. Only a change of one of them writes it again.
    struct Shelved {
        std::uint64_t sheetRevision = 0;
        int shown = -1;
        std::u16string name, number;
        bool operator==(const Shelved&) const = default;
    } shelved;
};

// The task the proof area shows; nullptr while no sheet is open.
const ExerciseTask* shownTask(const TessaroState& state);

// The rows of the proof area that no deletion takes: line 0, or the shown task's starting lines.
int fixedRows(const TessaroState& state);

// How far the work on a task has come, read off the sheet it stands on.
TaskProgress progressOn(const ProofSheet& sheet, const ExerciseTask& task);

// Task `task`'s collection: its premises and the statements of the earlier tasks solved.
TaskCollection taskCollection(const ExerciseWork& work, int task);

// The whole work as a submission: every task's rows, the shown one's from the sheet, and the
// name and number as the fields hold them.
Submission submissionOf(const TessaroState& state);

}  // namespace tessaro
