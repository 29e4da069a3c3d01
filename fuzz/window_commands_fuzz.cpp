// The main window driven by a sequence of commands decoded from the input, each one only
// when a student could give it (its control shown and enabled), with the state checked
// after every command and the two files checked to bring back what they saved.
#include <cstdint>
#include <string>

#include "byte_stream.h"
#include "commands.h"
#include "commands/list_commands.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "fuzz_check.h"
#include "row_decoder.h"
#include "state_invariants.h"
#include "temp_file_dialogs.h"

namespace {

using namespace tessaro;
using namespace tessaro::fuzz;

bool usable(const TessaroState& state, int id) {
    return state.window.isVisible(id) && state.window.isEnabled(id);
}

void click(TessaroState& state, int id) {
    if (usable(state, id)) dispatch(state, id, Event::Click);
}

// Chooses a row of a shown list (the selection-change event runs), if it has one.
void choose(TessaroState& state, int list, std::uint8_t which) {
    const auto rows = static_cast<int>(state.window.rows(list).size());
    if (!usable(state, list) || rows == 0) return;
    state.window.selectRow(list, which % rows);
    dispatch(state, list, Event::SelectionChanged);
}

void derivationRoundTrip(TessaroState& state, fuzz::TempFileDialogs& dialogs) {
    const std::string before = derivationFileText(state.sheet);
    click(state, ids::SaveDerivationButton);
    FUZZ_CHECK(state.notices.empty());
    FUZZ_CHECK(dialogs.read() == before);
    click(state, ids::ResetButton);
    click(state, ids::LoadDerivationButton);
    FUZZ_CHECK(state.notices.empty());
    FUZZ_CHECK(derivationFileText(state.sheet) == before);
}

void listRoundTrip(TessaroState& state, fuzz::TempFileDialogs& dialogs) {
    const std::string before =
        listFileText(listFileContent(state.schemaCollection, state.theoremCollection, state.game));
    click(state, ids::SaveListButton);
    FUZZ_CHECK(state.notices.empty());
    FUZZ_CHECK(dialogs.read() == before);
    click(state, ids::LoadListButton);
    FUZZ_CHECK(state.notices.empty());
    FUZZ_CHECK(listFileText(listFileContent(state.schemaCollection, state.theoremCollection,
                                            state.game)) == before);
}

// Every line of a proof built in the window cites only lines before it: entered lines are
// checked, and deleting a line renumbers the citations behind it. (A derivation file made by
// hand may cite anything; here files come only from the window's own saves.)
void checkCitations(const TessaroState& state) {
    for (int i = 0; i < state.sheet.lineCount; ++i)
        for (int cited : state.sheet.lines[i].applicationLines)
            FUZZ_CHECK(cited == NoLine || (cited >= 0 && cited < i));
}

void run(TessaroState& state, fuzz::TempFileDialogs& dialogs, fuzz::ByteReader& in) {
    switch (static_cast<Command>(in.byte() % CommandCount)) {
        case TypeAndEnter: fuzz::typeRow(state, in); return fuzz::enterAndCheck(state);
        case Enter: return fuzz::enterAndCheck(state);
        case DeleteLine:
            choose(state, ids::FormulaList, in.byte());
            return click(state, ids::DeleteLineButton);
        case Reset: return click(state, ids::ResetButton);
        case CollectSchema: return click(state, ids::CollectSchemaButton);
        case CollectTheorem: return click(state, ids::CollectTheoremButton);
        case TakeSchema: return choose(state, ids::SchemaList, in.byte());
        case TakeTheorem: return choose(state, ids::TheoremList, in.byte());
        case AcceptConcrete:
            if (usable(state, ids::ConcreteFormula))
                fuzz::typeText(state, ids::ConcreteFormula, fuzz::decodeFormula(in));
            return click(state, ids::AcceptConcreteButton);
        case ToggleGameMode:
            state.window.setChecked(ids::GameMode, !state.window.isChecked(ids::GameMode));
            return click(state, ids::GameMode);
        case ChooseLevelFormula: return choose(state, ids::LevelList, in.byte());
        case NextLevel: return click(state, ids::NextLevelButton);
        case PreviousLevel: return click(state, ids::PreviousLevelButton);
        case TypeFormula: return fuzz::typeText(state, ids::Formula, fuzz::decodeFormula(in));
        case ChooseProofLine: return choose(state, ids::FormulaList, in.byte());
        case DerivationRoundTrip: return derivationRoundTrip(state, dialogs);
        case ListRoundTrip: return listRoundTrip(state, dialogs);
        case AnyEvent: {
            // Any event of the table on its control, as far as the control can take it.
            const auto table = eventTable();
            const EventEntry& entry = table[in.byte() % table.size()];
            if (entry.event == Event::Click) return click(state, entry.controlId);
            if (entry.event == Event::SelectionChanged)
                return choose(state, entry.controlId, in.byte());
            if (usable(state, entry.controlId)) dispatch(state, entry.controlId, entry.event);
            return;
        }
        case CommandCount: return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TessaroState state;
    fuzz::TempFileDialogs dialogs("window");
    state.fileDialogs = &dialogs;
    fuzz::ByteReader in(data, size);
    for (int commands = 0; !in.empty() && commands < 400; ++commands) {
        state.notices.clear();  // the window shows them and lets them go
        run(state, dialogs, in);
        fuzz::checkState(state);
        checkCitations(state);
    }
    return 0;
}
