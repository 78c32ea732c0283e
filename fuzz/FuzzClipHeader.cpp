// Feeds arbitrary bytes to the sound clip header reader. Besides never crashing, a refusal
// must say why, and a clip it accepts must describe a sound the mixer can play: a positive
// rate and channel count, no negative frames, and a length that matches them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipFile.h"

// FRUITRUN_FUZZ_SHOW=1 tells, for each input, what the reader made of it.
static const bool kShow = std::getenv("FRUITRUN_FUZZ_SHOW") != nullptr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::AudioClip clip;
    std::string error;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool read = engine::ClipFile::Parse(bytes, clip, error);
    if (kShow)
        std::fprintf(
            stderr, "%s\n",
            read ? ("accepted: " + std::to_string(clip.frequency) + " Hz, " + std::to_string(clip.channels) +
                    " channels, " + std::to_string(clip.frames) + " frames")
                       .c_str()
                 : error.c_str());
    if (!read) {
        if (error.empty()) std::abort();  // every refusal must say why
        return 0;
    }
    if (clip.frequency <= 0 || clip.channels <= 0 || clip.frames < 0) std::abort();
    if (!std::isfinite(clip.length) || clip.length < 0 || clip.length > 3600.0) std::abort();
    if (std::abs(clip.length * clip.frequency - double(clip.frames)) > 1.0) std::abort();
    return 0;
}
