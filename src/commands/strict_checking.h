// Strict checking as the window has it switched: the check box "Strenge Prüfung" holds the
// lines with "Anz" and "ZR1" to the two collections, and collecting (and so the game) to proofs
// that pass.
#pragma once

#include <optional>

#include "proof/strict_check.h"

namespace tessaro {

struct TessaroState;

bool strictCheckOn(const TessaroState& state);

// The collections as they stand, while strict checking is on; nothing while it is off.
std::optional<StrictCollections> strictCollections(const TessaroState& state);

// Strict checking is off, or every line of the sheet passes it against the collections as they
// stand now, whether or not it was on while the lines went in. Only such a proof is collected
// while it is on, so the game counts no other, and the collections that strict lines cite grow
// only by proofs that pass.
bool passesStrictChecking(const TessaroState& state);

}  // namespace tessaro
