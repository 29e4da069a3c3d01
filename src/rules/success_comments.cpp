/*
 * Hands out the game-mode success comment for a correct use of a rule, cycling through a fixed
 * list for each rule. A rule's row in the rule table gives the index of its list.
 * takeSuccessComment returns the entry at that list's counter and advances the counter, wrapping
 * to the list's restart index after the last entry. ZR1 gets one fixed comment outside the lists.
 * commentTableRule maps a list index back to its rule code.
 */
#include "rules/success_comments.h"

#include <cassert>
#include <string_view>
#include <vector>

#include "rules/rule_table.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

// After its last entry a table goes back to `restart`: past the first one or two comments,
// which are shown once, or to the last entry itself, which then stays for ever.
struct CommentTable {
    // The rule code this table belongs to. Every lookup checks it against the rule that was asked
    // for.
    std::string_view rule;
    // The index the counter jumps to after the last entry has been returned. It must not exceed
    // the last index, or the next lookup trips the range assert.
    int restart;
    // The list must not be empty. An empty list makes the last index -1, and the range assert
    // fails on the first lookup.
    std::vector<std::string> comments;  // entry 0 greets the first correct use
};

// Built once, on the first call, as a function-local static. Its order fixes the indices held in
// the rule table's comment column, so inserting or moving a table shifts every later index and
// breaks the name check in takeSuccessComment.
const std::vector<CommentTable>& commentTables() {
    // The _w1252 suffix stores each text as Windows-1252 bytes, the same encoding as the other
    // texts of the rule checker.
    static const std::vector<CommentTable> tables = {
        // AE: 11 entries, then back to 1
        {"AE",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Adjunktoreinführung!"_w1252,
             "Adjunktoreinführung geglückt!"_w1252,
             "Alles klar zur AE? Ist klar! Ree!"_w1252,
             "Richtig! Also richtig oder falsch..."_w1252,
             "To be or not to be: That is the question."_w1252,
             "AE, AE Capt'n!"_w1252,
             "Ob er aber über Oberammergau..."_w1252,
             "Post cenam stabis aut passus mille meabis"_w1252,
             "Frankfurt liegt am Main, oder?"_w1252,
             "Quelle bonne odeur!"_w1252,
             "Oder Popoder"_w1252,
         }},
        // AB: 10 entries, then back to 2
        {"AB",
         2,
         {
             "Glückwunsch, das war Deine erste korrekte Adjunktorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine zweite korrekte Adjunktorbeseitigung"_w1252,
             "Adjunktorbeseitigung korrekt ausgeführt"_w1252,
             "AB-Manöver geglückt!"_w1252,
             "Da AvB. Da A?'richtig.Da B?'richtig'. Also 'richtig'!"_w1252,
             "Wir haben den Adjunktor beseitigt Boss!"_w1252,
             "Jacke wie Hose, auf jedenfall zulässig."_w1252,
             "Où est le ou?"_w1252,
             "So oder so, richtig!"_w1252,
             "Ob es regnet oder schneit, der Zug fährt immer."_w1252,
         }},
        // KE: 11 entries, then back to 2
        {"KE",
         2,
         {
             "Glückwunsch, das war Deine erste korrekte Konjunktoreinführung!"_w1252,
             "Das war Deine zweite korrekte Konjunktoreinführung!"_w1252,
             "Alles klar zur KE? Ist klar! Ree!"_w1252,
             "Richtig! Richtig! Also richtig richtig! Also richtig und richtig!"_w1252,
             "Die jute alte Konjunktoreinführung."_w1252,
             "Deduction productions proudly presents: 'The Conjunction' Starring: 'the conjunctor' "
             "also featuring: 'Konjunkt 1' and 'Konjunkt 2'"_w1252,
             "Jetzt wächst zusammen, was zusammen gehört."_w1252,
             "Heute im großen Saal: die Konjunktion – Ein Lustspiel für zwei Konjunkte"_w1252,
             "Zwei Seelen wohnen, ach! In meiner Brust."_w1252,
             "Konjunkt 2 zu Konjunkt 1: „Ich sei, gewähr mir die Pointe, in deinem Bunde der "
             "Zwointe“"_w1252,
             "Drum prüfe wer sich ewig bindet..."_w1252,
         }},
        // KB: 11 entries, then back to 2
        {"KB",
         2,
         {
             "Glückwunsch, das war Deine erste korrekte Konjunktorbeseitigung!"_w1252,
             "Nicht schlecht, Deine zweite Konjunktorbeseitigung."_w1252,
             "Konjunktor sachgerecht entsorgt."_w1252,
             "Alles klar zur KB? Ist klar! Ree!"_w1252,
             "Richtig und richtig. Also richtig!"_w1252,
             "Das ist OK. äh... ich meinte KB., "_w1252,
             "Ein Bisschen schade um das glückliche Paar!"_w1252,
             "Und weg damit!"_w1252,
             "When shall we two meet again?"_w1252,
             "Und was soll jetzt mit dem armen und werden?"_w1252,
             "Up, up 'and' away!"_w1252,
         }},
        // SE: 10 entries, then stays 9
        {"SE",
         9,
         {
             "Glückwunsch, das war Deine erste korrekte Subjunktoreinführung!"_w1252,
             "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der "
             "Beweisliste, wie sich die Verfügbarkeiten verändert haben!"_w1252,
             "Glückwunsch, das war Deine dritte korrekte Subjunktoreinführung!"_w1252,
             "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der "
             "Beweisliste, wie sich die Verfügbarkeiten verändert haben!"_w1252,
             "Nicht schlecht, das war Deine fünfte korrekte Subjunktoreinführung."_w1252,
             "Subjunktoreinführung geglückt!"_w1252,
             "Alles klar zur SE? Ist klar! REE!"_w1252,
             "Subjunktor eingeführt, Annahme und abhängige Aussagen getilgt."_w1252,
             "Überleg Dir nochmal genau, weshalb die Verfügbarkeiten, der vorangehenden Aussagen "
             "angeglichen werden."_w1252,
             "Glückwunsch, ich denke Du beherrschst die Subjunktoreinführung."_w1252,
         }},
        // SB: 9 entries, then stays 8
        {"SB",
         8,
         {
             "Glückwunsch, das war Deine erste korrekte Subjunktorbeseitigung!"_w1252,
             "Glückwunsch! Das war Deine zweite korrekte Subjunktorbeseitigung."_w1252,
             "Glückwunsch! Das war Deine dritte korrekte Subjunktorbeseitigung."_w1252,
             "Alles klar zur SB? Ist klar! Ree!"_w1252,
             "Modus ponendo ponens!"_w1252,
             "Da A. Da wenn A dann 'richtig'. Also 'richtig'."_w1252,
             "Wir haben den Subjunktor für Sie beseitigt Boss!"_w1252,
             "Heute im Lichtspielhaus: 'Subjunktor - Anatomie einer Beseitigung'"_w1252,
             "Modus ponens"_w1252,
         }},
        // BE: 11 entries, then stays 10
        {"BE",
         10,
         {
             "Glückwunsch, das war Deine erste korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine zweite korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine dritte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine vierte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine fünfte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine sechste korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine siebte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine achte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine neunte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, das war Deine zehnte korrekte Bisubjunktoreinführung!"_w1252,
             "Glückwunsch, ich denke, Du beherrschst die Bisubjunktoreinführung!"_w1252,
         }},
        // BB: 6 entries, then stays 5
        {"BB",
         5,
         {
             "Glückwunsch, das war Deine erste korrekte Bisubjunktorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine zweite korrekte Bisubjunktorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine dritte korrekte Bisubjunktorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine vierte korrekte Bisubjunktorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine fünfte korrekte Bisubjunktorbeseitigung!"_w1252,
             "Glückwunsch, ich denke, Du beherrschst die Bisubjunktorbeseitigung."_w1252,
         }},
        // NE: 8 entries, then back to 1
        {"NE",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Negatoreinführung!"_w1252,
             "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der "
             "Beweisliste, wie sich die Verfügbarkeiten verändert haben!"_w1252,
             "Negatoreinführung geglückt!"_w1252,
             "Nehmen wir an, Deine Negatoreinführung wäre inkorrekt. Dann läge ich falsch. Aber "
             "das "
             "ist absurd. Also ist Deine Negatoreinführung korrekt."_w1252,
             "Reductio ad absurdum"_w1252,
             "Ich bin der Geist, der stets verneint."_w1252,
             "Ceci n'est pas une pipe"_w1252,
             "niet!"_w1252,
         }},
        // NB: 8 entries, then back to 2
        {"NB",
         2,
         {
             "Glückwunsch, das war Deine erste korrekte Negatorbeseitigung!"_w1252,
             "Negatorbeseitigung geglückt!"_w1252,
             "Die Negatorbeseitigung ist nicht nicht korrekt"_w1252,
             "nicht, nicht korrekt"_w1252,
             "That ain't not not correct!"_w1252,
             "Das ist ja ein absolutes No-No-Go!"_w1252,
             "Heute im großen Saal: Die Negatorbeseitigung - Dramatischer Doppelsuizid."_w1252,
             "Treffen sich zwei Negatoren, sagt der Eine: 'Ich mach Dich fertig'. Sagt der Andere: "
             "'Ich Dich auch'"_w1252,
         }},
        // UE: 5 entries, then back to 1
        {"UE",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Universalquantoreinführung!"_w1252,
             "Alles klar zur UE? Ist klar! Ree!"_w1252,
             "Alle lieben Logik"_w1252,
             "Wenn's einer macht, machen es alle... (der eine darf allerdings keine weiteren "
             "Eigenschaften haben)"_w1252,
             "Heute im großen Saal: Der Allquantor - Auftritt eines Operators"_w1252,
         }},
        // UB: 4 entries, then back to 2
        {"UB",
         2,
         {
             "Glückwunsch, das war Deine erste korrekte Universalquantorbeseitigung!"_w1252,
             "Glückwunsch, das war Deine zweite korrekte Universalquantorbeseitigung!"_w1252,
             "Wenn alle von der Brücke springen, spring ich auch von der Brücke."_w1252,
             "ObdA"_w1252,
         }},
        // PE: 2 entries, then stays 1
        {"PE",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Partikularquantoreinführung!"_w1252,
             "Glückwunsch, das war eine korrekte Partikularquantoreinführung"_w1252,
         }},
        // PB: 2 entries, then stays 1
        {"PB",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Partikularquantorbeseitigung!"_w1252,
             "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der "
             "Beweisliste, wie sich die Verfügbarkeiten verändert haben!"_w1252,
         }},
        // IE: 8 entries, then back to 1
        {"IE",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Identitätseinführung!"_w1252,
             "Brilliant!"_w1252,
             "Exzellent!"_w1252,
             "Deduction productions proudly presents: The new-born identity!"_w1252,
             "Is it?"_w1252,
             "Bestechend Sherlock!"_w1252,
             "Ich hab das nochmal für Dich durchgerechnet. Stimmt!"_w1252,
             "Mir san Mir!"_w1252,
         }},
        // IB: 2 entries, then stays 1
        {"IB",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Identitätsbeseitigung!"_w1252,
             "Glückwunsch, das war eine korrekte Identitätsbeseitigung!"_w1252,
         }},
        // W: 6 entries, then stays 5
        {"W",
         5,
         {
             "Glückwunsch, das war Deine erste korrekte Wiederholung!"_w1252,
             "Du hast die Wiederholungsregel korrekt angewendet."_w1252,
             "richtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichtiga"
             "l"
             "sorichtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichtigalsorichti"
             "g"
             "alsorichtigalsorichtigalsorichtig"_w1252,
             "same old same old"_w1252,
             "langweilig!"_w1252,
             "Lass Dir mal was Neues einfallen."_w1252,
         }},
        // AR: 11 entries, then back to 1
        {"AR",
         1,
         {
             "Glückwunsch, das war Deine erste korrekte Annahme!"_w1252,
             "Interessante Hypothese..."_w1252,
             "nur mal rein hypothetisch"_w1252,
             "Angenommen."_w1252,
             "Supposons donc..."_w1252,
             "Sei Kartoffelbrei."_w1252,
             "Hätte, wäre, könnte"_w1252,
             "Assumed."_w1252,
             "Annehmen kann ja jeder, Abnehmen fällt hingegen vielen schwer."_w1252,
             "Na, ob Du die auch wieder los wirst?"_w1252,
             "Hätte, hätte Fahrradkette."_w1252,
         }},
    };
    // Returns a reference to the static. takeSuccessComment hands out pointers into it, and these
    // stay valid for the rest of the run.
    return tables;
}

}  // namespace

