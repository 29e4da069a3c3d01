#include "commands/game_mode.h"

#include "collections/collection_texts.h"
#include "collections/level_progress.h"
#include "collections/level_table.h"
#include "collections/open_formulas.h"
#include "commands/display_glyphs.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

namespace texts = collection_texts;

bool gameModeOn(const TessaroState& state) { return state.window.isChecked(ids::GameMode); }

void setText(ControlModel& window, int id, const std::string& text) {
    window.setText(id, windows1252ToUtf16(text));
}

// The level list shows the open formulas of the game state, in their order.
void showLevelList(TessaroState& state) {
    state.window.clearList(ids::LevelList);
    for (const FormulaText& formula : state.game.openFormulas)
        state.window.appendRow(ids::LevelList, shownFormula(state.window, formula));
}

void showPercentage(TessaroState& state) {
    setText(state.window, ids::LevelPercent, numberText(shownPercent(state.game)) + texts::Percent);
}

void showLevelButtons(TessaroState& state) {
    state.window.show(ids::NextLevelButton, offersNextLevel(state.game));
    state.window.show(ids::PreviousLevelButton, offersPreviousLevel(state.game));
}

// The hint line and the level list as the progress stands: the title once every formula of the
// level is proven, which hides the emptied list; from 100 per cent the call to earn the title;
// below it the call to unlock the next level.
void showLevelProgress(TessaroState& state) {
    const GameState& game = state.game;
    const bool allProven = game.openFormulas.empty();
    const std::string& hint = allProven         ? levelOf(game.currentLevel).title
                              : levelDone(game) ? texts::EarnTitle
                                                : texts::UnlockNextLevel;
    setText(state.window, ids::LevelHint, hint);
    state.window.show(ids::LevelList, !allProven);
}

void setCaptions(TessaroState& state, bool game) {
    setText(state.window, ids::LoadListButton,
            game ? texts::LoadGameCaption : texts::LoadListCaption);
    setText(state.window, ids::SaveListButton,
            game ? texts::SaveGameCaption : texts::SaveListCaption);
}

}  // namespace

void initLevelList(TessaroState& state) { showLevelList(state); }

// The title is decided only here: collecting the last open formula empties the list, but the
// title follows at the next rebuild.
void refreshLevelView(TessaroState& state) {
    GameState& game = state.game;
    ControlModel& window = state.window;
    noteCollectionsChanged(state);
    loadLevelFormulas(game);
    listOpenFormulas(game, state.schemaCollection, state.theoremCollection);
    showLevelList(state);
    showPercentage(state);
    showLevelButtons(state);
    showLevelProgress(state);
    setText(window, ids::LevelName, levelOf(game.currentLevel).name);
    setText(window, ids::LevelLabel, texts::LevelLabel + numberText(game.currentLevel));
}

void showGameView(TessaroState& state) {
    setCaptions(state, true);
    for (int id :
         {ids::LevelName, ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent})
        state.window.show(id);
    noteCollectionsChanged(state);
    enterHighestLevel(state.game);
    refreshLevelView(state);
}

void hideGameView(TessaroState& state) {
    setCaptions(state, false);
    for (int id : {ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent,
                   ids::LevelName, ids::NextLevelButton, ids::PreviousLevelButton})
        state.window.hide(id);
}

void showLoadedGame(TessaroState& state) {
    showLevelList(state);
    if (gameModeOn(state)) showGameView(state);
}

void creditLevelFormula(TessaroState& state, const FormulaText& formula, int bonus) {
    noteCollectionsChanged(state);
    if (!creditFormula(state.game, formula, bonus)) return;
    state.collectionsUnsaved = true;
    showPercentage(state);
    if (gameModeOn(state)) showLevelButtons(state);
}

void toggleGameMode(TessaroState& state) {
    if (gameModeOn(state))
        showGameView(state);
    else
        hideGameView(state);
}

void nextLevel(TessaroState& state) {
    const int highestBefore = state.game.highestLevel;
    noteCollectionsChanged(state);
    if (!goUpLevel(state.game)) return;
    if (state.game.highestLevel != highestBefore) state.collectionsUnsaved = true;
    refreshLevelView(state);
}

void previousLevel(TessaroState& state) {
    noteCollectionsChanged(state);
    if (!goDownLevel(state.game)) return;
    refreshLevelView(state);
}

void startLevelFormula(TessaroState& state) {
    const std::vector<FormulaText>& open = state.game.openFormulas;
    const int row = state.window.selectedRow(ids::LevelList);
    if (row < 0 || row >= static_cast<int>(open.size())) return;
    // The sheet is not cleared: on a sheet with lines the student resets first, or the line
    // entry refuses "Es-gilt" below line 0.
    prepareLine(state, u"Es-gilt", open[row], u"Beh");
}

}  // namespace tessaro
