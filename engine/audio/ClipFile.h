#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip;

/// Reads what a sound file says about itself: rate, channels and length, without decoding
/// the sound. Knows RIFF WAVE (PCM or IEEE float) and Ogg Vorbis; the kind is told by the
/// file's first bytes, not its name.
class ClipFile {
public:
    /// Fills `clip`'s length, frequency, channels and frames from `file`; false with `error`
    /// naming the file and what is wrong with it.
    static bool Read(const std::filesystem::path& file, AudioClip& clip, std::string& error);
    /// The same, from the file's bytes (fuzzing, tests).
    static bool Parse(std::string_view bytes, AudioClip& clip, std::string& error);

private:
    static bool ParseWav(std::string_view bytes, AudioClip& clip, std::string& error);
    static bool ParseOgg(std::string_view bytes, AudioClip& clip, std::string& error);
};

}  // namespace engine
