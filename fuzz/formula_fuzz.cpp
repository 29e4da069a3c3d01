// The formula language on arbitrary bytes: the indexed analysis against the plain procedures
// on short strings, and on strings of any length what must hold whatever the analysis says.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/notation.h"
#include "formula/plain_analysis.h"
#include "formula/preview.h"
#include "fuzz_check.h"
#include "text/codepage.h"

namespace {

using namespace tessaro;

// checkAnalysis returns before every comparison with plain:: for a string longer than this, so
// long inputs still get the checks that need no second procedure.
constexpr std::size_t PlainLimit = 256;        // the plain procedures are quadratic
// Free variables are compared with the plain walk only while f, g and h occur at most this often
// in total; with 12 the walk may grow up to 4096-fold.
constexpr std::ptrdiff_t PlainDoublings = 12;  // each f, g, h may double the plain walk

bool oneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// A component is a stretch of its formula, or the placeholder, or nothing.
void checkComponent(const FormulaText& f, const FormulaText& c) {
    FUZZ_CHECK(c.empty() || c == "L" || f.find(c) != FormulaText::npos);
    // The bound is at least 1 so that an empty formula may still yield the one-character
    // placeholder L.
    FUZZ_CHECK(c.size() <= std::max<std::size_t>(f.size(), 1));
}

void checkAnalysis(const FormulaText& f, std::uint8_t choice) {
    const int n = static_cast<int>(f.size());
    const int p = mainSignPosition(f);
    FUZZ_CHECK(p == NoMainSign || (p >= 0 && p < n && (isInfixSign(f[p]) || isPrefixSign(f[p]))));
    FUZZ_CHECK(p == plain::mainSignPosition(f));
    FUZZ_CHECK(bracketsBalanced(f) == plain::bracketsBalanced(f));

    const bool wellFormed = isWellFormedFormula(f);
    const bool letter = f == "A" || f == "B" || f == "C" || f == "D" || f == "L";
    // Only the five single letters may be well formed without balanced brackets; any other
    // well-formed formula must balance.
    FUZZ_CHECK(!wellFormed || letter || bracketsBalanced(f));

    const int other = static_cast<int>(choice) - 2;  // -2 .. 253: also before and behind f
    // The probes include positions outside f (-1, n, other up to 253, NoMainSign), and componentOf
    // must still return a stretch, L or nothing; for an empty f, n - 1 is -1 as well.
    for (int at : {p, 0, 1, n - 1, n, -1, other, NoMainSign})
        for (int slot : {Left, Middle, Right}) checkComponent(f, componentOf(f, at, slot));
    checkComponent(f, rightOfRight(f));

    // An odd first byte binds x and c, an even one binds nothing, so both cases come from the same
    // inputs.
    const FormulaText bound = choice % 2 ? "xc" : "";
    const FormulaText free = freeVariables(f, bound);
    FUZZ_CHECK(free.size() <= f.size());
    for (char c : free) FUZZ_CHECK(isVariableLetter(c) && bound.find(c) == FormulaText::npos);
    const FormulaText unbound = unboundVariableLetters(f, bound);
    for (char c : unbound) FUZZ_CHECK(isVariableLetter(c) && bound.find(c) == FormulaText::npos);
    // unboundVariableLetters keeps one letter per occurrence, duplicates included, so its length
    // equals the count of unbound variable letters in f, while freeVariables is only bounded by
    // the length of f.
    FUZZ_CHECK(unbound.size() ==
               static_cast<std::size_t>(std::count_if(f.begin(), f.end(), [&](char c) {
                   return isVariableLetter(c) && bound.find(c) == FormulaText::npos;
               })));

    if (f.size() > PlainLimit) return;
    for (int at : {p, 0, 1, n - 1, other})
        for (int slot : {Left, Middle, Right})
            FUZZ_CHECK(componentOf(f, at, slot) == plain::componentOf(f, at, slot));
    FUZZ_CHECK(isTerm(f) == plain::isTerm(f));
    FUZZ_CHECK(wellFormed == plain::isWellFormedFormula(f));
    FUZZ_CHECK(rightOfRight(f) == plain::rightOfRight(f));
    if (std::count_if(f.begin(), f.end(), [](char c) { return oneOf(c, "fgh"); }) <=
        PlainDoublings) {
        std::string plainFree;
        plain::freeVariables(f, bound, f.size(), plainFree);
        FUZZ_CHECK(free == plainFree);
    }
}

// Each kind predicate is checked against a direct scan of the characters: parameters S to Z,
// sentence letters A to D, and the schema alphabet ABCD()aksbn.
void checkKinds(const FormulaText& f) {
    const bool anyParameter =
        std::any_of(f.begin(), f.end(), [](char c) { return oneOf(c, "STUVWXYZ"); });
    const bool anySentenceLetter =
        std::any_of(f.begin(), f.end(), [](char c) { return oneOf(c, "ABCD"); });
    const bool onlySchemaSigns =
        std::all_of(f.begin(), f.end(), [](char c) { return oneOf(c, "ABCD()aksbn"); });
    FUZZ_CHECK(containsParameter(f) == anyParameter);
    FUZZ_CHECK(hasNoSentenceLetter(f) == !anySentenceLetter);
    FUZZ_CHECK(isPropositionalSchema(f) == onlySchemaSigns);
    // The letters must be distinct, present in f and in order of first occurrence: for nBkA the
    // checks accept only BA.
    const FormulaText letters = sentenceLettersOf(f);
    FUZZ_CHECK(letters.size() <= 4);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        FUZZ_CHECK(oneOf(letters[i], "ABCD") && f.find(letters[i]) != FormulaText::npos);
        FUZZ_CHECK(letters.find(letters[i]) == i);  // each once
        if (i > 0) FUZZ_CHECK(f.find(letters[i - 1]) < f.find(letters[i]));
    }
    for (char c : f) {
        FUZZ_CHECK(isVariableLetter(c) == oneOf(c, "cdjlmruvwxyz"));
        FUZZ_CHECK(isParameterLetter(c) == oneOf(c, "STUVWXYZ"));
    }
}

