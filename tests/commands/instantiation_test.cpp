/*
 * Drives the schema-instantiation dialogue through typed text and clicks on a TessaroState, then
 * reads back field texts, visibility, focus and notices. Choosing a collected schema during a
 * concrete proof asks for one concrete formula per sentence letter. Each answer is substituted
 * into a working formula kept in the row under entry. After the last letter the entry fields hold
 * an "Also … ZR1" line. The helpers set up a one-line proof with one schema, feed one answer, and
 * check the idle layout every way of ending the dialogue must restore.
 */
#include "commands/instantiation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collecting.h"
#include "commands/collect.h"
#include "text/codepage.h"

using namespace tessaro;
using fixtures::click;
using fixtures::shown;
using fixtures::type;

namespace {

// A concrete proof under way (line 0 is no schema) and one schema in the collection.
void concreteProofWithSchema(TessaroState& state, const std::string& schema) {
    state.sheet = fixtures::sheetOf({{"Es-gilt", "(QxF(x)sQxF(x))", "Beh"}});
    // Writing the entry and count directly bypasses collecting, so a schema that collecting would
    // refuse, such as the one without sentence letters below, can still be chosen.
    state.schemaCollection.entries[0] = schema;
    state.schemaCollection.count = 1;
    // The list rows must be filled from the collection before a row can be selected, and selecting
    // row 0 is what starts the dialogue.
    showCollections(state);
    fixtures::select(state, ids::SchemaList, 0);
}

// Overwrites the concrete-formula field and accepts it. The field keeps the text afterwards, so
// each call replaces whatever the previous one left there.
void give(TessaroState& state, const std::string& concrete) {
    type(state, ids::ConcreteFormula, concrete);
    click(state, ids::AcceptConcreteButton);
}

// The layout every end of the dialogue must restore: finished, cancelled, reset or refused on a
// full sheet.
void expectIdle(const TessaroState& state) {
    EXPECT_TRUE(state.window.isVisible(ids::SchemaList));
    EXPECT_EQ(shown(state, ids::SchemaCaption), "Schemasammlung:");
    EXPECT_FALSE(state.window.isVisible(ids::LetterAsked));
    EXPECT_FALSE(state.window.isVisible(ids::ConcreteFormula));
    EXPECT_FALSE(state.window.isVisible(ids::AcceptConcreteButton));
    EXPECT_FALSE(state.window.isVisible(ids::CancelInstantiationButton));
    // The dialogue's own fields are checked as well as the controls, so a hidden layout with
    // letters still pending would fail here.
    EXPECT_EQ(state.instantiation.pendingLetters, "");
    EXPECT_EQ(state.instantiation.letterIndex, 0);
}

}  // namespace

// ((AsB)s((BsC)s(AsC))) first uses A, then B, then C. Answering F(S), G(S), H(S) replaces each
// letter everywhere, and after the third answer the entry fields hold Also, the instance and ZR1.
TEST(instantiation, asks_the_letters_in_order_of_first_occurrence_then_prepares_also_zr1) {
    TessaroState state;
    concreteProofWithSchema(state, "((AsB)s((BsC)s(AsC)))");
    // Choosing the schema swaps the list for the dialogue controls and puts the focus, with its
    // text selected, into the concrete-formula field, so the first typing replaces it.
    EXPECT_FALSE(state.window.isVisible(ids::SchemaList));
    EXPECT_TRUE(state.window.isVisible(ids::ConcreteFormula));
    EXPECT_TRUE(state.window.isVisible(ids::AcceptConcreteButton));
    EXPECT_TRUE(state.window.isVisible(ids::CancelInstantiationButton));
    EXPECT_EQ(state.window.focus(), ids::ConcreteFormula);
    EXPECT_TRUE(state.window.focusSelectsAll());

    // Records the letter shown before each answer, to check the order of asking at the end.
    std::vector<std::string> asked;
    for (const char* concrete : {"F(S)", "G(S)", "H(S)"}) {
        // The prompt names the schema as collected, not the formula it has become so far.
        EXPECT_EQ(shown(state, ids::SchemaCaption),
                  "Schema ((A→B)→((B→C)→(A→C))):\ngeben Sie eine konkrete Formel ein für:");
        EXPECT_TRUE(state.window.isVisible(ids::LetterAsked));
        asked.push_back(shown(state, ids::LetterAsked));
        give(state, concrete);
    }

    EXPECT_EQ(asked, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(shown(state, ids::Performator), "Also");
    EXPECT_EQ(shown(state, ids::Formula), "((F(S)sG(S))s((G(S)sH(S))s(F(S)sH(S))))");
    // The preview shows the same instance with each s drawn as →.
    EXPECT_EQ(shown(state, ids::Preview), "((F(S)→G(S))→((G(S)→H(S))→(F(S)→H(S))))");
    EXPECT_EQ(shown(state, ids::Rule), "ZR1");
    // With the line prepared, the focus moves to the Enter button.
    EXPECT_EQ(state.window.focus(), ids::EnterButton);
    expectIdle(state);
}

TEST(instantiation, shows_the_working_formula_after_every_letter_and_keeps_the_text_selected) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsB)");
    give(state, "F(S)");
    // Only A is answered so far, so (AsB) becomes (F(S)sB) and B stays a letter until its turn.
    EXPECT_EQ(shown(state, ids::Formula), "(F(S)sB)");
    EXPECT_EQ(state.sheet.lines[1].formula, "(F(S)sB)");  // the working formula: row under entry
    // The answer stays in the field, selected, so typing the next concrete formula replaces it.
    EXPECT_EQ(shown(state, ids::ConcreteFormula), "F(S)");
    EXPECT_EQ(state.window.focus(), ids::ConcreteFormula);
    EXPECT_TRUE(state.window.focusSelectsAll());
}

