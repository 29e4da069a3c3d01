#include "commands/game_mode.h"

#include "collections/collection_texts.h"
#include "collections/level_progress.h"
#include "collections/level_table.h"
#include "collections/open_formulas.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "formula/codepage.h"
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
        state.window.appendRow(ids::LevelList, toDisplayText(formula));
}

void showPercentage(TessaroState& state) {
    setText(state.window, ids::LevelPercent, numberText(shownPercent(state.game)) + texts::Percent);
}

void showLevelButtons(TessaroState& state) {
    state.window.show(ids::NextLevelButton, offersNextLevel(state.game));
    state.window.show(ids::PreviousLevelButton, offersPreviousLevel(state.game));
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
    loadLevelFormulas(game);
    listOpenFormulas(game, state.schemaCollection, state.theoremCollection);
    showLevelList(state);
    showPercentage(state);
    showLevelButtons(state);

    const Level& level = levelOf(game.currentLevel);
    const bool allProven = game.openFormulas.empty();
    const std::string& hint = allProven         ? level.title
                              : levelDone(game) ? texts::EarnTitle
                                                : texts::UnlockNextLevel;
    setText(window, ids::LevelName, level.name);
    setText(window, ids::LevelHint, hint);
    window.show(ids::LevelList, !allProven);
    setText(window, ids::LevelLabel, texts::LevelLabel + numberText(game.currentLevel));
}

void showGameView(TessaroState& state) {
    setCaptions(state, true);
    for (int id :
         {ids::LevelName, ids::LevelList, ids::LevelHint, ids::LevelLabel, ids::LevelPercent})
        state.window.show(id);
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
    if (!goUpLevel(state.game)) return;
    if (state.game.highestLevel != highestBefore) state.collectionsUnsaved = true;
    refreshLevelView(state);
}

void previousLevel(TessaroState& state) {
    if (!goDownLevel(state.game)) return;
    refreshLevelView(state);
}

void startLevelFormula(TessaroState& state) {
    const std::vector<FormulaText>& open = state.game.openFormulas;
    const int row = state.window.selectedRow(ids::LevelList);
    if (row < 0 || row >= static_cast<int>(open.size())) return;
    prepareLine(state, u"Es-gilt", open[row], u"Beh");
}

}  // namespace tessaro
