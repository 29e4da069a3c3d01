#include "commands/collect.h"

#include <cassert>

#include "commands/game_mode.h"
#include "commands/instantiation.h"
#include "commands/ready_line.h"
#include "formula/codepage.h"
#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

struct CollectionControls {
    int list;                     // the list box that shows the collection
    int button;                   // the button that collects into it
    const std::string& whenFull;  // the refusal once all entries are in use
};

CollectionControls controlsOf(const TessaroState& state, const FormulaCollection& collection) {
    if (&collection == &state.schemaCollection)
        return {ids::SchemaList, ids::CollectSchemaButton,
                "Die Schemasammlung ist voll: sie fasst höchstens 99 Aussagen. "
                "Die Aussage wurde nicht aufgenommen."_w1252};
    assert(&collection == &state.theoremCollection);
    return {ids::TheoremList, ids::CollectTheoremButton,
            "Die Theoremsammlung ist voll: sie fasst höchstens 99 Aussagen. "
            "Die Aussage wurde nicht aufgenommen."_w1252};
}

// The collection entry behind the selected row; rows and entries stand in the same order.
int selectedEntry(const TessaroState& state, int list, const FormulaCollection& collection) {
    const int row = state.window.selectedRow(list);
    return row >= 0 && row < collection.count ? row : -1;
}

void fillList(ControlModel& window, int list, const FormulaCollection& collection) {
    window.clearList(list);
    for (int i = 0; i < collection.count; ++i)
        window.appendRow(list, toDisplayText(collection.entries[i]));
}

}  // namespace

void collectStatement(TessaroState& state, FormulaCollection& collection, int bonus) {
    const ProofSheet& sheet = state.sheet;
    if (sheet.lineCount <= 0) return;  // nothing proven on an empty sheet
    const CollectionControls controls = controlsOf(state, collection);
    if (collection.count >= MaxCollectionEntries) {
        state.notices.push_back(windows1252ToUtf16(controls.whenFull));
        return;
    }
    // Right after the completing line, the last line and line 0 hold the same statement.
    const FormulaText& last = sheet.lines[sheet.lineCount - 1].formula;
    const FormulaText& statement = sheet.lines[0].formula;
    creditLevelFormula(state, last, bonus);

    collection.entries[collection.count] = statement;
    state.window.appendRow(controls.list, toDisplayText(statement));
    if (!last.empty()) {
        const int proven = state.window.findRowWithPrefix(ids::LevelList, toDisplayText(last));
        if (proven >= 0) state.window.deleteRow(ids::LevelList, proven);
    }
    state.window.hide(controls.button);
    ++collection.count;
    state.collectionsUnsaved = true;
}

void collectIntoSchemaCollection(TessaroState& state) {
    collectStatement(state, state.schemaCollection, 5);
}

void collectIntoTheoremCollection(TessaroState& state) {
    collectStatement(state, state.theoremCollection, 1);
}

void takeTheorem(TessaroState& state) {
    const int entry = selectedEntry(state, ids::TheoremList, state.theoremCollection);
    if (entry < 0) return;
    // From the entry itself: the display form cannot tell the variable v from the adjunctor.
    prepareLine(state, u"Da", state.theoremCollection.entries[entry], u"Anz");
}

void takeSchema(TessaroState& state) {
    const int entry = selectedEntry(state, ids::SchemaList, state.schemaCollection);
    if (entry < 0) return;
    if (isPropositionalSchema(state.sheet.lines[0].formula)) {
        prepareLine(state, u"Also", state.schemaCollection.entries[entry], u"ZR1");
        return;
    }
    startInstantiation(state);
}

void showCollections(TessaroState& state) {
    fillList(state.window, ids::SchemaList, state.schemaCollection);
    fillList(state.window, ids::TheoremList, state.theoremCollection);
}

}  // namespace tessaro
