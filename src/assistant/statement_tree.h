// A closed statement of predicate logic as a tree of nodes, read once so that it can be
// evaluated under many interpretations without scanning its text again.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "formula/notation.h"

namespace tessaro::assistant {

// Deeper nesting is not read: the countermodel search gives up on such a statement instead of
// walking a tree thousands of calls deep.
inline constexpr int MostNestedParts = 256;

enum class NodeKind : unsigned char {
    Variable,  // a bound variable, as a term
    Sign,      // a predicate letter, relation sign, function sign or name with its arguments
    Identity,
    Not,
    And,
    Or,
    If,
    Iff,
    All,   // Q
    Some,  // q
};

// A sign of the statement. T is a parameter where it stands alone and a three-place predicate
// letter before "(", so a letter together with its arity names a sign.
struct SignUse {
    char letter;
    int arity;        // 0 for a name (a digit or a parameter letter)
    bool givesThing;  // a function sign or a name; otherwise a predicate letter or relation sign
};

struct Node {
    NodeKind kind;
    int sign = -1;                         // Sign: the index into StatementTree::signs
    int variable = -1;                     // Variable, All, Some: 0 to 11 (c d j l m r u v w x y z)
    std::array<int, 3> parts{-1, -1, -1};  // the indices of arguments, components or the scope
};

struct StatementTree {
    std::vector<Node> nodes;
    int root = -1;
    std::vector<SignUse> signs;  // in the order of their first occurrence in the statement
};

// The tree of a closed, well-formed statement built from predicate letters, relation signs,
// identity, function signs, names, connectives and quantifiers. Nothing for anything else:
// sentence letters, the placeholder L, free variables, a string the grammar does not derive
// exactly, or parts nested more than MostNestedParts deep.
std::optional<StatementTree> readStatement(const FormulaText& statement);

}  // namespace tessaro::assistant
