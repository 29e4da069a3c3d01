/*
 * Switches the window between the captions of one proof kind and the combined captions that share
 * their place. Line entry and replay call showProofKind, and reset calls showNoProofKind.
 */
#include "commands/proof_kind_headings.h"

#include <string>

#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

void setHeadings(ControlModel& window, std::u16string_view heading, std::u16string_view label) {
    window.setText(ids::Heading, heading);
    window.setText(ids::FormulaLabel, label);
}

}  // namespace

void showProofKind(TessaroState& state, ProofKind kind) {
    ControlModel& window = state.window;
    // Only showNoProofKind enables the list again; a material kind leaves it as it is.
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
