// Small helps with the entry fields: the rule decides which application-line fields are open,
// a click on a proof line copies its formula, a click on a number goes to the performator.
#pragma once

namespace tessaro {

struct TessaroState;

// Opens the application-line fields the typed rule cites, closes the others, and shows
// "Prämissenabschnitt von   bis" for SE, NE and PB.
void watchRuleField(TessaroState& state);

// Appends the formula of the line selected in list 1000, in internal notation, to field 1002.
void appendLineFormula(TessaroState& state);

// Focus to the performator field 1001, its text selected.
void focusPerformatorField(TessaroState& state);

}  // namespace tessaro
