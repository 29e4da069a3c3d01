// What holds of the program's state after every command, and what an Enter must leave.
#pragma once

#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "formula/kinds.h"
#include "formula/preview.h"
#include "fuzz_check.h"
#include "rules/rule_table.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"
#include "window/control_ids.h"

namespace tessaro::fuzz {

// How many application-line fields a rule opens, from the first on.
inline int openFields(const std::string& code) {
    const Rule* rule = findRule(code);
    return rule != nullptr ? rule->citedFields : 0;
}

inline void checkList(const ControlModel& window, int id) {
    const int rows = static_cast<int>(window.rows(id).size());
    FUZZ_CHECK(window.selectedRow(id) >= -1 && window.selectedRow(id) < rows);
}

inline void checkCollection(const ControlModel& window, const FormulaCollection& collection,
                            int list) {
    FUZZ_CHECK(collection.count >= 0 && collection.count <= MaxCollectionEntries);
    FUZZ_CHECK(window.rows(list).size() == static_cast<std::size_t>(collection.count));
    for (int i = 0; i < collection.count; ++i)
        FUZZ_CHECK(window.rows(list)[i] == toDisplayText(collection.entries[i]));
}

inline void checkState(const TessaroState& state) {
    const ProofSheet& sheet = state.sheet;
    const ControlModel& window = state.window;
    const int count = sheet.lineCount;
    FUZZ_CHECK(count >= 0 && count <= MaxLines);

    // The three proof columns show exactly the entered lines.
    for (int id : {ids::NumberList, ids::FormulaList, ids::RuleList})
        FUZZ_CHECK(window.rows(id).size() == static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        FUZZ_CHECK(window.rows(ids::FormulaList)[i] == toDisplayText(sheet.lines[i].formula));
        FUZZ_CHECK(
            window.rows(ids::NumberList)[i].starts_with(windows1252ToUtf16(numberText(i) + ".")));
    }
    // Behind the row under entry nothing is left that a later line could pick up.
    for (int i = count + 1; i < MaxLines; ++i) {
        const ProofLine& line = sheet.lines[i];
        FUZZ_CHECK(line.performator.empty() && line.formula.empty() && line.rule.empty());
        FUZZ_CHECK(line.message.empty());
        for (int slot : line.applicationLines) FUZZ_CHECK(slot == NoLine);
    }

    // The rule field decides which application-line fields are open.
    const int open = openFields(utf16ToWindows1252(window.text(ids::Rule)));
    FUZZ_CHECK(window.isEnabled(ids::ApplicationLine1) == (open >= 1));
    FUZZ_CHECK(window.isEnabled(ids::ApplicationLine2) == (open >= 2));
    FUZZ_CHECK(window.isEnabled(ids::ApplicationLine3) == (open >= 3));

    // A collect button offers only a statement that the last line has just proven, and only
    // the button of the statement's kind.
    for (int button : {ids::CollectSchemaButton, ids::CollectTheoremButton}) {
        if (!window.isVisible(button)) continue;
        FUZZ_CHECK(count >= 2 && sheet.lines[count - 1].formula == sheet.lines[0].formula);
        FUZZ_CHECK(isPropositionalSchema(sheet.lines[0].formula) ==
                   (button == ids::CollectSchemaButton));
    }

    // The preview shows the formula field as it stands.
    FUZZ_CHECK(window.text(ids::Preview) == formulaPreviewText(window.text(ids::Formula)));

    checkCollection(window, state.schemaCollection, ids::SchemaList);
    checkCollection(window, state.theoremCollection, ids::TheoremList);

    const GameState& game = state.game;
    FUZZ_CHECK(game.currentLevel >= 1 && game.currentLevel <= MaxLevel);
    FUZZ_CHECK(game.highestLevel >= 1 && game.highestLevel <= MaxLevel);
    FUZZ_CHECK(game.levelFormulaCount >= 0 && game.levelFormulaCount <= MaxLevelFormulas);
    for (int level = 1; level <= MaxLevel; ++level) FUZZ_CHECK(game.levelPoints[level] >= 0);
    FUZZ_CHECK(window.rows(ids::LevelList).size() <= MaxLevelFormulas);
    // The level list shows the level formulas still to prove, as the game state keeps them.
    FUZZ_CHECK(window.rows(ids::LevelList).size() == game.openFormulas.size());
    for (std::size_t i = 0; i < game.openFormulas.size() && i < window.rows(ids::LevelList).size();
         ++i)
        FUZZ_CHECK(window.rows(ids::LevelList)[i] == toDisplayText(game.openFormulas[i]));

    const InstantiationState& dialogue = state.instantiation;
    FUZZ_CHECK(dialogue.letterIndex >= 0 &&
               dialogue.letterIndex <= static_cast<int>(dialogue.pendingLetters.size()));

    for (int id : {ids::NumberList, ids::FormulaList, ids::RuleList, ids::SchemaList,
                   ids::TheoremList, ids::LevelList})
        checkList(window, id);
}

// Presses "Enter" and checks that the line was either admitted as a correct line or refused
// with the sheet as it was.
inline void enterAndCheck(TessaroState& state) {
    const int n = state.sheet.lineCount;
    const std::string typedRule = utf16ToWindows1252(state.window.text(ids::Rule));
    const int open = openFields(typedRule);
    dispatch(state, ids::EnterButton, Event::Click);
    const int after = state.sheet.lineCount;
    FUZZ_CHECK(after == n || after == n + 1);
    if (after == n + 1) {
        const ProofLine& line = state.sheet.lines[n];
        FUZZ_CHECK(line.available || (n == 0 && line.message == "viel Spaß"_w1252));
        FUZZ_CHECK(!state.window.isVisible(ids::ErrorLabel));
        FUZZ_CHECK(state.window.text(ids::Message) == windows1252ToUtf16(line.message));
        if (line.available)
            for (int cited : line.applicationLines)
                FUZZ_CHECK(cited == NoLine || (cited >= 0 && cited < n));
        // A closed field cites nothing; only a line rewritten as SE, NE or PB gains citations.
        if (line.rule == typedRule)
            for (int slot = open; slot < 3; ++slot)
                FUZZ_CHECK(line.applicationLines[slot] == NoLine);
    } else {
        FUZZ_CHECK(state.window.isVisible(ids::ErrorLabel));
    }
    checkState(state);
}

}  // namespace tessaro::fuzz