// (AsA) holds one distinct letter, so one answer fills both places and already ends the dialogue.
TEST(instantiation, repeated_letter_is_asked_once) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsA)");
    EXPECT_EQ(shown(state, ids::LetterAsked), "A");
    give(state, "(F(x)kG(x))");
    EXPECT_EQ(shown(state, ids::Formula), "((F(x)kG(x))s(F(x)kG(x)))");
    expectIdle(state);
}

// Each answer is substituted into the working formula, not into the schema. Giving nB for A turns
// (AsB) into (nBsB), and then F(S) for B replaces both the schema's B and the one brought in with
// A, giving (nF(S)sF(S)).
TEST(instantiation, letter_inside_an_earlier_concrete_formula_is_replaced_later) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsB)");
    give(state, "nB");
    give(state, "F(S)");
    EXPECT_EQ(shown(state, ids::Formula), "(nF(S)sF(S))");
}

// An empty answer substitutes nothing for A: (AsB) becomes (sB), and the dialogue accepts this and
// moves on to B, giving (sF(S)).
TEST(instantiation, empty_concrete_formula_deletes_the_letter) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsB)");
    give(state, "");
    give(state, "F(S)");
    EXPECT_EQ(shown(state, ids::Formula), "(sF(S))");
}

// With no letter to ask, choosing the schema prepares the line at once, with the schema itself as
// the formula.
TEST(instantiation, schema_without_sentence_letters_ends_at_once_unchanged) {
    TessaroState state;
    concreteProofWithSchema(state, "(nsk)");  // only a hand-made list file holds such a schema
    EXPECT_EQ(shown(state, ids::Performator), "Also");
    EXPECT_EQ(shown(state, ids::Formula), "(nsk)");
    EXPECT_EQ(shown(state, ids::Rule), "ZR1");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);
    expectIdle(state);
}

// Each dialogue button is clicked in turn in the same state. Neither button touches the formula
// typed earlier or sets a performator.
TEST(instantiation, eingabe_or_abbrechen_without_a_running_dialogue_does_nothing) {
    TessaroState state;
    type(state, ids::Formula, "(AsA)");
    for (int button : {ids::AcceptConcreteButton, ids::CancelInstantiationButton}) {
        click(state, button);
        EXPECT_EQ(shown(state, ids::Formula), "(AsA)");
        EXPECT_EQ(shown(state, ids::Performator), "");
        expectIdle(state);
    }
}

