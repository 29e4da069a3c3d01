// Writes the seed corpora of the fuzz targets: small proofs of level formulas, in the
// encoding each target reads, one file per seed under <folder>/<target>/.
//   fuzz_seeds <folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "byte_stream.h"
#include "collections/formula_collection.h"
#include "collections/game_state.h"
#include "commands.h"
#include "commands/list_commands.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "row_decoder.h"

namespace {

using namespace tessaro;
using namespace tessaro::fuzz;

// One proof row, written both into the line-entry byte form and onto a proof sheet; lines holds
// the cited row numbers, of which writeRow writes at most three.
struct SeedRow {
    int performator;  // index into performators(): Es-gilt, Sei, Also, Da, Wäre
    std::string formula;
    std::string rule;
    std::vector<int> lines;
};

using Proof = std::vector<SeedRow>;

// Eight proofs open with an Es-gilt claim, then Sei assumptions and Also steps; cited numbers
// count rows from 0, the claim being row 0, so SE {1, 1} cites Sei A twice. The last proof is a
// single IE line.
const std::vector<Proof>& proofs() {
    static const std::vector<Proof> all = {
        {{0, "(AsA)", "Beh", {}}, {1, "A", "AR", {}}, {2, "(AsA)", "SE", {1, 1}}},
        {{0, "((AkB)sA)", "Beh", {}},
         {1, "(AkB)", "AR", {}},
         {2, "A", "KB", {1}},
         {2, "((AkB)sA)", "SE", {1, 2}}},
        {{0, "(As(Bs(AkB)))", "Beh", {}},
         {1, "A", "AR", {}},
         {1, "B", "AR", {}},
         {2, "(AkB)", "KE", {1, 2}},
         {2, "(Bs(AkB))", "SE", {2, 3}},
         {2, "(As(Bs(AkB)))", "SE", {1, 4}}},
        {{0, "((AbB)s(AsB))", "Beh", {}},
         {1, "(AbB)", "AR", {}},
         {1, "A", "AR", {}},
         {2, "B", "BB", {1, 2}},
         {2, "(AsB)", "SE", {2, 3}},
         {2, "((AbB)s(AsB))", "SE", {1, 4}}},
        {{0, "(As(AaB))", "Beh", {}},
         {1, "A", "AR", {}},
         {2, "(AaB)", "AE", {1}},
         {2, "(As(AaB))", "SE", {1, 2}}},
        {{0, "(AsnnA)", "Beh", {}},
         {1, "A", "AR", {}},
         {4, "nA", "AR", {}},
         {2, "A", "W", {1}},
         {2, "nnA", "NE", {2, 3}},
         {2, "(AsnnA)", "SE", {1, 4}}},
        {{0, "(QxF(x)sF(1))", "Beh", {}},
         {1, "QxF(x)", "AR", {}},
         {2, "F(1)", "UB", {1}},
         {2, "(QxF(x)sF(1))", "SE", {1, 2}}},
        {{0, "(F(1)sqxF(x))", "Beh", {}},
         {1, "F(1)", "AR", {}},
         {2, "qxF(x)", "PE", {1}},
         {2, "(F(1)sqxF(x))", "SE", {1, 2}}},
        {{2, "(1=1)", "IE", {}}},
    };
    return all;
}

// Position of rule in Rules: SE gives 0 and W gives 16; each value here is below 250, so
// decodeRule takes it from the table again.
int ruleIndex(const std::string& rule) {
    return static_cast<int>(std::find(Rules.begin(), Rules.end(), rule) - Rules.begin());
}

// Bytes in the order typeRow reads them: the performator index (below 250, so it decodes to
// itself), TextSelector so the formula is read as a literal text, the rule index, then three
// application-line bytes; numbers below 128 decode as themselves and a missing slot writes
// KeepField, leaving that field untouched.
void writeRow(ByteWriter& out, const SeedRow& row) {
    out.byte(row.performator).byte(TextSelector).text(row.formula).byte(ruleIndex(row.rule));
    for (std::size_t slot = 0; slot < 3; ++slot)
        out.byte(slot < row.lines.size() ? row.lines[slot] : KeepField);
}

// A proof typed into a fresh window and its sheet, for the file seeds.
ProofSheet sheetOf(const Proof& proof) {
    // Rows go on directly, without the line check; only a first row with the Es-gilt performator
    // is marked unavailable.
    ProofSheet sheet;
    sheet.clearSheet();
    for (const SeedRow& row : proof) {
        ProofLine& line = sheet.lines[sheet.lineCount++];
        line.performator = performators()[row.performator];
        line.formula = row.formula;
        line.rule = row.rule;
        for (std::size_t slot = 0; slot < row.lines.size(); ++slot)
            line.applicationLines[slot] = row.lines[slot];
        line.available = !(sheet.lineCount == 1 && row.performator == 0);
    }
    return sheet;
}

class Corpus {
  public:
    // Seeds of one target live in folder/target, created with any missing parents.
    Corpus(const std::filesystem::path& folder, const std::string& target)
        : folder_(folder / target) {
        std::filesystem::create_directories(folder_);
    }
    void add(const std::string& bytes) {
        // Names run seed_1, seed_2 and on in call order; binary mode writes line ends such as \r\n
        // unchanged.
        std::ofstream(folder_ / ("seed_" + std::to_string(++count_)), std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path folder_;
    int count_ = 0;
};

void formulaSeeds(const std::filesystem::path& folder) {
    Corpus corpus(folder, "formula_fuzz");
    // Every formula piece, level formulas included, then malformed and borderline strings.
    for (const std::string& f : formulaPieces()) corpus.add(f);
    for (const char* odd : {"", "(AkBkC)", "(nAkBkC)", "A)kB", ")(", "xF(x)", "f(f(F(x)))",
                            "QxQx(y=x)", "E(x,y)", "e(x,y,z,w)", "W\xe4re"})
        corpus.add(odd);
}

void lineEntrySeeds(const std::filesystem::path& folder) {
    Corpus corpus(folder, "line_entry_fuzz");
    // A first byte of 0x80 sets the top bit that plays the proof in game mode, 0 plays outside it:
    // two seeds per proof.
    for (int gameMode : {0, 0x80})
        for (const Proof& proof : proofs()) {
            ByteWriter out;
            out.byte(gameMode);
            for (const SeedRow& row : proof) writeRow(out, row);
            corpus.add(out.bytes());
        }
}

void derivationSeeds(const std::filesystem::path& folder) {
    Corpus corpus(folder, "derivation_file_fuzz");
    corpus.add("0\r\n");
    for (const Proof& proof : proofs()) corpus.add(derivationFileText(sheetOf(proof)));
    Proof full = proofs()[0];  // a full sheet: the row under entry is gone
    while (full.size() < MaxLines) full.push_back({1, "A", "AR", {}});
    corpus.add(derivationFileText(sheetOf(full)));
}

void listSeeds(const std::filesystem::path& folder) {
    Corpus corpus(folder, "list_file_fuzz");
    FormulaCollection schemas, theorems;
    GameState game;
    corpus.add(listFileText(listFileContent(schemas, theorems, game)));
    for (const Proof& proof : proofs()) {
        // A claim containing any of A to D goes into the schemas, the rest into the theorems: six
        // schemas and three theorems.
        FormulaCollection& collection =
            proof[0].formula.find_first_of("ABCD") != std::string::npos ? schemas : theorems;
        collection.entries[collection.count++] = proof[0].formula;
    }
    game.highestLevel = 3;
    game.levelPoints = {0, 36, 40, 5};
    const std::string full = listFileText(listFileContent(schemas, theorems, game));
    corpus.add(full);
    corpus.add(full + "\n");  // odd and even sizes: loaded in game mode and outside it
    while (schemas.count < MaxCollectionEntries) schemas.entries[schemas.count++] = "(AsA)";
    while (theorems.count < MaxCollectionEntries) theorems.entries[theorems.count++] = "Qx(x=x)";
    game.highestLevel = MaxLevel;
    corpus.add(listFileText(listFileContent(schemas, theorems, game)));  // both collections full
}

void windowSeeds(const std::filesystem::path& folder) {
    // Each seed is a sequence of Command bytes, each followed by what commands.h lists for it; a
    // formula after AcceptConcrete is TextSelector and a text, so it is taken as written.
    Corpus corpus(folder, "window_commands_fuzz");
    for (const Proof& proof : proofs()) {
        ByteWriter out;
        // Each proof is typed and entered, then the collect buttons pressed, proof and lists saved
        // and reloaded, a line deleted, the window reset, and schema 0 and theorem 0 taken.
        for (const SeedRow& row : proof) {
            out.byte(TypeAndEnter);
            writeRow(out, row);
        }
        out.byte(CollectSchema).byte(CollectTheorem).byte(DerivationRoundTrip);
        out.byte(DeleteLine).byte(1).byte(ListRoundTrip).byte(Reset);
        out.byte(TakeSchema).byte(0).byte(AcceptConcrete).byte(TextSelector).text("nA");
        out.byte(AcceptConcrete).byte(TextSelector).text("(AkB)").byte(Enter);
        out.byte(TakeTheorem).byte(0).byte(Enter);
        corpus.add(out.bytes());
    }
    // A proof filled to the last row, with a schema instantiation running while it fills.
    for (bool dialogueRunning : {false, true}) {
        ByteWriter out;
        for (const SeedRow& row : proofs()[0]) {
            out.byte(TypeAndEnter);
            writeRow(out, row);
        }
        out.byte(CollectSchema);
        // With the three rows of proofs()[0] this adds rows until the sheet holds MaxLines; in the
        // running case schema 0 is taken just before the last row goes in.
        for (int line = 3; line < MaxLines; ++line) {
            if (dialogueRunning && line == MaxLines - 1) out.byte(TakeSchema).byte(0);
            out.byte(TypeAndEnter);
            writeRow(out, {1, "A", "AR", {}});
        }
        out.byte(AcceptConcrete).byte(TextSelector).text("nA").byte(Enter);
        out.byte(TakeSchema).byte(0).byte(AcceptConcrete).byte(TextSelector).text("B");
        out.byte(DerivationRoundTrip).byte(DeleteLine).byte(5).byte(TakeSchema).byte(0);
        out.byte(AcceptConcrete).byte(TextSelector).text("B").byte(Enter).byte(ListRoundTrip);
        corpus.add(out.bytes());
    }
    // Game mode on, level formula 0 entered, proof 0 typed, then level moves, a list round trip
    // and the check box toggled twice more.
    ByteWriter game;
    game.byte(ToggleGameMode).byte(ChooseLevelFormula).byte(0).byte(Enter);
    for (const SeedRow& row : proofs()[0]) {
        game.byte(TypeAndEnter);
        writeRow(game, row);
    }
    game.byte(CollectSchema).byte(NextLevel).byte(PreviousLevel).byte(ListRoundTrip);
    game.byte(ToggleGameMode).byte(ToggleGameMode);
    corpus.add(game.bytes());
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 unless exactly one folder is given.
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    formulaSeeds(folder);
    lineEntrySeeds(folder);
    derivationSeeds(folder);
    listSeeds(folder);
    windowSeeds(folder);
    return 0;
}
