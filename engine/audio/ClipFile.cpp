#include "engine/audio/ClipFile.h"

#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

uint32_t U16(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t U32(std::string_view b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}
uint64_t U64(std::string_view b, size_t at) {
    return uint64_t(U32(b, at)) | uint64_t(U32(b, at + 4)) << 32;
}

// Sounds longer than this are not game sounds but a broken header.
constexpr double kMaxSeconds = 60.0 * 60.0;

}  // namespace

bool ClipFile::Read(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
    std::string bytes;
    if (!ReadTextFile(file, bytes, error)) return false;
    clip.file = file;
    if (!Parse(bytes, clip, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool ClipFile::Parse(std::string_view bytes, AudioClip& clip, std::string& error) {
    bool ok;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        ok = ParseWav(bytes, clip, error);
    } else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        ok = ParseOgg(bytes, clip, error);
    } else {
        error = "neither a WAVE nor an Ogg Vorbis sound";
        return false;
    }
    if (!ok) return false;
    clip.length = double(clip.frames) / clip.frequency;
    if (clip.frames < 0 || clip.length > kMaxSeconds) {
        error = "claims more than an hour of sound; the header is broken";
        return false;
    }
    return true;
}

bool ClipFile::ParseWav(std::string_view b, AudioClip& clip, std::string& error) {
    bool haveFormat = false;
    uint32_t format = 0, channels = 0, rate = 0, blockAlign = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) {
                error = "the \"fmt \" chunk is too short";
                return false;
            }
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            blockAlign = U16(b, body + 12);
            // 0xFFFE "extensible" carries the real format in its sub-format; PCM or float either way.
            if (format != 1 && format != 3 && format != 0xFFFE) {
                error = "WAVE format " + std::to_string(format) + " is neither PCM nor float";
                return false;
            }
            if (channels == 0 || rate == 0 || blockAlign == 0) {
                error = "the \"fmt \" chunk gives no channels, rate or frame size";
                return false;
            }
            // The clip keeps its rate as an int; a rate past that is a broken header, and would
            // otherwise read as a negative rate.
            if (rate > uint32_t(INT32_MAX)) {
                error = "the \"fmt \" chunk gives an impossible rate of " + std::to_string(rate) +
                        " samples a second";
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "the \"data\" chunk comes before the \"fmt \" chunk";
                return false;
            }
            // Writers that stream leave the size open; the sound then runs to the file's end.
            uint64_t available = b.size() - body;
            if (size > available) size = available;
            clip.frequency = int(rate);
            clip.channels = int(channels);
            clip.frames = int64_t(size / blockAlign);
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    error = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
    return false;
}

bool ClipFile::ParseOgg(std::string_view b, AudioClip& clip, std::string& error) {
    // The first page starts the Vorbis identification header: packet type 1, "vorbis",
    // version (4 bytes), channels (1), rate (4).
    if (b.size() < 27) {
        error = "the first Ogg page is cut short";
        return false;
    }
    size_t segments = uint8_t(b[26]);
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") {
        error = "the Ogg stream holds no Vorbis sound";
        return false;
    }
    uint32_t serial = U32(b, 14);
    clip.channels = uint8_t(b[packet + 11]);
    clip.frequency = int(U32(b, packet + 12));
    if (clip.channels == 0 || clip.frequency <= 0) {
        error = "the Vorbis header gives no channels or rate";
        return false;
    }
    // The last page of the stream tells the position of its last sample frame.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b.substr(at, 4) == "OggS" && U32(b, at + 14) == serial) {
            uint64_t granule = U64(b, at + 6);
            if (granule != ~uint64_t(0)) {
                clip.frames = int64_t(granule);
                return true;
            }
        }
        if (at == 0) break;
    }
    error = "no Ogg page tells the sound's length";
    return false;
}

}  // namespace engine
