#include "commands/collect.h"

#include "collections/collection_texts.h"
#include "collections/open_formulas.h"
#include "commands/command_texts.h"
#include "commands/display_glyphs.h"
#include "commands/game_mode.h"
#include "commands/instantiation.h"
#include "commands/ready_line.h"
#include "commands/strict_checking.h"
#include "commands/tessaro_state.h"
#include "formula/kinds.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// What differs between the two collections.
struct CollectionPlace {
    FormulaCollection TessaroState::*collection;
    int list;                     // the list box that shows it
    int button;                   // the button that collects into it
    int bonus;                    // added to a level formula's points when collected into it
    const std::string& whenFull;  // the refusal once all entries are in use
};

const CollectionPlace& placeOf(CollectionKind kind) {
    static const CollectionPlace schemas = {&TessaroState::schemaCollection, ids::SchemaList,
                                            ids::CollectSchemaButton, 5,
                                            collection_texts::SchemaCollectionFull};
    static const CollectionPlace theorems = {&TessaroState::theoremCollection, ids::TheoremList,
                                             ids::CollectTheoremButton, 1,
                                             collection_texts::TheoremCollectionFull};
    return kind == CollectionKind::Schema ? schemas : theorems;
}

// The collection entry behind the selected row; rows and entries stand in the same order.
int selectedEntry(const TessaroState& state, CollectionKind kind) {
    const CollectionPlace& place = placeOf(kind);
    const int row = state.window.selectedRow(place.list);
    return row >= 0 && row < (state.*place.collection).count ? row : -1;
}

void fillList(TessaroState& state, CollectionKind kind) {
    const CollectionPlace& place = placeOf(kind);
    const FormulaCollection& collection = state.*place.collection;
    state.window.clearList(place.list);
    for (int i = 0; i < collection.count; ++i)
        state.window.appendRow(place.list, shownFormula(state.window, collection.entries[i]));
}

}  // namespace

void collectStatement(TessaroState& state, CollectionKind kind) {
    const ProofSheet& sheet = state.sheet;
    if (sheet.lineCount <= 0) return;  // nothing proven on an empty sheet
    // What the collections receive while lines are checked strictly, strict lines may cite:
    // a proof that does not pass would let anything in through them.
    if (!passesStrictChecking(state)) {
        state.notices.push_back(windows1252ToUtf16(command_texts::ProofNotStrict));
        return;
    }
    const CollectionPlace& place = placeOf(kind);
    FormulaCollection& collection = state.*place.collection;
    if (isFull(collection)) {
        state.notices.push_back(windows1252ToUtf16(place.whenFull));
        return;
    }
    // Right after the completing line, the last line and line 0 hold the same statement.
    const FormulaText& last = sheet.lines[sheet.lineCount - 1].formula;
    const FormulaText& statement = sheet.lines[0].formula;
    creditLevelFormula(state, last, place.bonus);

    noteCollectionsChanged(state);
    addEntry(collection, statement);
    state.window.appendRow(place.list, shownFormula(state.window, statement));
    const int struck = strikeOpenFormula(state.game, last);
    if (struck >= 0) state.window.deleteRow(ids::LevelList, struck);
    state.window.hide(place.button);
    state.collectionsUnsaved = true;
}

void collectIntoSchemaCollection(TessaroState& state) {
    collectStatement(state, CollectionKind::Schema);
}

void collectIntoTheoremCollection(TessaroState& state) {
    collectStatement(state, CollectionKind::Theorem);
}

void takeTheorem(TessaroState& state) {
    const int entry = selectedEntry(state, CollectionKind::Theorem);
    if (entry < 0) return;
    // From the entry itself: the display form cannot tell the variable v from the adjunctor.
    prepareLine(state, u"Da", state.theoremCollection.entries[entry], u"Anz");
}

void takeSchema(TessaroState& state) {
    const int entry = selectedEntry(state, CollectionKind::Schema);
    if (entry < 0) return;
    if (isPropositionalSchema(state.sheet.lines[0].formula)) {
        prepareLine(state, u"Also", state.schemaCollection.entries[entry], u"ZR1");
        return;
    }
    startInstantiation(state);
}

void showCollections(TessaroState& state) {
    fillList(state, CollectionKind::Schema);
    fillList(state, CollectionKind::Theorem);
}

}  // namespace tessaro