// Display text keeps one character per byte; converting back must restore the bytes only when all
// are ASCII other than v and V, otherwise only the length.
void checkNotation(const std::string& bytes) {
    const DisplayText shown = toDisplayText(bytes);
    FUZZ_CHECK(shown.size() == bytes.size());
    FUZZ_CHECK(toInternalText(shown).size() == bytes.size());
    const bool restorable = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != 'v' && c != 'V';
    });
    if (restorable) FUZZ_CHECK(toInternalText(shown) == bytes);

    // Every Windows-1252 byte survives the way through UTF-16 and through UTF-8.
    FUZZ_CHECK(utf16ToWindows1252(windows1252ToUtf16(bytes)) == bytes);
    FUZZ_CHECK(utf8ToWindows1252(windows1252ToUtf8(bytes)) == bytes);

    // The bytes as UTF-8, and as UTF-16 code units with lone surrogates and all.
    const std::u16string decoded = utf8ToUtf16(bytes);
    FUZZ_CHECK(utf8ToUtf16(utf16ToUtf8(decoded)) == decoded);
    FUZZ_CHECK(utf16ToWindows1252(decoded) == utf8ToWindows1252(bytes));
    // Byte pairs become little-endian code units, a trailing odd byte dropped: 0x41 0x00 gives
    // unit 0x0041, and 0x00 0xD8 gives a lone surrogate.
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    const std::string utf8 = utf16ToUtf8(units);
    FUZZ_CHECK(utf16ToUtf8(utf8ToUtf16(utf8)) == utf8);
    FUZZ_CHECK(utf16ToWindows1252(units) == utf8ToWindows1252(utf8));
    FUZZ_CHECK(utf16ToWindows1252(units).size() <= units.size());
    // The preview is the display text of the units' Windows-1252 form.
    const DisplayText preview = formulaPreviewText(units);
    FUZZ_CHECK(preview.size() <= units.size());
    FUZZ_CHECK(preview == toDisplayText(utf16ToWindows1252(units)));

    // Up to eight leading bytes form a big-endian number, shifted as unsigned to avoid signed
    // overflow: 0x01 0x02 gives 258, and a top bit set in the eighth-from-last byte makes it
    // negative.
    long long number = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        number = static_cast<long long>(static_cast<unsigned long long>(number) << 8 |
                                        static_cast<unsigned char>(bytes[i]));
    FUZZ_CHECK(std::strtoll(numberText(number).c_str(), nullptr, 10) == number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkNotation(bytes);
    checkKinds(bytes);
    checkAnalysis(bytes, size > 0 ? data[0] : 0);
    return 0;
}
