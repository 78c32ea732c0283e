#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A sound from assets/sounds/NAME.wav or NAME.ogg. Clips are assets: the AssetStore reads
/// each once and keeps it for the engine's life, so a `const AudioClip*` never dangles.
/// Its length is read from the file itself, the same with or without a sound card, so the
/// headless engine knows exactly how long each clip plays.
struct AudioClip {
    /// The asset's name (the file name without its extension).
    std::string name;
    std::filesystem::path file;
    /// Seconds of sound at normal speed.
    double length = 0;
    /// Samples per second and channel.
    int frequency = 0;
    /// 1 mono, 2 stereo.
    int channels = 0;
    /// Sample frames in the clip (length × frequency).
    int64_t frames = 0;
    /// The decoded sound the mixer plays; null in the headless engine.
    std::shared_ptr<void> native;
};

}  // namespace engine
