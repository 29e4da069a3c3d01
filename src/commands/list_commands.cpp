#include "commands/list_commands.h"

#include "commands/collect.h"
#include "commands/game_mode.h"
#include "commands/tessaro_state.h"
#include "files/list_file.h"
#include "files/text_file.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// ---- Notices ----

std::u16string loadNotice(const fs::path& path, const std::string& problem) {
    return windows1252ToUtf16("Die Datei „"_w1252) + pathText(path) +
           windows1252ToUtf16("“ kann nicht als Schema- / Theoremliste geladen werden: "_w1252 +
                              problem + " Sammlungen und Spielstand bleiben unverändert."_w1252);
}

std::u16string saveNotice(const fs::path& path, const std::string& problem) {
    return windows1252ToUtf16("Die Schema- / Theoremliste kann nicht in der Datei „"_w1252) +
           pathText(path) +
           windows1252ToUtf16(
               "“ gespeichert werden: "_w1252 + problem +
               " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

}  // namespace

void saveCollections(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath();
    if (!path) return;
    const std::string problem = replaceFileContents(
        *path, listFileText(state.schemaCollection, state.theoremCollection, state.game));
    if (!problem.empty()) {
        state.notices.push_back(saveNotice(*path, problem));
        return;
    }
    state.collectionsUnsaved = false;
}

void loadCollections(TessaroState& state) {
    // Only a file read in full replaces the collections and the game; a cancellation or a
    // broken file leaves them as they are.
    const auto path = state.fileDialogs->askOpenPath();
    if (!path) return;
    std::string bytes;
    const std::string problem = readWholeFile(*path, bytes);
    if (!problem.empty()) {
        state.notices.push_back(loadNotice(*path, problem));
        return;
    }
    const ListFileReading reading = readListFile(bytes);
    if (!reading.ok) {
        state.notices.push_back(loadNotice(*path, reading.problem));
        return;
    }

    const ListFileContent& content = reading.content;
    state.schemaCollection = content.schemas;
    state.theoremCollection = content.theorems;
    state.game.highestLevel = content.highestLevel;
    for (int level = 1; level <= content.highestLevel; ++level)
        state.game.levelPoints[level] = content.levelPoints[level];  // higher levels keep theirs
    state.collectionsUnsaved = false;

    showCollections(state);
    state.window.clearList(ids::LevelList);
    if (state.window.isChecked(ids::GameMode)) showGameView(state);
}

}  // namespace tessaro
