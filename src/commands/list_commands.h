// The buttons "Schema- / Theoremliste speichern" (1022) and "... laden" (1017).
#pragma once

namespace tessaro {

struct TessaroState;

void saveCollections(TessaroState& state);  // written beside, then renamed over the target
void loadCollections(TessaroState& state);  // a faulty file changes nothing and is reported

}  // namespace tessaro