// "Abbrechen" takes back what the dialogue did and nothing the student did: the formula field
// shows what it showed before the schema was chosen unless the student has typed there since,
// and no line is prepared.
TEST(instantiation, abbrechen_ends_the_dialogue_and_gives_the_formula_field_back) {
    struct Case {
        const char* name;
        std::vector<std::string> given;  // concrete formulas before "Abbrechen"
        const char* typedMeanwhile;      // into the formula field during the dialogue, or null
        const char* field;               // the formula field afterwards
        const char* preview;
    };
    // Every case starts from the unfinished field text (F(1)k. The first two expect it restored
    // whether or not a letter was answered; the third expects the student's own typing during the
    // dialogue to survive the cancel.
    const Case cases[] = {
        {"before the first letter", {}, nullptr, "(F(1)k", "(F(1)۸"},
        {"after a letter", {"F(1)"}, nullptr, "(F(1)k", "(F(1)۸"},
        {"after typing in the field", {"F(1)"}, "(F(1)sB)", "(F(1)sB)", "(F(1)→B)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TessaroState state;
        // The performator and formula typed before the schema is chosen are what the cancel must
        // leave in place.
        type(state, ids::Performator, "Da");
        type(state, ids::Formula, "(F(1)k");
        concreteProofWithSchema(state, "((AsB)sA)");
        for (const std::string& concrete : c.given) give(state, concrete);
        if (c.typedMeanwhile) type(state, ids::Formula, c.typedMeanwhile);

        click(state, ids::CancelInstantiationButton);
        expectIdle(state);
        EXPECT_EQ(shown(state, ids::Formula), c.field);
        EXPECT_EQ(shown(state, ids::Preview), c.preview);
        EXPECT_EQ(shown(state, ids::Performator), "Da");
        EXPECT_EQ(shown(state, ids::Rule), "");
        EXPECT_EQ(state.sheet.lines[1].formula, "");  // the row under entry as before
        // After a cancel the focus returns to the schema list, so another schema can be chosen at
        // once.
        EXPECT_EQ(state.window.focus(), ids::SchemaList);

        give(state, "G(1)");  // nothing is running any more
        EXPECT_EQ(shown(state, ids::Formula), c.field);
    }
}

// Reset discards the proof the instance was meant for; finishing the dialogue afterwards would
// prepare "Also", an empty formula and "ZR1".
TEST(instantiation, reset_ends_the_dialogue_without_preparing_a_line) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsB)");
    give(state, "F(1)");
    // Reset empties the proof, and expectIdle then confirms that it also ended the dialogue.
    click(state, ids::ResetButton);
    expectIdle(state);
    // An answer after the reset must prepare nothing: all three entry fields stay empty.
    give(state, "G(1)");
    EXPECT_EQ(shown(state, ids::Performator), "");
    EXPECT_EQ(shown(state, ids::Formula), "");
    EXPECT_EQ(shown(state, ids::Rule), "");
}

TEST(instantiation, full_sheet_has_no_row_for_the_working_formula) {
    TessaroState state;
    concreteProofWithSchema(state, "(AsA)");
    give(state, "F(S)");
    for (int i = 1; i < MaxLines; ++i) state.sheet.lines[i] = state.sheet.lines[0];
    state.sheet.lineCount = MaxLines;
    fixtures::select(state, ids::SchemaList, 0);
    // Instead of starting, the choice yields exactly one notice, which names 99 lines, and the
    // window stays idle.
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Das Beweisblatt ist voll: es hat schon 99 Zeilen. "
              "Das Schema kann nicht mehr angewendet werden.");
    expectIdle(state);
}

// A formula longer than the formula field and the files hold is never built: the concrete
// formula is refused and the same letter is asked again.
TEST(instantiation, instance_longer_than_32767_bytes_is_refused_and_the_letter_asked_again) {
    struct Case {
        std::size_t concreteLength;  // (AsA) becomes 2 x length + 3 bytes long
        bool accepted;
    };
    // (AsA) with an answer of length L becomes 2L+3 bytes long: 2×16382+3 = 32767 is still
    // accepted, while 2×16383+3 = 32769 is refused.
    for (const Case c : {Case{16382, true}, Case{16383, false}}) {
        TessaroState state;
        concreteProofWithSchema(state, "(AsA)");
        // Built from single bytes so the length is exact: concreteLength-1 copies of n and one C.
        const std::string concrete = std::string(c.concreteLength - 1, 'n') + "C";
        give(state, concrete);
        if (c.accepted) {
            // 32767 is the largest length accepted; since A was the only letter, the accepted
            // answer also ends the dialogue.
            EXPECT_EQ(state.sheet.lines[1].formula.size(), 32767u);
            EXPECT_TRUE(state.notices.empty());
            expectIdle(state);
            continue;
        }
        ASSERT_EQ(state.notices.size(), 1u);
        EXPECT_EQ(utf16ToUtf8(state.notices[0]),
                  "Die konkrete Formel wurde nicht eingesetzt: Die Formel wäre dann länger als "
                  "32.767 Zeichen.");
        // The refused answer leaves the working formula at the schema itself, and the same letter
        // is asked again with the field ready for new text.
        EXPECT_EQ(state.sheet.lines[1].formula, "(AsA)");
        EXPECT_EQ(shown(state, ids::LetterAsked), "A");
        EXPECT_TRUE(state.window.isVisible(ids::AcceptConcreteButton));
        EXPECT_EQ(state.window.focus(), ids::ConcreteFormula);
        EXPECT_TRUE(state.window.focusSelectsAll());
        // A short answer afterwards completes the dialogue normally, as any other answer would.
        give(state, "C");
        EXPECT_EQ(shown(state, ids::Formula), "(CsC)");
        expectIdle(state);
    }
}
