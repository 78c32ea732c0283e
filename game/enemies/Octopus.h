#pragma once

#include <cstdint>

#include "game/enemies/EnemyController.h"

namespace game {

/// Bounces on the ground for ever, from the start (it does not wait for the view). It is heard
/// at full loudness while the hero is within 2 units and no more than two enemy colliders are
/// within 1 unit of it, and fades out over half a second when either stops. While it rises
/// its state shows its first frame; it animates only while falling.
class Octopus : public EnemyController {
public:
    /// The upward one-step force of each bounce.
    float yForce = 0;
    /// Played at each bounce, through its own audio source.
    const engine::AudioClip* bounceClip = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Register(engine::Registry& registry);

    /// The hero is near within this radius, units; the crowd is counted within kCrowd.
    static constexpr float kNear = 2, kCrowd = 1;
    /// More enemy colliders than this within kCrowd silence it.
    static constexpr int kMaxCrowd = 2;
    /// Loudness lost per second while fading.
    static constexpr float kFade = 2;

private:
    /// The loudness of its audio source.
    float volume = 0;
    uint32_t playerMask_ = 0, enemyMask_ = 0;
};

}  // namespace game