// Returns the comment for one more correct use of rule, or nullptr when the rule has none. Only a
// rule with a table moves a counter.
const std::string* takeSuccessComment(CommentCounters& counters, const std::string& rule) {
    // ZR1 has no table. Every call returns this same text and leaves the counters untouched.
    static const std::string& zr1 = "Mit ZR1 kann das ja jeder."_w1252;
    // This test must come before the table lookup, because ZR1's row carries NoCommentTable and
    // would otherwise yield nullptr.
    if (rule == "ZR1") return &zr1;
    const Rule* entry = findRule(rule);
    // An unknown text, Anz and Beh all end here. The caller gets nullptr and no counter changes.
    if (entry == nullptr || entry->commentTable == NoCommentTable) return nullptr;
    const std::vector<CommentTable>& tables = commentTables();
    // Ties CommentedRules to 18, and the next assert ties the number of tables to it. Adding a
    // commented rule therefore means changing the constant, the tables and the rule table's column
    // together.
    static_assert(CommentedRules == 18);
    assert(tables.size() == CommentedRules);
    const int t = entry->commentTable;
    // The index from the rule table must point at the table of the same rule. This catches a
    // comment column that has drifted out of step with the order of the tables.
    assert(t >= 0 && t < CommentedRules && tables[t].rule == rule);
    // A reference, so the update below changes the caller's counters. Each table has its own slot.
    int& next = counters.next[t];
    const int last = static_cast<int>(tables[t].comments.size()) - 1;
    // The counter must already point at an existing entry. A counter outside 0 to last would index
    // past the list.
    assert(next >= 0 && next <= last);
    // The entry is taken before the counter moves, so the comment returned is the one at the old
    // position.
    const std::string* comment = &tables[t].comments[next];
    // For SE (restart 9, last 9), a counter of 8 returns entry 8 and moves to 9. From then on each
    // call returns entry 9 and sets the counter to 9 again. For AB (restart 2, last 9), a counter
    // of 9 returns entry 9 and goes back to 2, so entries 0 and 1 each appear only once.
    next = next < last ? next + 1 : tables[t].restart;
    return comment;
}

// Gives the rule code of a table index. NoCommentTable, or any other index outside the 18 tables,
// yields an empty view instead of reading past the list.
std::string_view commentTableRule(int table) {
    const std::vector<CommentTable>& tables = commentTables();
    return table >= 0 && table < static_cast<int>(tables.size()) ? tables[table].rule : "";
}

}  // namespace tessaro
