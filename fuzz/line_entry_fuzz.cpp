// The Enter command on arbitrary lines: a proof is typed line by line, each line decoded from
// the input, and after every Enter the line is admitted correctly or refused cleanly.
#include <cstdint>

#include "byte_stream.h"
#include "row_decoder.h"
#include "state_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaro;
    fuzz::ByteReader in(data, size);
    TessaroState state;
    // A first byte with the top bit set plays in game mode, where admitted lines are praised.
    if (in.byte() & 0x80) {
        state.window.setChecked(ids::GameMode, true);
        dispatch(state, ids::GameMode, Event::Click);
    }
    for (int attempts = 0; !in.empty() && attempts < 2 * MaxLines + 10; ++attempts) {
        fuzz::typeRow(state, in);
        fuzz::enterAndCheck(state);
    }
    return 0;
}
