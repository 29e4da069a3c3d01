/*
 * Checks that substituteAll replaces each pattern occurrence in one left-to-right pass without
 * searching inserted text again. An empty replacement deletes the pattern, and an empty pattern
 * leaves the subject unchanged.
 */
#include "formula/substitution.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

TEST(substitute_all, replaces_each_occurrence_once_from_left_to_right) {
    struct Case {
        const char* subject;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"(AsA)", "A", "(F(x)kG(x))", "((F(x)kG(x))s(F(x)kG(x)))"},
        {"(AsB)", "A", "AA", "(AAsB)"},  // inserted text is not searched again
        {"(AsA)", "A", "", "(s)"},
        {"(BsB)", "A", "C", "(BsB)"},
        {"(AsA)", "", "C", "(AsA)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(substituteAll(c.subject, c.pattern, c.replacement), c.result) << c.subject;
}

}  // namespace
