/*
 * Packs a run into a short byte stream and unpacks it again. GhostRecorder::Add appends each frame
 * to the body, mostly as a small step from the frame before, and Encode puts the magic, the sprite
 * names and the frame count in front. DecodeGhost walks the same layout and sums the steps back
 * into positions. Both sides carry the last place and the last look from frame to frame, so a
 * change to one must be matched in the other.
 */
#include "game/records/GhostTrack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Sprite.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'F', 'R', 'G', '1'};
/// Positions are kept in 1/64 of a world unit: under a pixel at every zoom the game uses.
constexpr float kUnitsPerStep = 1.0f / 64.0f;

// Each frame starts with one byte of these bits, then the sprite index if kNewLook is set, then
// the position: 8 bytes with kKey, else 2.
enum Flag : uint8_t {
    kFlip = 1,
    kHidden = 2,
    kBonus = 4,
    kKey = 8,      ///< absolute position follows (first frame, a jump too big for a byte, a scene change)
    kNewLook = 16  ///< a sprite index byte follows
};

// Writes the lowest byte first whatever the machine's byte order, as get32 in DecodeGhost expects.
void Put32(std::vector<uint8_t>& out, int32_t v) {
    auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

/// Places are kept within ±2^30 steps (16 million units, far beyond any level), so no sum of
/// a place and a step can overflow.
constexpr int64_t kMaxSteps = int64_t(1) << 30;

// Rounds to whole steps, so 1.5 units become 96. A value that is not finite becomes 0, and the
// clamp comes before the cast because converting an out-of-range double to int32_t is undefined.
int32_t Quantize(float v) {
    double steps = std::isfinite(v) ? std::round(double(v) / double(kUnitsPerStep)) : 0;
    return int32_t(std::clamp(steps, -double(kMaxSteps), double(kMaxSteps)));
}

}  // namespace

// `qx_` and `qy_` may keep old values: with `frames_` at 0 the next Add writes an absolute
// position. `lastLook_` is -2, which matches no index, so the first sprite drawn is always written
// out.
void GhostRecorder::Clear(size_t frames) {
    body_.clear();
    body_.reserve(frames * 4);
    sprites_.clear();
    frames_ = 0;
    lastLook_ = -2;
    lastBonus_ = false;
}

void GhostRecorder::Add(engine::Vector2 position, const engine::Sprite* sprite, bool flipX, bool bonusStage) {
    int look = -1;
    if (sprite) {
        for (size_t i = 0; i < sprites_.size() && look < 0; ++i)
            if (sprites_[i] == sprite) look = int(i);
        // The count of names is stored in one byte, so the table stops at 255 sprites. A further
        // new sprite keeps `look` at -1 and its frame is stored as hidden.
        if (look < 0 && sprites_.size() < 255) {
            look = int(sprites_.size());
            sprites_.push_back(sprite);
        }
    }
    int32_t qx = Quantize(position.x), qy = Quantize(position.y);
    int32_t dx = qx - qx_, dy = qy - qy_;
    // A step must fit a signed byte. Moving 1.5 units is 96 steps and takes one byte per axis; 2
    // units are 128 steps and force an absolute position.
    bool key = frames_ == 0 || bonusStage != lastBonus_ || dx < -127 || dx > 127 || dy < -127 || dy > 127;
    uint8_t flags = uint8_t((flipX ? kFlip : 0) | (look < 0 ? kHidden : 0) | (bonusStage ? kBonus : 0) |
                            (key ? kKey : 0) | (look >= 0 && look != lastLook_ ? kNewLook : 0));
    body_.push_back(flags);
    if (flags & kNewLook) body_.push_back(uint8_t(look));
    if (key) {
        Put32(body_, qx);
        Put32(body_, qy);
    } else {
        body_.push_back(uint8_t(int8_t(dx)));
        body_.push_back(uint8_t(int8_t(dy)));
    }
    // The rounded place is kept, not the exact one, so the next step starts where the decoder will
    // stand and rounding errors do not add up.
    qx_ = qx;
    qy_ = qy;
    // A hidden frame leaves the last look alone, so the same sprite coming back needs no index
    // byte.
    if (look >= 0) lastLook_ = look;
    lastBonus_ = bonusStage;
    ++frames_;
}

