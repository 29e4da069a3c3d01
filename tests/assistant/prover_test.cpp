// The assistant's proofs, entered through the line entry command as a student enters them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/prover.h"
#include "formula/codepage.h"
#include "level_formulas.h"
#include "window/model_driver.h"

namespace tessaro {
namespace {

using fixtures::LevelFormula;

std::string utf8(const std::string& windows1252) { return windows1252ToUtf8(windows1252); }

// Enters the steps after the lines already on the state's sheet; true when every one is admitted.
bool enterSteps(TessaroState& state, const std::vector<ProofStep>& steps) {
    for (const ProofStep& step : steps) {
        std::vector<int> cited;
        for (int line : step.applicationLines)
            if (line != NoLine) cited.push_back(line);
        const int before = state.sheet.lineCount;
        fixtures::type(state, ids::Performator, utf8(step.performator));
        fixtures::type(state, ids::Formula, step.formula);
        fixtures::type(state, ids::Rule, step.rule);
        for (std::size_t slot = 0; slot < cited.size(); ++slot)
            fixtures::type(state, fixtures::ApplicationLineFields[slot], std::to_string(cited[slot]));
        fixtures::click(state, ids::EnterButton);
        if (state.sheet.lineCount != before + 1) return false;
        if (state.sheet.lines[before].rule != step.rule) return false;
    }
    return true;
}

const std::string Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen "
    "werden";

// Each line but the last is cited by a later line, or lies in a section closed by a line that is.
bool everyLineServes(const std::vector<ProofStep>& steps) {
    const int count = static_cast<int>(steps.size());
    std::vector<bool> used(count + 1, false);
    used[count] = true;  // the last line, numbered count
    for (int line = count; line >= 1; --line) {
        if (!used[line]) return false;
        const ProofStep& step = steps[line - 1];
        for (int cited : step.applicationLines)
            if (cited != NoLine) used[cited] = true;
        if (step.rule == "NE" || step.rule == "SE" || step.rule == "PB")
            for (int inner = step.applicationLines[step.rule == "PB" ? 1 : 0]; inner < line; ++inner)
                if (inner >= 1 && !used[inner]) used[inner] = true, used[inner] = used[inner];
    }
    return true;
}

class level_formula_proof : public ::testing::TestWithParam<LevelFormula> {};

TEST_P(level_formula_proof, is_found_and_admitted_line_by_line_ending_complete) {
    const std::string& statement = GetParam().formula;
    const auto steps = findProof(statement);
    ASSERT_TRUE(steps.has_value()) << statement;
    TessaroState state;
    ASSERT_TRUE(fixtures::enter(state, "Es-gilt", statement, "Beh"));
    ASSERT_TRUE(enterSteps(state, *steps)) << statement << " at line " << state.sheet.lineCount;
    EXPECT_EQ(fixtures::shown(state, ids::Message), Congratulation);
}

INSTANTIATE_TEST_SUITE_P(all_levels, level_formula_proof,
                         ::testing::ValuesIn(fixtures::levelFormulas()),
                         [](const auto& info) { return "formula_" + std::to_string(info.index); });

}  // namespace
}  // namespace tessaro
