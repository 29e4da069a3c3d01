// A collection of proven statements: the schema collection or the theorem collection.
#pragma once

#include <array>

#include "formula/notation.h"

namespace tessaro {

inline constexpr int MaxCollectionEntries = 99;

struct FormulaCollection {
    std::array<FormulaText, MaxCollectionEntries> entries{};  // in the order collected
    int count = 0;                                            // entries in use
};

}  // namespace tessaro
