#pragma once

namespace engine {
class Settings;
}

namespace game {

/// Forgiving jumps, an assist the player may turn on beside the game speed (stored setting
/// "forgivingJumps", 1 on; off by default, and read when the hero starts). Off, a jump leaves only from the
/// ground on the frame it is pressed, and a press a frame early or late is lost. On, a press up to `kFrames`
/// frames before landing is kept and leaves on landing, and a press up to `kFrames` frames after running off
/// an edge still leaves.
class JumpAssist {
public:
    static constexpr int kFrames = 6;

    bool enabled = false;

    /// Whether the stored setting turns the assist on.
    static bool Stored(const engine::Settings& settings);

    /// One frame of play: this frame's press, whether he stands on the ground (as the last
    /// move left him), whether he is rising (a springboard or a knock-back threw him up: no
    /// late jump then) and whether game time runs (a paused frame counts nothing). True: he
    /// jumps now.
    bool Jump(bool pressed, bool below, bool rising, bool timeRuns);

private:
    int sinceGround_ = kFrames + 1;
    int buffered_ = 0;
    bool jumped_ = true;
};

}  // namespace game
