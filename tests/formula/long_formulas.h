// Strings of up to 32,767 characters, the capacity of the formula field, built to be hard
// for the analysis: deep nesting in every direction, long prefix chains, and a term whose
// free letters double with every function letter around it.
#pragma once

#include <string>

namespace tessaro::fixtures {

inline constexpr int FieldCapacity = 32767;

inline std::string repeated(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// n n n ... n A
inline std::string negations(int length = FieldCapacity) {
    return std::string(length - 1, 'n') + "A";
}

// (((...(AsA)sA)...sA): the main sign is the last s, the left component nests again.
inline std::string nestedLeft(int length = FieldCapacity) {
    const int depth = (length - 1) / 4;
    return std::string(depth, '(') + "A" + repeated("sA)", depth);
}

// (As(As(...(AsA)...))): the mirror image.
inline std::string nestedRight(int length = FieldCapacity) {
    const int depth = (length - 1) / 4;
    return repeated("(As", depth) + "A" + std::string(depth, ')');
}

// F(f(f(...f(x)...)))
inline std::string nestedFunctions(int length = FieldCapacity) {
    const int depth = (length - 4) / 3;
    return "F(" + repeated("f(", depth) + "x" + std::string(depth + 1, ')');
}

// QxQxQx...F(x)
inline std::string quantifierChain(int length = FieldCapacity) {
    return repeated("Qx", (length - 4) / 2) + "F(x)";
}

// E(e(e(...e(x,y,z)...,y,z),y,z),y,z): three-place letters nested in their first argument.
inline std::string nestedArguments(int length = FieldCapacity) {
    const int depth = (length - 8) / 7;
    return "E(" + repeated("e(", depth) + "x,y,z)" + repeated(",y,z)", depth);
}

// f(f(...f(F(x))...)): a predication where a formula belongs, inside one-place function
// letters; each of them repeats the free letters of what it encloses.
inline std::string doublingTerm(int length = FieldCapacity) {
    const int depth = (length - 4) / 3;
    return repeated("f(", depth) + "F(x)" + std::string(depth, ')');
}

}  // namespace tessaro::fixtures
