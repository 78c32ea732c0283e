// A clip's length comes from the file's own header, so the headless engine knows how long
// every sound plays; a broken file is refused with what is wrong with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipFile.h"

namespace {

// Builds WAV and Ogg files as byte strings in memory and hands them to ClipFile::Parse, so no
// fixture files are needed. The Put functions append numbers lowest byte first, as both formats
// store them. WavShape with Wav, and OggPage with Ogg, turn a few settings into a whole file. One
// test compares the parsed length, rate and channel count with values worked out by hand; the
// other bends one thing per file and looks for the matching reason in the error.
void Put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    // The low half goes first, so 0x12345678 becomes the bytes 78 56 34 12.
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
void Put64(std::string& s, uint64_t v) {
    Put32(s, uint32_t(v));
    Put32(s, uint32_t(v >> 32));
}

// The defaults make a valid sound of half a second: 4000 bytes at 8000 one-byte samples a second.
// A test names just the fields it wants different.
struct WavShape {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 8;
    uint32_t dataBytes = 4000;
    uint32_t declaredData = 0;  // 0: the real size
    bool extraChunkFirst = false;
    bool dataBeforeFormat = false;
};

std::string Wav(const WavShape& w) {
    std::string fmt;
    // Bytes for one sample of every channel: 2 channels of 16 bits give 4. The 44100 data bytes of
    // the stereo case then last 44100 / (22050 * 4) = 0.5 s.
    uint16_t block = uint16_t(w.channels * w.bits / 8);
    Put16(fmt, w.format);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    Put32(fmt, w.rate * block);
    Put16(fmt, block);
    Put16(fmt, w.bits);
    std::string chunks;
    auto chunk = [&](const char* id, const std::string& body, uint32_t declared) {
        chunks += id;
        Put32(chunks, declared);
        chunks += body;
        // Chunks start at even offsets. The padding byte is left out of the declared size, so a
        // reader has to skip it or it misreads the next chunk's id.
        if (body.size() & 1) chunks += '\0';
    };
    if (w.extraChunkFirst) chunk("LIST", "odd", 3);  // odd size: padded to an even length
    std::string data(w.dataBytes, '\x80');
    if (w.dataBeforeFormat) chunk("data", data, w.dataBytes);
    chunk("fmt ", fmt, uint32_t(fmt.size()));
    // Just the declared size can differ from the data; the bytes written stay dataBytes long.
    if (!w.dataBeforeFormat) chunk("data", data, w.declaredData ? w.declaredData : w.dataBytes);
    std::string out = "RIFF";
    // The RIFF size counts what follows it, that is the four letters "WAVE" and the chunks, and
    // not the first eight bytes.
    Put32(out, uint32_t(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

std::string OggPage(uint64_t granule, uint32_t serial, const std::string& packet) {
    std::string p = "OggS";
    p += '\0';  // version
    p += '\2';  // first page of the stream
    Put64(p, granule);
    Put32(p, serial);
    Put32(p, 0);  // sequence
    Put32(p, 0);  // checksum (not checked: the mixer decodes, this only reads the length)
    // One segment, whose length is the single byte after it. The packet must stay under 255 bytes,
    // since 255 would mean that it goes on in a further segment.
    p += char(1);
    p += char(packet.size());
    return p + packet;
}

// The first packet is a Vorbis identification header. A codec name must have six letters like
// "vorbis" to keep the channel count and the rate at their places.
std::string Ogg(uint32_t rate, uint8_t channels, uint64_t lastGranule, const char* codec = "vorbis") {
    std::string id;
    id += char(1);
    id += codec;
    Put32(id, 0);
    id += char(channels);
    Put32(id, rate);
    Put32(id, 0);
    Put32(id, 128000);
    Put32(id, 0);
    id += char(0xB8);
    id += char(1);
    // A granule of all ones marks a page on which no packet ends, so it is no position to measure
    // by. The length comes from the last page of stream 7: 66150 / 44100 = 1.5 s.
    return OggPage(0, 7, id) + OggPage(~uint64_t(0), 7, "audio") + OggPage(lastGranule, 9, "other stream") +
           OggPage(lastGranule, 7, "last");
}

struct Readable {
    const char* name;
    std::string bytes;
    double seconds;
    int frequency;
    int channels;
};

TEST(ClipFileTest, LengthRateAndChannelsComeFromTheHeader) {
    WavShape stereo{.channels = 2, .rate = 22050, .bits = 16, .dataBytes = 44100};
    WavShape padded{.extraChunkFirst = true};
    WavShape open{.declaredData = 0xFFFFFFFF};
    // 8000 samples of 4 bytes fill the 32000 data bytes, which makes one second.
    WavShape floats{.format = 3, .bits = 32, .dataBytes = 32000};
    const Readable cases[] = {
        {"8-bit mono WAV", Wav({}), 0.5, 8000, 1},
        {"16-bit stereo WAV", Wav(stereo), 0.5, 22050, 2},
        {"WAV with an odd-sized chunk before the format", Wav(padded), 0.5, 8000, 1},
        {"WAV whose data size was left open runs to the file's end", Wav(open), 0.5, 8000, 1},
        {"float WAV", Wav(floats), 1.0, 8000, 1},
        {"Ogg Vorbis", Ogg(44100, 2, 66150), 1.5, 44100, 2},
    };
    for (const auto& c : cases) {
        engine::AudioClip clip;
        std::string error;
        ASSERT_TRUE(engine::ClipFile::Parse(c.bytes, clip, error)) << c.name << ": " << error;
        EXPECT_DOUBLE_EQ(clip.length, c.seconds) << c.name;
        EXPECT_EQ(clip.frequency, c.frequency) << c.name;
        EXPECT_EQ(clip.channels, c.channels) << c.name;
    }
}

TEST(ClipFileTest, BrokenSoundsAreRefusedWithTheReason) {
    WavShape noChannels{.channels = 0};
    WavShape adpcm{.format = 2};
    WavShape early{.dataBeforeFormat = true};
    WavShape overRate{.rate = 0xFAFF1E40};  // past what an int holds: it once read as a negative rate
    std::string noData = Wav({});
    // Cuts at a chunk border, so what is left reads as whole chunks with the data chunk absent,
    // not as a chunk broken in the middle.
    noData.resize(12 + 8 + 16);  // RIFF header and the fmt chunk only
    // The text cut after "OggS" passes its length of 6, because a zero byte inside would otherwise
    // end the string. The last case gives 24 hours of samples at 8000 a second, with a file that
    // is still tiny.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"text", "hello, not a sound", "neither a WAVE nor an Ogg Vorbis sound"},
        {"empty", "", "neither a WAVE nor an Ogg Vorbis sound"},
        {"no channels", Wav(noChannels), "gives no channels"},
        {"compressed WAV", Wav(adpcm), "neither PCM nor float"},
        {"data before format", Wav(early), "comes before the \"fmt \" chunk"},
        {"rate beyond an int", Wav(overRate), "impossible rate of 4211023424"},
        {"no data chunk", noData, "no \"data\" chunk"},
        {"Ogg of another codec", Ogg(48000, 2, 48000, "opusxx"), "no Vorbis sound"},
        {"Ogg cut after its first bytes", std::string("OggS\0\2", 6), "cut short"},
        {"Ogg of days", Ogg(8000, 1, uint64_t(8000) * 3600 * 24), "more than an hour"},
    };
    for (const auto& c : cases) {
        engine::AudioClip clip;
        std::string error;
        EXPECT_FALSE(engine::ClipFile::Parse(c.bytes, clip, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
