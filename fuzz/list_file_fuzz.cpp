// The list file on arbitrary bytes: a file is read whole or refused with a reason; what is
// read writes back to a file that reads the same; and the collections and game it loads can
// be played with, in game mode or not.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/list_commands.h"
#include "files/file_encoding.h"
#include "files/list_file.h"
#include "formula/analysis.h"
#include "formula/kinds.h"
#include "fuzz_check.h"
#include "row_decoder.h"
#include "state_invariants.h"
#include "temp_file_dialogs.h"

namespace {

using namespace tessaro;

ListFileContent contentOf(const TessaroState& state) {
    return listFileContent(state.schemaCollection, state.theoremCollection, state.game);
}

void checkFormat(const std::string& bytes) {
    const FileReading<ListFileContent> reading = parseListFile(bytes);
    if (!reading.ok()) {
        FUZZ_CHECK(reading.content == ListFileContent{});
        return;
    }
    const ListFileContent& content = reading.content;
    FUZZ_CHECK(content.levelPoints.size() >= 1 && content.levelPoints.size() <= MaxLevel);
    for (const std::vector<FormulaText>* entries : {&content.schemas, &content.theorems}) {
        FUZZ_CHECK(entries->size() <= MaxCollectionEntries);
        for (const FormulaText& entry : *entries)
            FUZZ_CHECK(!entry.empty() && entry.size() <= MaxFormulaBytes);
    }
    for (int points : content.levelPoints) FUZZ_CHECK(points >= 0);

    // Entries are formulas of the notation, ASCII alone, so no file read has anything to lose
    // by being written back in Windows-1252.
    for (const std::vector<FormulaText>* entries : {&content.schemas, &content.theorems})
        for (const FormulaText& entry : *entries)
            FUZZ_CHECK(isWellFormedFormula(entry) &&
                       isPropositionalSchema(entry) == (entries == &content.schemas));
    const std::string written = listFileText(content);
    FUZZ_CHECK(!isUtf8FileText(written));
    const FileReading<ListFileContent> again = parseListFile(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.content == content);
    FUZZ_CHECK(listFileText(again.content) == written);
}

void click(TessaroState& state, int id) {
    if (state.window.isVisible(id) && state.window.isEnabled(id)) dispatch(state, id, Event::Click);
    fuzz::checkState(state);
}

void choose(TessaroState& state, int list, int row) {
    if (!state.window.isVisible(list) || row >= static_cast<int>(state.window.rows(list).size()))
        return;
    state.window.selectRow(list, row);
    dispatch(state, list, Event::SelectionChanged);
    fuzz::checkState(state);
}

// Loads the file, in game mode when its size is odd, and plays with what it brought: proves
// and collects (AsA), takes a theorem and a schema (instantiated letter by letter), enters
// them, moves through the levels, starts a level formula, saves and loads again.
void checkCommands(const std::string& bytes) {
    TessaroState state;
    fuzz::TempFileDialogs dialogs("list");
    state.fileDialogs = &dialogs;
    const bool gameMode = bytes.size() % 2 == 1;
    if (gameMode) {
        state.window.setChecked(ids::GameMode, true);
        click(state, ids::GameMode);
    }

    const FileReading<ListFileContent> reading = parseListFile(bytes);
    dialogs.write(bytes);
    click(state, ids::LoadListButton);
    FUZZ_CHECK(state.notices.empty() == reading.ok());
    if (reading.ok()) {
        FUZZ_CHECK(contentOf(state) == reading.content);
        if (gameMode) FUZZ_CHECK(state.game.currentLevel == state.game.highestLevel);
    }

    for (const char* line : {"Es-gilt (AsA) Beh", "Sei A AR", "Also (AsA) SE 1 1"}) {
        const std::string words(line);
        const std::size_t a = words.find(' '), b = words.find(' ', a + 1),
                          c = words.find(' ', b + 1);
        fuzz::typeText(state, ids::Performator, words.substr(0, a));
        fuzz::typeText(state, ids::Formula, words.substr(a + 1, b - a - 1));
        fuzz::typeText(state, ids::Rule, words.substr(b + 1, c - b - 1));
        if (c != std::string::npos) {
            fuzz::typeText(state, ids::ApplicationLine1, "1");
            fuzz::typeText(state, ids::ApplicationLine2, "1");
        }
        fuzz::enterAndCheck(state);
    }
    click(state, ids::CollectSchemaButton);  // into a collection that may be full
    choose(state, ids::TheoremList, 0);
    fuzz::enterAndCheck(state);
    choose(state, ids::SchemaList, static_cast<int>(bytes.size() % 3));
    for (int letter = 0; letter < 4 && state.window.isVisible(ids::AcceptConcreteButton);
         ++letter) {
        fuzz::typeText(state, ids::ConcreteFormula, letter % 2 ? "nB" : "(AkC)");
        click(state, ids::AcceptConcreteButton);
    }
    fuzz::enterAndCheck(state);

    click(state, ids::NextLevelButton);
    click(state, ids::PreviousLevelButton);
    click(state, ids::PreviousLevelButton);
    choose(state, ids::LevelList, 0);
    fuzz::enterAndCheck(state);

    const std::string saved = listFileText(contentOf(state));
    click(state, ids::SaveListButton);
    FUZZ_CHECK(dialogs.read() == saved);
    click(state, ids::LoadListButton);
    FUZZ_CHECK(listFileText(contentOf(state)) == saved);
    state.window.setChecked(ids::GameMode, !gameMode);
    click(state, ids::GameMode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkFormat(bytes);
    checkCommands(bytes);
    return 0;
}
