// The derivation file on arbitrary bytes: a file is read whole or refused with a reason; what
// is read writes back to a file that reads the same; and the proof it loads can be worked on.
#include <cstdint>
#include <string>

#include "byte_stream.h"
#include "commands/strict_checking.h"
#include "files/derivation_file.h"
#include "files/file_encoding.h"
#include "fuzz_check.h"
#include "proof/line_check.h"
#include "row_decoder.h"
#include "state_invariants.h"
#include "temp_file_dialogs.h"
#include "text/codepage.h"

namespace {

using namespace tessaro;

ProofSheet sheetOf(const DerivationRows& rows) {
    ProofSheet sheet;
    sheet.clearSheet();
    for (std::size_t i = 0; i < rows.size(); ++i) sheet.lines[i] = rows[i];
    sheet.lineCount = static_cast<int>(rows.size());
    return sheet;
}

bool sameRows(const ProofSheet& a, const ProofSheet& b) {
    if (a.lineCount != b.lineCount) return false;
    for (int i = 0; i < a.lineCount; ++i) {
        const ProofLine& x = a.lines[i];
        const ProofLine& y = b.lines[i];
        if (x.performator != y.performator || x.formula != y.formula || x.rule != y.rule ||
            x.applicationLines != y.applicationLines || x.available != y.available)
            return false;
    }
    return true;
}

void checkFormat(const std::string& bytes) {
    const FileReading<DerivationRows> reading = parseDerivationFile(bytes);
    if (!reading.ok()) {
        FUZZ_CHECK(reading.content.empty());
        return;
    }
    FUZZ_CHECK(reading.content.size() <= MaxLines);
    for (const ProofLine& line : reading.content) {
        FUZZ_CHECK(line.message.empty());
        for (const std::string* text : {&line.performator, &line.formula, &line.rule})
            FUZZ_CHECK(!text->empty() && text->size() <= MaxFormulaBytes);
    }
    const ProofSheet sheet = sheetOf(reading.content);
    const std::string written = derivationFileText(sheet);
    FUZZ_CHECK(isUtf8FileText(bytes) || !isUtf8FileText(written));
    // A file read as Windows-1252 reads back from the very bytes written. One read as UTF-8
    // does when it goes back to disk as UTF-8: its Windows-1252 bytes may happen to be UTF-8
    // themselves ("Ã¤" would come back as "ä").
    const FileReading<DerivationRows> again =
        parseDerivationFile(isUtf8FileText(bytes) ? windows1252ToUtf8(written) : written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(sameRows(sheetOf(again.content), sheet));
    FUZZ_CHECK(derivationFileText(sheetOf(again.content)) == written);
}

// The sheet a load makes of the rows: each entered through the line check, up to the first it
// refuses.
ProofSheet enteredSheet(const TessaroState& state, const DerivationRows& rows) {
    ProofSheet sheet;
    sheet.clearSheet();
    for (const ProofLine& row : rows) {
        LineVerdict verdict = checkLine(sheet, row, sheet.lineCount, strictCollections(state));
        if (!verdict.admitted) break;
        verdict.line.message.clear();
        putOnSheet(sheet, sheet.lineCount, verdict);
    }
    return sheet;
}

// Loads the file into a window that already holds a proof, then deletes, enters, saves and
// resets on what was loaded.
void checkCommands(const std::string& bytes) {
    TessaroState state;
    fuzz::TempFileDialogs dialogs("derivation");
    state.fileDialogs = &dialogs;
    for (const char* row : {"Es-gilt (AsA) Beh", "Sei A AR"}) {
        const std::string words(row);
        const std::size_t a = words.find(' '), b = words.rfind(' ');
        fuzz::typeText(state, ids::Performator, words.substr(0, a));
        fuzz::typeText(state, ids::Formula, words.substr(a + 1, b - a - 1));
        fuzz::typeText(state, ids::Rule, words.substr(b + 1));
        fuzz::enterAndCheck(state);
    }

    const FileReading<DerivationRows> reading = parseDerivationFile(bytes);
    dialogs.write(bytes);
    ProofSheet before = state.sheet;
    dispatch(state, ids::LoadDerivationButton, Event::Click);
    fuzz::checkState(state);
    const ProofSheet expected = reading.ok() ? enteredSheet(state, reading.content) : before;
    FUZZ_CHECK(sameRows(state.sheet, expected));
    const bool everyRow =
        reading.ok() && expected.lineCount == static_cast<int>(reading.content.size());
    FUZZ_CHECK(state.notices.empty() == everyRow);

    const int count = state.sheet.lineCount;
    if (count > 1) {
        state.window.selectRow(ids::FormulaList,
                               count > 2 ? 1 + static_cast<int>(bytes.size()) % (count - 1) : 1);
        dispatch(state, ids::FormulaList, Event::SelectionChanged);
        dispatch(state, ids::DeleteLineButton, Event::Click);
        fuzz::checkState(state);
    }
    fuzz::typeText(state, ids::Performator, "Also");
    fuzz::typeText(state, ids::Formula, "(AsA)");
    fuzz::typeText(state, ids::Rule, "W");
    fuzz::typeText(state, ids::ApplicationLine1, std::to_string(state.sheet.lineCount - 1));
    fuzz::enterAndCheck(state);

    before = state.sheet;
    dispatch(state, ids::SaveDerivationButton, Event::Click);
    FUZZ_CHECK(dialogs.read() == derivationFileText(state.sheet));
    dispatch(state, ids::ResetButton, Event::Click);
    fuzz::checkState(state);
    dispatch(state, ids::LoadDerivationButton, Event::Click);
    fuzz::checkState(state);
    FUZZ_CHECK(sameRows(state.sheet, before));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkFormat(bytes);
    checkCommands(bytes);
    return 0;
}
