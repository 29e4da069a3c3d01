#include "commands/proof_kind_headings.h"

#include <string>
#include <utility>

#include "commands/tessaro_state.h"
#include "formula/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The window's data keeps the texts too, so that a command writing all of its data back keeps
// the headings.
void setHeadings(ControlModel& window, std::u16string heading, std::u16string label) {
    window.data.heading = std::move(heading);
    window.data.formulaLabel = std::move(label);
    window.setText(ids::Heading, window.data.heading);
    window.setText(ids::FormulaLabel, window.data.formulaLabel);
}

}  // namespace

void showProofKind(TessaroState& state, ProofKind kind) {
    ControlModel& window = state.window;
    if (isSchemaKind(kind)) window.disable(ids::TheoremList);
    setHeadings(window, windows1252ToUtf16(std::string(proofKindName(kind)) + ":"),
                windows1252ToUtf16(proofKindLabel(kind)));
    window.hide(ids::CombinedHeading);
    window.hide(ids::CombinedLabel);
}

void showNoProofKind(TessaroState& state) {
    ControlModel& window = state.window;
    // The kind headings share their place with the combined captions.
    setHeadings(window, u"", u"");
    window.show(ids::CombinedHeading);
    window.show(ids::CombinedLabel);
    window.enable(ids::TheoremList);
}

}  // namespace tessaro
