// tessaro-check's checking core over 1,000 saved proofs of level formulas, in one process:
// each file is read, parsed and re-entered line by line into a fresh window. Once six short
// hand-written proofs in turn, once the prover's proofs of all 84 level formulas in turn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assistant/prover.h"
#include "assistant/replay.h"
#include "cli/check_run.h"
#include "files/derivation_file.h"
#include "level_formulas.h"

namespace {

namespace fs = std::filesystem;
using namespace tessaro;

// One typed row of a hand-written proof; a and b are its first two cited lines, NoLine where the
// rule cites fewer, and fileText writes the third cited line as NoLine for every row.
struct Line {
    const char* performator;
    const char* formula;
    const char* rule;
    int a = NoLine, b = NoLine;
};

// Correct proofs of six level formulas, from three to nine lines.
const std::vector<std::vector<Line>> Proofs = {
    {{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "(AsA)", "SE", 1, 1}},
    {{"Es-gilt", "(As((AsB)sB))", "Beh"},
     {"Sei", "A", "AR"},
     {"Sei", "(AsB)", "AR"},
     {"Also", "B", "SB", 2, 1},
     {"Also", "((AsB)sB)", "SE", 2, 3},
     {"Also", "(As((AsB)sB))", "SE", 1, 4}},
    {{"Es-gilt", "((AsB)s((BsC)s(AsC)))", "Beh"},
     {"Sei", "(AsB)", "AR"},
     {"Sei", "(BsC)", "AR"},
     {"Sei", "A", "AR"},
     {"Also", "B", "SB", 1, 3},
     {"Also", "C", "SB", 2, 4},
     {"Also", "(AsC)", "SE", 3, 5},
     {"Also", "((BsC)s(AsC))", "SE", 2, 6},
     {"Also", "((AsB)s((BsC)s(AsC)))", "SE", 1, 7}},
    {{"Es-gilt", "((AkB)sA)", "Beh"},
     {"Sei", "(AkB)", "AR"},
     {"Also", "A", "KB", 1},
     {"Also", "((AkB)sA)", "SE", 1, 2}},
    {{"Es-gilt", "(As(Bs(AkB)))", "Beh"},
     {"Sei", "A", "AR"},
     {"Sei", "B", "AR"},
     {"Also", "(AkB)", "KE", 1, 2},
     {"Also", "(Bs(AkB))", "SE", 2, 3},
     {"Also", "(As(Bs(AkB)))", "SE", 1, 4}},
    {{"Es-gilt", "(AbA)", "Beh"},
     {"Sei", "A", "AR"},
     {"Also", "(AsA)", "SE", 1, 1},
     {"Also", "(AbA)", "BE", 2, 2}},
};

// Builds the text of a saved proof: the line count, then seven CRLF-ended fields per row (a
// constant "1", performator, formula, rule, a, b and NoLine).
std::string fileText(const std::vector<Line>& proof) {
    // The count includes the Beh row: the three-row proof of (AsA) starts with "3\r\n", followed
    // by 21 fields.
    std::string text = std::to_string(proof.size()) + "\r\n";
    for (const Line& line : proof)
        for (const std::string& value :
             {std::string("1"), std::string(line.performator), std::string(line.formula),
              std::string(line.rule), std::to_string(line.a), std::to_string(line.b),
              std::to_string(NoLine)})
            text += value + "\r\n";
    return text;
}

// The prover's proofs of all 84 level formulas, saved as "Ableitung speichern" saves them.
std::vector<std::string> levelProofFiles() {
    // Formulas the prover finds no proof for, and proofs that enterSteps does not take onto the
    // sheet, are skipped, so this can hold fewer than 84 texts.
    std::vector<std::string> texts;
    for (const fixtures::LevelFormula& level : fixtures::levelFormulas()) {
        const std::optional<std::vector<ProofStep>> proof = findProof(level.formula);
        if (!proof) continue;
        ProofSheet sheet = statementSheet(level.formula);
        if (assistant::enterSteps(sheet, *proof)) texts.push_back(derivationFileText(sheet));
    }
    return texts;
}

// 1,000 saved proofs in a temporary folder, the given file texts in turn.
std::vector<fs::path> savedFiles(const std::vector<std::string>& texts) {
    // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable string;
    // on failure the empty list makes checkThousandFiles skip the benchmark.
    std::string pattern = (fs::temp_directory_path() / "tessaro-check-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const fs::path dir = pattern;
    std::vector<fs::path> files;
    // The texts are written in turn, i % texts.size(): with the six hand-written proofs, the first
    // four appear 167 times each and the last two 166 times each.
    for (int i = 0; i < 1000; ++i) {
        files.push_back(dir / ("beweis" + std::to_string(i) + ".txt"));
        // Binary mode keeps the "\r\n" endings byte for byte on every platform.
        std::ofstream(files.back(), std::ios::binary) << texts[i % texts.size()];
    }
    return files;
}

// The files are written once, before timing starts; each timed iteration reads and checks all of
// them, and any result other than Complete marks the run as an error.
void checkThousandFiles(benchmark::State& state, const std::vector<fs::path>& files) {
    if (files.empty()) return state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        for (const fs::path& file : files) {
            const cli::FileCheck check = cli::checkFile(file);
            if (check.status != cli::CheckStatus::Complete) state.SkipWithError("not complete");
            benchmark::DoNotOptimize(check);
        }
    }
    // Items are files, so the reported rate is files checked per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
    // All files share one folder, so removing the first file's parent removes them all after
    // timing.
    fs::remove_all(files.front().parent_path());
}

void BM_CheckThousandSavedProofs(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const std::vector<Line>& proof : Proofs) texts.push_back(fileText(proof));
    checkThousandFiles(state, savedFiles(texts));
}
BENCHMARK(BM_CheckThousandSavedProofs)->Unit(benchmark::kMillisecond);

void BM_CheckThousandLevelProofs(benchmark::State& state) {
    const std::vector<std::string> texts = levelProofFiles();
    // Records how many level formulas produced a saved file, since levelProofFiles may skip some.
    state.counters["formulas"] = static_cast<double>(texts.size());
    checkThousandFiles(state, savedFiles(texts));
}
BENCHMARK(BM_CheckThousandLevelProofs)->Unit(benchmark::kMillisecond);

}  // namespace
