// A proof line decoded from the fuzz input and typed into the entry fields as a student
// types it: mostly the words and formulas of real proofs, sometimes arbitrary bytes.
#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "byte_stream.h"
#include "collections/level_table.h"
#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"
#include "window/control_ids.h"

namespace tessaro::fuzz {

inline const std::array<std::string, 5>& performators() {
    static const std::array<std::string, 5> words = {"Es-gilt", "Sei", "Also", "Da", "Wäre"_w1252};
    return words;
}

inline constexpr std::array<std::string_view, 21> Rules = {
    "SE", "SB", "KE", "KB", "BE", "BB", "AE",  "AB", "NE",  "NB", "UE",
    "UB", "PE", "PB", "IE", "IB", "W",  "ZR1", "AR", "Anz", "Beh"};

// The level formulas and the small formulas proofs are made of.
inline const std::vector<std::string>& formulaPieces() {
    static const std::vector<std::string> pieces = [] {
        std::vector<std::string> all = {
            "A",        "B",      "C",     "D",         "L",     "nA",      "nnA",   "(AkB)",
            "(AsB)",    "(AaB)",  "(AbB)", "n(AknA)",   "F(1)",  "F(x)",    "G(y)",  "QxF(x)",
            "qxF(x)",   "QyG(y)", "(1=1)", "(x=x)",     "(x=y)", "Qx(x=x)", "(S=1)", "F(S)",
            "T(1,2,3)", "f(1)",   "(1+2)", "QxQy(x=y)", "nF(1)"};
        for (const Level& level : levelTable())
            for (std::string_view f : level.formulas) all.emplace_back(f);
        return all;
    }();
    return pieces;
}

// Selector bytes of the encodings, shared with the seed writer.
inline constexpr std::uint8_t TextSelector = 255;  // an arbitrary text follows
inline constexpr std::uint8_t KeepField = 224;     // an application-line field left as it is

inline std::string decodePerformator(ByteReader& in) {
    const std::uint8_t b = in.byte();
    return b < 250 ? performators()[b % performators().size()] : in.text();
}

inline std::string decodeRule(ByteReader& in) {
    const std::uint8_t b = in.byte();
    return b < 250 ? std::string(Rules[b % Rules.size()]) : in.text();
}

inline std::string decodeFormula(ByteReader& in, int depth = 0) {
    const std::vector<std::string>& pieces = formulaPieces();
    const std::uint8_t b = in.byte();
    if (b == TextSelector) return in.text();
    if (b < 160 || depth >= 4) return pieces[in.byte() % pieces.size()];
    if (b < 200) {
        std::string left = decodeFormula(in, depth + 1);
        const char sign = "kasb=<>~R+*-/!"[in.byte() % 14];
        return "(" + left + sign + decodeFormula(in, depth + 1) + ")";
    }
    if (b < 220) return "n" + decodeFormula(in, depth + 1);
    if (b < 240) {
        const char quantifier = in.byte() % 2 ? 'Q' : 'q';
        const char variable = "cdjlmruvwxyz"[in.byte() % 12];
        return std::string{quantifier, variable} + decodeFormula(in, depth + 1);
    }
    std::string f = pieces[in.byte() % pieces.size()];  // one character changed
    const std::uint8_t at = in.byte();
    f[at % f.size()] = static_cast<char>(in.byte());
    return f;
}

// Text for an integer field: a line number, a negative or huge number, or no number at all.
// keep: the field is left as it is.
inline std::string decodeApplicationLine(ByteReader& in, bool& keep) {
    static constexpr std::array<std::string_view, 8> NotNumbers = {
        "", "-", "x", "1 ", "99999999999", "+1", "2147483648", "-2147483649"};
    const std::uint8_t b = in.byte();
    keep = false;
    if (b < 128) return std::to_string(b);  // 100 is NoLine
    if (b < 192) return std::to_string(127 - b);
    if (b < KeepField) {
        static constexpr std::array<int, 4> Edges = {INT_MIN, INT_MAX, INT_MIN + 1, -100};
        return std::to_string(b < 196 ? Edges[b - 192] : in.integer());
    }
    if (b < 240) {
        keep = true;
        return {};
    }
    if (b < 248) return std::string(NotNumbers[b - 240]);
    return in.text();
}

// As the window does after a key press, the field's change notification runs after it.
inline void typeText(TessaroState& state, int id, const std::string& windows1252) {
    state.window.setText(id, windows1252ToUtf16(windows1252));
    settle(state);
}

// Performator, formula, rule (which opens the application-line fields it cites), then the
// numbers, each into its field only if that field is open: a closed field takes no typing.
inline void typeRow(TessaroState& state, ByteReader& in) {
    typeText(state, ids::Performator, decodePerformator(in));
    typeText(state, ids::Formula, decodeFormula(in));
    typeText(state, ids::Rule, decodeRule(in));
    for (int id : ids::ApplicationLines) {
        bool keep = false;
        const std::string number = decodeApplicationLine(in, keep);
        if (!keep && state.window.isEnabled(id)) typeText(state, id, number);
    }
}

}  // namespace tessaro::fuzz
