// A collection of proven statements: the schema collection or the theorem collection.
#pragma once

#include <array>
#include <cassert>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MaxCollectionEntries = 99;

// Which of the two collections: proposition schemas, or every other proven statement.
enum class CollectionKind { Schema, Theorem };

struct FormulaCollection {
    std::array<FormulaText, MaxCollectionEntries> entries{};  // in the order collected
    int count = 0;                                            // entries in use
    bool operator==(const FormulaCollection&) const = default;
};

// All MaxCollectionEntries entries are in use: nothing more can be collected.
inline bool isFull(const FormulaCollection& collection) {
    return collection.count >= MaxCollectionEntries;
}

// The statement as the new last entry; equal entries may stand any number of times.
inline void addEntry(FormulaCollection& collection, const FormulaText& statement) {
    assert(!isFull(collection));
    collection.entries[collection.count++] = statement;
}

}  // namespace tessaro
