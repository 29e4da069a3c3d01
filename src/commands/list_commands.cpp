#include "commands/list_commands.h"

#include <cassert>

#include "collections/level_progress.h"
#include "commands/collect.h"
#include "commands/file_questions.h"
#include "commands/game_mode.h"
#include "commands/tessaro_state.h"
#include "files/file_texts.h"
#include "files/text_file.h"

namespace tessaro {
namespace {

// The reader refuses what would not fit into a collection or the game.
static_assert(MaxListEntries == MaxCollectionEntries);
static_assert(MaxListLevel == MaxLevel);

std::vector<FormulaText> entriesOf(const FormulaCollection& collection) {
    return {collection.entries.begin(), collection.entries.begin() + collection.count};
}

void fill(FormulaCollection& collection, const std::vector<FormulaText>& entries) {
    collection = {};
    for (const FormulaText& entry : entries) addEntry(collection, entry);
}

}  // namespace

ListFileContent listFileContent(const FormulaCollection& schemas, const FormulaCollection& theorems,
                                const GameState& game) {
    assert(game.highestLevel >= 1 && game.highestLevel <= MaxLevel);
    ListFileContent content{entriesOf(schemas), entriesOf(theorems), {}};
    for (int level = 1; level <= game.highestLevel; ++level)
        content.levelPoints.push_back(game.levelPoints[level]);
    return content;
}

void saveCollections(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath(fileQuestion(state, FileKind::Collections));
    if (!path) return;
    const std::string problem = replaceFileContents(
        *path,
        listFileText(listFileContent(state.schemaCollection, state.theoremCollection, state.game)));
    if (!problem.empty()) {
        state.notices.push_back(file_texts::listSaveNotice(*path, problem));
        return;
    }
    rememberFile(state, FileKind::Collections, *path);
    state.collectionsUnsaved = false;
}

void loadCollections(TessaroState& state) {
    // Only a file read in full replaces the collections and the game; a cancellation or a
    // broken file leaves them as they are.
    const auto path = state.fileDialogs->askOpenPath(openQuestion(state, FileKind::Collections));
    if (!path) return;
    const FileReading<ListFileContent> reading = readListFile(*path);
    if (!reading.ok()) {
        state.notices.push_back(file_texts::listLoadNotice(*path, reading.problem));
        return;
    }

    const ListFileContent& content = reading.content;
    noteCollectionsChanged(state);
    fill(state.schemaCollection, content.schemas);
    fill(state.theoremCollection, content.theorems);
    // The points of the levels above the file's highest level keep their values; the level list
    // stays empty until the level view is rebuilt.
    restoreProgress(state.game, content.levelPoints);
    rememberFile(state, FileKind::Collections, *path);
    state.collectionsUnsaved = false;

    showCollections(state);
    showLoadedGame(state);
}

}  // namespace tessaro
