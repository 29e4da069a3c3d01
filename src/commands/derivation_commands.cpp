#include "commands/derivation_commands.h"

#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "formula/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void saveDerivation(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath();
    if (!path) return;
    const std::string problem = replaceFileContents(*path, derivationFileText(state.sheet));
    if (!problem.empty()) {
        state.notices.push_back(file_texts::derivationSaveNotice(*path, problem));
        return;
    }
    state.proofUnsaved = false;
}

void loadDerivation(TessaroState& state) {
    // The current proof is replaced only by a file read in full; a cancellation or a broken
    // file leaves it as it is.
    const auto path = state.fileDialogs->askOpenPath();
    if (!path) return;
    FileReading<DerivationRows> reading = readDerivationFile(*path);
    if (!reading.ok()) {
        state.notices.push_back(file_texts::derivationLoadNotice(*path, reading.problem));
        return;
    }

    ProofSheet& sheet = state.sheet;
    sheet.clearSheet();
    for (std::size_t i = 0; i < reading.content.size(); ++i)
        sheet.lines[i] = std::move(reading.content[i]);
    sheet.lineCount = static_cast<int>(reading.content.size());

    ControlModel& window = state.window;
    for (int id : {ids::NumberList, ids::FormulaList, ids::RuleList}) window.clearList(id);
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        // Two blanks after the full stop: the loaded rows look so until the list is rebuilt.
        window.appendRow(ids::NumberList,
                         windows1252ToUtf16(numberText(i) + ".  " + (line.available ? "|" : " ") +
                                            "  " + line.performator));
        window.appendRow(ids::FormulaList, toDisplayText(line.formula));
        window.appendRow(ids::RuleList, windows1252ToUtf16(ruleColumnText(sheet, i)));
    }
    window.setText(ids::Message, u"");
    for (int id : {ids::Performator, ids::Formula, ids::Rule}) window.setText(id, u"");
    window.data.performator.clear();
    window.data.formula.clear();
    window.data.rule.clear();
    // The sheet no longer holds the proof a collect button would take.
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    state.proofUnsaved = false;
}

}  // namespace tessaro
