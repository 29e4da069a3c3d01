#include "commands/strict_checking.h"

#include <algorithm>
#include <span>

#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

std::span<const FormulaText> entriesOf(const FormulaCollection& collection) {
    const int count = std::clamp(collection.count, 0, MaxCollectionEntries);
    return std::span(collection.entries).first(static_cast<std::size_t>(count));
}

}  // namespace

bool strictCheckOn(const TessaroState& state) { return state.window.isChecked(ids::StrictCheck); }

std::optional<StrictCollections> strictCollections(const TessaroState& state) {
    // A task of an exercise sheet has its own collection, whatever the check box says: nobody
    // solves a task by drawing its statement in.
    if (state.exercise) return state.exercise->collection->strict();
    if (!strictCheckOn(state)) return std::nullopt;
    return StrictCollections{entriesOf(state.theoremCollection), entriesOf(state.schemaCollection)};
}

bool passesStrictChecking(const TessaroState& state) {
    const std::optional<StrictCollections> strict = strictCollections(state);
    return !strict || passesStrictCheck(state.sheet, *strict);
}

}  // namespace tessaro
