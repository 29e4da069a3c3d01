#include "collections/instantiation_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tessaro;

TEST(instantiation_step, replaces_every_occurrence_of_the_letter) {
    struct Case {
        const char* working;
        const char* letter;
        const char* concrete;
        const char* instance;
    };
    const Case cases[] = {
        {"(AsA)", "A", "(F(x)kG(x))", "((F(x)kG(x))s(F(x)kG(x)))"},
        {"(AsB)", "A", "nB", "(nBsB)"},  // B of the concrete formula is replaced with B later
        {"(AsB)", "A", "AA", "(AAsB)"},  // inserted text is not searched again
        {"(AsB)", "A", "", "(sB)"},      // an empty concrete formula deletes the letter
        {"(BsB)", "A", "C", "(BsB)"},
        {"(AsA)", "", "C", "(AsA)"},  // an empty letter occurs nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.working) + " " + c.letter + " " + c.concrete);
        EXPECT_EQ(instantiateLetter(c.working, c.letter, c.concrete), c.instance);
    }
}

TEST(instantiation_step, an_instance_longer_than_max_formula_bytes_is_refused) {
    const auto concrete = [](std::size_t length) { return std::string(length, 'n') + "C"; };
    struct Case {
        const char* name;
        FormulaText working;
        std::string letter;
        FormulaText concrete;
        std::optional<std::size_t> length;  // nothing: refused
    };
    const Case cases[] = {
        // (AsA) becomes 2 x length + 3 bytes long.
        {"at the bound", "(AsA)", "A", concrete(16381), 32767},
        {"one byte over", "(AsA)", "A", concrete(16382), std::nullopt},
        {"far over", "(AsA)", "A", concrete(1'000'000), std::nullopt},
        // Without an occurrence nothing grows, however long the concrete formula.
        {"letter absent", "(BsB)", "A", concrete(1'000'000), 5},
        {"empty letter", "(AsA)", "", concrete(1'000'000), 5},
        // Deleting makes an instance shorter: always within the bound.
        {"deleting", "(" + std::string(32765, 'A') + ")", "A", "", 2},
        {"many occurrences", std::string(32767, 'A'), "A", "AA", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FormulaText> instance =
            instantiateLetter(c.working, c.letter, c.concrete);
        ASSERT_EQ(instance.has_value(), c.length.has_value());
        if (instance) {
            EXPECT_EQ(instance->size(), *c.length);
        }
    }
}
