// Feeds arbitrary bytes to the ghost file decoder. Besides never crashing or reading past the
// end, a refusal must say why, and a ghost it accepts must hold together: no more frames than
// its bytes can carry, every picture it shows named, every place finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/records/GhostTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<game::GhostTrack> track = game::DecodeGhost(std::vector<uint8_t>(data, data + size), error);
    if (!track) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (track->frames.size() > size / 3 + 1) std::abort();
    for (const game::GhostFrame& f : track->frames) {
        if (f.look >= 0 && size_t(f.look) >= track->sprites.size()) std::abort();
        if (!std::isfinite(f.position.x) || !std::isfinite(f.position.y)) std::abort();
    }
    return 0;
}
