// The comments of game mode: which text each correct line earns, and how the counters walk.
#include "rules/success_comments.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/codepage.h"

namespace tessaro {
namespace {

// Turns the Windows-1252 comment into UTF-8 so the expectations can be written as plain source
// literals; a null pointer, for a rule with no comments, reads as "(none)".
std::string take(CommentCounters& counters, const std::string& rule) {
    const std::string* comment = takeSuccessComment(counters, rule);
    return comment ? windows1252ToUtf8(*comment) : "(none)";
}

// Per rule: the first comment, the last, and the one shown after the last (the table either
// goes back past the comments shown once, or keeps repeating the last).
TEST(success_comments, every_table_runs_from_its_first_comment_to_its_last_and_goes_on) {
    // entries is the number of comments in the rule's table; afterLast is what the call after the
    // last one returns.
    struct Case {
        const char* rule;
        int entries;
        const char* first;
        const char* last;
        const char* afterLast;
    };
    const Case cases[] = {
        {"AE", 11, "Glückwunsch, das war Deine erste korrekte Adjunktoreinführung!", "Oder Popoder",
         "Adjunktoreinführung geglückt!"},
        {"AB", 10, "Glückwunsch, das war Deine erste korrekte Adjunktorbeseitigung!",
         "Ob es regnet oder schneit, der Zug fährt immer.",
         "Adjunktorbeseitigung korrekt ausgeführt"},
        {"KE", 11, "Glückwunsch, das war Deine erste korrekte Konjunktoreinführung!",
         "Drum prüfe wer sich ewig bindet...", "Alles klar zur KE? Ist klar! Ree!"},
        {"KB", 11, "Glückwunsch, das war Deine erste korrekte Konjunktorbeseitigung!",
         "Up, up 'and' away!", "Konjunktor sachgerecht entsorgt."},
        {"SE", 10, "Glückwunsch, das war Deine erste korrekte Subjunktoreinführung!",
         "Glückwunsch, ich denke Du beherrschst die Subjunktoreinführung.",
         "Glückwunsch, ich denke Du beherrschst die Subjunktoreinführung."},
        {"SB", 9, "Glückwunsch, das war Deine erste korrekte Subjunktorbeseitigung!",
         "Modus ponens", "Modus ponens"},
        {"BE", 11, "Glückwunsch, das war Deine erste korrekte Bisubjunktoreinführung!",
         "Glückwunsch, ich denke, Du beherrschst die Bisubjunktoreinführung!",
         "Glückwunsch, ich denke, Du beherrschst die Bisubjunktoreinführung!"},
        {"BB", 6, "Glückwunsch, das war Deine erste korrekte Bisubjunktorbeseitigung!",
         "Glückwunsch, ich denke, Du beherrschst die Bisubjunktorbeseitigung.",
         "Glückwunsch, ich denke, Du beherrschst die Bisubjunktorbeseitigung."},
        {"NE", 8, "Glückwunsch, das war Deine erste korrekte Negatoreinführung!", "niet!",
         "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der Beweisliste, "
         "wie sich die Verfügbarkeiten verändert haben!"},
        {"NB", 8, "Glückwunsch, das war Deine erste korrekte Negatorbeseitigung!",
         "Treffen sich zwei Negatoren, sagt der Eine: 'Ich mach Dich fertig'. Sagt der Andere: "
         "'Ich Dich auch'",
         "Die Negatorbeseitigung ist nicht nicht korrekt"},
        {"UE", 5, "Glückwunsch, das war Deine erste korrekte Universalquantoreinführung!",
         "Heute im großen Saal: Der Allquantor - Auftritt eines Operators",
         "Alles klar zur UE? Ist klar! Ree!"},
        {"UB", 4, "Glückwunsch, das war Deine erste korrekte Universalquantorbeseitigung!", "ObdA",
         "Wenn alle von der Brücke springen, spring ich auch von der Brücke."},
        {"PE", 2, "Glückwunsch, das war Deine erste korrekte Partikularquantoreinführung!",
         "Glückwunsch, das war eine korrekte Partikularquantoreinführung",
         "Glückwunsch, das war eine korrekte Partikularquantoreinführung"},
        {"PB", 2, "Glückwunsch, das war Deine erste korrekte Partikularquantorbeseitigung!",
         "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der Beweisliste, "
         "wie sich die Verfügbarkeiten verändert haben!",
         "Du hast eine abhängigkeitstilgende Regel korrekt angewendet. Schau in der Beweisliste, "
         "wie sich die Verfügbarkeiten verändert haben!"},
        {"IE", 8, "Glückwunsch, das war Deine erste korrekte Identitätseinführung!", "Mir san Mir!",
         "Brilliant!"},
        {"IB", 2, "Glückwunsch, das war Deine erste korrekte Identitätsbeseitigung!",
         "Glückwunsch, das war eine korrekte Identitätsbeseitigung!",
         "Glückwunsch, das war eine korrekte Identitätsbeseitigung!"},
        {"W", 6, "Glückwunsch, das war Deine erste korrekte Wiederholung!",
         "Lass Dir mal was Neues einfallen.", "Lass Dir mal was Neues einfallen."},
        {"AR", 11, "Glückwunsch, das war Deine erste korrekte Annahme!",
         "Hätte, hätte Fahrradkette.", "Interessante Hypothese..."},
    };
    for (const Case& c : cases) {
        CommentCounters counters;
        EXPECT_EQ(take(counters, c.rule), c.first) << c.rule;
        // Takes entries minus two more comments, so the next call is the entries-th. For PE, with
        // two entries, the loop does not run and the second call gives the last comment.
        for (int i = 1; i < c.entries - 1; ++i) take(counters, c.rule);
        EXPECT_EQ(take(counters, c.rule), c.last) << c.rule;
        // For SE, SB, BE and others the table repeats its last comment; for AE, KE, NE and others
        // it goes on with a different text.
        EXPECT_EQ(take(counters, c.rule), c.afterLast) << c.rule;
        // Each case starts from fresh counters, and every counter except this rule's must still be
        // zero afterwards.
        EXPECT_EQ(std::count(counters.next.begin(), counters.next.end(), 0), CommentedRules - 1)
            << c.rule << ": one counter per rule";
    }
}

// ZR1 keeps giving its single comment; Anz, Beh and lower-case "se" have no table. The final
// comparison with fresh counters shows that none of these calls, ZR1's included, moves any
// counter.
TEST(success_comments, zr1_has_one_comment_and_anz_beh_none) {
    CommentCounters counters;
    EXPECT_EQ(take(counters, "ZR1"), "Mit ZR1 kann das ja jeder.");
    EXPECT_EQ(take(counters, "ZR1"), "Mit ZR1 kann das ja jeder.");
    EXPECT_EQ(take(counters, "Anz"), "(none)");
    EXPECT_EQ(take(counters, "Beh"), "(none)");
    EXPECT_EQ(take(counters, "se"), "(none)");
    EXPECT_EQ(counters.next, CommentCounters{}.next);
}

// Reads the raw bytes instead of take's UTF-8. After seven takes, the next call returns the entry
// at index 7; after one more take, the call returns the entry at index 9.
TEST(success_comments, dash_and_quotes_of_the_conjunction_jokes_are_windows_1252) {
    CommentCounters counters;
    for (int i = 0; i < 7; ++i) take(counters, "KE");
    const std::string seventh = *takeSuccessComment(counters, "KE");
    take(counters, "KE");
    const std::string ninth = *takeSuccessComment(counters, "KE");
    // Each find looks for the dash or quote as a single Windows-1252 byte beside its words, and
    // the ninth comment must end in the closing quote byte.
    EXPECT_NE(seventh.find("Konjunktion \x96 Ein"), std::string::npos);
    EXPECT_NE(ninth.find(": \x84Ich sei"), std::string::npos);
    EXPECT_EQ(ninth.back(), '\x93');
}

}  // namespace
}  // namespace tessaro
