// What each byte of the notation can be, kept as bits of one table so that every class
// test of the analysis is a single lookup. A byte outside the alphabet has no bits.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessaro::signs {

enum : std::uint16_t {
    Connective = 1 << 0,           // k a s b
    Relation = 1 << 1,             // = < > ~ R
    FunctionSign = 1 << 2,         // + * - / !
    Negator = 1 << 3,              // n
    Quantifier = 1 << 4,           // Q q
    OnePlacePredicate = 1 << 5,    // F G H J K
    ThreePlacePredicate = 1 << 6,  // E T I O P
    OnePlaceFunction = 1 << 7,     // f g h
    ThreePlaceFunction = 1 << 8,   // e t i o p
    Variable = 1 << 9,             // c d j l m r u v w x y z
    Parameter = 1 << 10,           // S to Z
    Constant = 1 << 11,            // 0 to 9
    Comma = 1 << 12,               // , between the arguments of a three-place letter

    Infix = Connective | Relation | FunctionSign,
    Prefix = Negator | Quantifier | OnePlacePredicate | ThreePlacePredicate | OnePlaceFunction |
             ThreePlaceFunction,
    MainSign = Infix | Prefix,
    OnePlace = OnePlacePredicate | OnePlaceFunction,
    ThreePlace = ThreePlacePredicate | ThreePlaceFunction,
    AtomicTerm = Variable | Parameter | Constant,
    AtomicFormula = OnePlacePredicate | ThreePlacePredicate | Relation,  // no formulas inside
};

inline constexpr std::array<std::uint16_t, 256> Table = [] {
    std::array<std::uint16_t, 256> table{};
    auto mark = [&table](std::string_view letters, std::uint16_t bit) {
        for (char c : letters) table[static_cast<unsigned char>(c)] |= bit;
    };
    mark("kasb", Connective);
    mark("=<>~R", Relation);
    mark("+*-/!", FunctionSign);
    mark("n", Negator);
    mark("Qq", Quantifier);
    mark("FGHJK", OnePlacePredicate);
    mark("ETIOP", ThreePlacePredicate);
    mark("fgh", OnePlaceFunction);
    mark("etiop", ThreePlaceFunction);
    mark("cdjlmruvwxyz", Variable);
    mark("STUVWXYZ", Parameter);
    mark("0123456789", Constant);
    mark(",", Comma);
    return table;
}();

constexpr bool is(char c, std::uint16_t classes) {
    return (Table[static_cast<unsigned char>(c)] & classes) != 0;
}

}  // namespace tessaro::signs
