#include "commands/game_mode.h"

#include "collections/level_progress.h"
#include "collections/level_table.h"
#include "commands/ready_line.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

bool gameModeOn(const TessaroState& state) {
    return state.window.isChecked(ids::GameMode);
}

// The percentage, capped at 100, into its static; true when the level is done.
bool showPercentage(TessaroState& state) {
    int percent = levelPercent(state.game);
    const bool done = percent >= 100;
    if (done) percent = 100;
    state.window.setText(ids::LevelPercent, windows1252ToUtf16(numberText(percent) + "%"));
    return done;
}

// ">>" leads to the next level; there is none after the last.
void offerNextLevel(TessaroState& state) {
    if (state.game.currentLevel < MaxLevel) state.window.show(ids::NextLevelButton);
}

// A level formula still to prove: not in either collection, not already listed.
bool stillToProve(const ControlModel& window, const DisplayText& shown) {
    for (int list : {ids::SchemaList, ids::TheoremList, ids::LevelList})
        if (window.findRowWithPrefix(list, shown) >= 0) return false;
    return true;
}

void setCaptions(TessaroState& state, bool game) {
    state.window.setText(ids::LoadListButton,
                         game ? u"Spielstand laden" : u"Schema- / Theoremliste laden");
    state.window.setText(ids::SaveListButton,
                         game ? u"Spielstand speichern" : u"Schema- / Theoremliste speichern");
}

}  // namespace

void initLevelList(TessaroState& state) {
    const GameState& game = state.game;
    for (int i = 0; i < game.levelFormulaCount && i < MaxLevelFormulas; ++i)
        state.window.appendRow(ids::LevelList, toDisplayText(game.levelFormulas[i]));
}

void refreshLevelView(TessaroState& state) {
    GameState& game = state.game;
    ControlModel& window = state.window;
    loadLevelFormulas(game);

    window.clearList(ids::LevelList);
    for (int i = 0; i < game.levelFormulaCount; ++i) {
        const DisplayText shown = toDisplayText(game.levelFormulas[i]);
        if (stillToProve(window, shown)) window.appendRow(ids::LevelList, shown);
    }

    const bool done = showPercentage(state);
    if (done) offerNextLevel(state);
    const Level& level = levelOf(game.currentLevel);
    const std::string& hint =
        done ? "Beweise die restlichen Aussagen um einen Titel zu erhalten:"_w1252
             : "Beweise diese Formeln um das nächste Level freizuschalten:"_w1252;
    window.setText(ids::LevelName, windows1252ToUtf16(level.name));
    const bool allProven = window.rows(ids::LevelList).empty();
    window.setText(ids::LevelHint, windows1252ToUtf16(allProven ? level.title : hint));
    window.show(ids::LevelList, !allProven);
    window.setText(ids::LevelLabel, windows1252ToUtf16("Level:" + numberText(game.currentLevel)));
}

void showGameView(TessaroState& state) {
    ControlModel& window = state.window;
    setCaptions(state, true);
    for (int id :
         {ids::LevelName, ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent})
        window.show(id);
    state.game.currentLevel = state.game.highestLevel;
    window.hide(ids::NextLevelButton);
    window.show(ids::PreviousLevelButton, state.game.currentLevel > 1);
    refreshLevelView(state);
}

void hideGameView(TessaroState& state) {
    setCaptions(state, false);
    for (int id : {ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent,
                   ids::LevelName, ids::NextLevelButton, ids::PreviousLevelButton})
        state.window.hide(id);
}

void creditLevelFormula(TessaroState& state, const FormulaText& formula, int bonus) {
    const int index = levelFormulaIndex(state.game, formula);
    if (index < 0) return;
    addLevelPoints(state.game, index + bonus);
    state.collectionsUnsaved = true;
    if (showPercentage(state) && gameModeOn(state)) offerNextLevel(state);
}

void toggleGameMode(TessaroState& state) {
    if (gameModeOn(state))
        showGameView(state);
    else
        hideGameView(state);
}

void nextLevel(TessaroState& state) {
    GameState& game = state.game;
    if (game.currentLevel >= MaxLevel) return;
    ++game.currentLevel;
    if (game.currentLevel >= game.highestLevel) {
        if (game.currentLevel > game.highestLevel) state.collectionsUnsaved = true;
        game.highestLevel = game.currentLevel;
        state.window.hide(ids::NextLevelButton);
    }
    state.window.show(ids::PreviousLevelButton);
    refreshLevelView(state);
}

void previousLevel(TessaroState& state) {
    GameState& game = state.game;
    if (game.currentLevel <= 1) return;
    --game.currentLevel;
    if (game.currentLevel == 1) state.window.hide(ids::PreviousLevelButton);
    state.window.show(ids::NextLevelButton);  // a level below the highest is done
    refreshLevelView(state);
}

void startLevelFormula(TessaroState& state) {
    const int row = state.window.selectedRow(ids::LevelList);
    if (row < 0) return;
    const DisplayText shown = state.window.rows(ids::LevelList)[row];
    prepareLine(state, u"Es-gilt", toInternalText(shown), u"Beh");
}

}  // namespace tessaro