std::optional<std::vector<uint8_t>> GhostRecorder::Encode() const {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    out.push_back(uint8_t(sprites_.size()));
    for (const engine::Sprite* s : sprites_) {
        size_t n = std::min<size_t>(s->name.size(), 255);
        out.push_back(uint8_t(n));
        out.insert(out.end(), s->name.begin(), s->name.begin() + long(n));
    }
    Put32(out, int32_t(frames_));
    out.insert(out.end(), body_.begin(), body_.end());
    // The limit holds for every minute begun: a short track may use a whole minute's share.
    size_t minutes = frames_ / 3600 + 1;
    // 3600 frames count as 2 minutes here, which allows 65536 bytes.
    if (out.size() > minutes * kGhostBytesPerMinute) return std::nullopt;
    return out;
}

std::optional<GhostTrack> DecodeGhost(const std::vector<uint8_t>& bytes, std::string& error) {
    size_t at = 0;
    // `at` never passes the end, because each read is checked first; the subtraction therefore
    // cannot wrap.
    auto need = [&](size_t n) {
        if (bytes.size() - at >= n) return true;
        error = "cut off at byte " + std::to_string(bytes.size());
        return false;
    };
    auto get32 = [&]() {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(bytes[at++]) << (8 * i);
        return int32_t(u);
    };
    if (bytes.size() < 5 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        error = "not a ghost file";
        return std::nullopt;
    }
    at = 4;
    GhostTrack track;
    size_t names = bytes[at++];
    for (size_t i = 0; i < names; ++i) {
        if (!need(1)) return std::nullopt;
        size_t n = bytes[at++];
        if (!need(n)) return std::nullopt;
        track.sprites.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), n);
        at += n;
    }
    if (!need(4)) return std::nullopt;
    int32_t count = get32();
    // A frame takes at least 3 bytes, so 30 bytes left allow a count of at most 11. Checking
    // before the reserve keeps a false count from asking for huge memory.
    if (count < 0 || size_t(count) > (bytes.size() - at) / 3 + 1) {
        error = "holds " + std::to_string(count) + " frames, more than its bytes can";
        return std::nullopt;
    }
    track.frames.reserve(size_t(count));
    // 64 bits leave room to add a step to any 32-bit place before the range check below.
    int64_t qx = 0, qy = 0;
    int16_t look = -1;
    for (int32_t f = 0; f < count; ++f) {
        if (!need(1)) return std::nullopt;
        uint8_t flags = bytes[at++];
        if (flags & kNewLook) {
            if (!need(1)) return std::nullopt;
            look = bytes[at++];
            if (size_t(look) >= track.sprites.size()) {
                error = "frame " + std::to_string(f) + " names sprite " + std::to_string(look) + " of " +
                        std::to_string(track.sprites.size());
                return std::nullopt;
            }
        }
        if (flags & kKey) {
            if (!need(8)) return std::nullopt;
            qx = get32();
            qy = get32();
        } else {
            // The first frame has nothing to step from, so it must carry kKey.
            if (f == 0 || !need(2)) {
                if (f == 0) error = "the first frame has no position";
                return std::nullopt;
            }
            qx += int8_t(bytes[at++]);
            qy += int8_t(bytes[at++]);
        }
        if (qx < -kMaxSteps || qx > kMaxSteps || qy < -kMaxSteps || qy > kMaxSteps) {
            error = "frame " + std::to_string(f) + " stands beyond any level";
            return std::nullopt;
        }
        GhostFrame frame;
        frame.position = {float(qx) * kUnitsPerStep, float(qy) * kUnitsPerStep};
        // `look` itself stays as it was, so a later visible frame without kNewLook shows the last
        // sprite named.
        frame.look = (flags & kHidden) ? int16_t(-1) : look;
        if (!(flags & kHidden) && look < 0) {
            error = "frame " + std::to_string(f) + " shows a picture never named";
            return std::nullopt;
        }
        frame.flipX = flags & kFlip;
        frame.bonusStage = flags & kBonus;
        track.frames.push_back(frame);
    }
    return track;
}

}  // namespace game
