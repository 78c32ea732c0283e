#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct Sprite;
}

namespace game {

/// One frame of a ghost: where the hero stood and how he looked.
struct GhostFrame {
    engine::Vector2 position;
    /// Index into the track's sprite names; -1 when the hero was not drawn.
    int16_t look = -1;
    bool flipX = false;
    /// The frame was spent in the bonus stage, not in the level itself.
    bool bonusStage = false;
};

/// The hero's run through a level, frame by frame: what the ghost replays. Stored compactly
/// (docs/records.md): most frames take 3 bytes, a frame with a new picture 4, so a minute of
/// play (3600 frames) stays near 11 KB and never passes 32 KB.
struct GhostTrack {
    std::vector<std::string> sprites;
    std::vector<GhostFrame> frames;
};

/// Ghost files hold at most this many bytes per minute of frames at 60 a second.
inline constexpr size_t kGhostBytesPerMinute = 32 * 1024;

/// Writes a track as it is played, one frame at a time, into a buffer made once per attempt.
class GhostRecorder {
public:
    /// Forgets the last attempt; room is made for `frames` frames up front.
    void Clear(size_t frames = 60 * 60 * 5);
    void Add(engine::Vector2 position, const engine::Sprite* sprite, bool flipX, bool bonusStage);
    size_t frames() const { return frames_; }
    /// The file's bytes, or nothing when the track would pass kGhostBytesPerMinute.
    std::optional<std::vector<uint8_t>> Encode() const;

private:
    std::vector<uint8_t> body_;
    std::vector<const engine::Sprite*> sprites_;
    size_t frames_ = 0;
    int32_t qx_ = 0, qy_ = 0;
    int lastLook_ = -2;
    bool lastBonus_ = false;
};

/// Reads a ghost file; nothing, with `error` set, for bytes that are not one.
std::optional<GhostTrack> DecodeGhost(const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace game
