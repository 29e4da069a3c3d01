// The window names the kind of text line 0 opens: proof or derivation, material or schema.
#pragma once

namespace tessaro {

struct TessaroState;

// Sets heading 1031 and label 1034 from line 0 and hides the combined captions 1032 and 1033;
// a schema also closes the theorem list 1024. A parameter in line 0 leaves all as it is.
void updateProofKindHeadings(TessaroState& state);

}  // namespace tessaro
