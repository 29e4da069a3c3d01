// The list file on arbitrary bytes: a file is read whole or refused with a reason; what is
// read writes back to a file that reads the same; and the collections and game it loads can
// be played with, in game mode or not.
#include <cstdint>
#include <string>

#include "files/list_file.h"
#include "fuzz_check.h"
#include "row_decoder.h"
#include "state_invariants.h"
#include "temp_file_dialogs.h"

namespace {

using namespace tessaro;

bool sameCollection(const FormulaCollection& a, const FormulaCollection& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i)
        if (a.entries[i] != b.entries[i]) return false;
    return true;
}

GameState gameOf(const ListFileContent& content) {
    GameState game;
    game.highestLevel = content.highestLevel;
    game.levelPoints = content.levelPoints;
    return game;
}

bool sameContent(const ListFileContent& a, const ListFileContent& b) {
    if (!sameCollection(a.schemas, b.schemas) || !sameCollection(a.theorems, b.theorems) ||
        a.highestLevel != b.highestLevel)
        return false;
    for (int level = 1; level <= a.highestLevel; ++level)
        if (a.levelPoints[level] != b.levelPoints[level]) return false;
    return true;
}

void checkFormat(const std::string& bytes) {
    const ListFileReading reading = readListFile(bytes);
    if (!reading.ok) {
        FUZZ_CHECK(!reading.problem.empty());
        return;
    }
    const ListFileContent& content = reading.content;
    FUZZ_CHECK(content.highestLevel >= 1 && content.highestLevel <= MaxLevel);
    for (const FormulaCollection* collection : {&content.schemas, &content.theorems}) {
        FUZZ_CHECK(collection->count >= 0 && collection->count <= MaxCollectionEntries);
        for (int i = 0; i < collection->count; ++i)
            FUZZ_CHECK(!collection->entries[i].empty() &&
                       collection->entries[i].size() <= MaxListFileFormulaLength);
    }
    for (int level = 1; level <= content.highestLevel; ++level)
        FUZZ_CHECK(content.levelPoints[level] >= 0);

    const std::string written = listFileText(content.schemas, content.theorems, gameOf(content));
    const ListFileReading again = readListFile(written);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(sameContent(again.content, content));
    FUZZ_CHECK(listFileText(again.content.schemas, again.content.theorems,
                            gameOf(again.content)) == written);
}

void click(TessaroState& state, int id) {
    if (state.window.isVisible(id) && state.window.isEnabled(id))
        dispatch(state, id, Event::Click);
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

    const ListFileReading reading = readListFile(bytes);
    dialogs.write(bytes);
    click(state, ids::LoadListButton);
    FUZZ_CHECK(state.notices.empty() == reading.ok);
    if (reading.ok) {
        FUZZ_CHECK(sameCollection(state.schemaCollection, reading.content.schemas));
        FUZZ_CHECK(sameCollection(state.theoremCollection, reading.content.theorems));
        FUZZ_CHECK(state.game.highestLevel == reading.content.highestLevel);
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
    for (int letter = 0; letter < 4 && state.window.isVisible(ids::AcceptConcreteButton); ++letter) {
        fuzz::typeText(state, ids::ConcreteFormula, letter % 2 ? "nB" : "(AkC)");
        click(state, ids::AcceptConcreteButton);
    }
    fuzz::enterAndCheck(state);

    click(state, ids::NextLevelButton);
    click(state, ids::PreviousLevelButton);
    click(state, ids::PreviousLevelButton);
    choose(state, ids::LevelList, 0);
    fuzz::enterAndCheck(state);

    const std::string saved = listFileText(state.schemaCollection, state.theoremCollection, state.game);
    click(state, ids::SaveListButton);
    FUZZ_CHECK(dialogs.read() == saved);
    click(state, ids::LoadListButton);
    FUZZ_CHECK(listFileText(state.schemaCollection, state.theoremCollection, state.game) == saved);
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
