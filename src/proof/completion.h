// When a proof is finished, and what kind of text line 0 opens.
#pragma once

#include <string>

#include "sheet/proof_sheet.h"

namespace tessaro {

// Row lineCount repeats the statement of a proof with no assumption open; then its message
// becomes the congratulation.
bool isProofComplete(ProofSheet& sheet);

// How line 0 changes the kind headings of the window.
enum class HeadingChange {
    Schema,          // set both headings; the theorem collection does not take schemas
    ObjectLanguage,  // set both headings
    Keep,            // object language with a parameter: leave the headings as they are
};

struct ProofKindTexts {
    std::string heading;  // over the proof lists: "Beweis:", "Ableitungsschema:", ...
    std::string label;    // over the formula field: "Aussage:" or "Aussagenschema:"
};

HeadingChange headingChangeFor(const ProofLine& line0);
ProofKindTexts proofKindTexts(const ProofLine& line0);  // by performator and schema-ness

}  // namespace tessaro
