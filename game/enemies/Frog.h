#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/enemies/EnemyController.h"

namespace engine {
struct Template;
}

namespace game {

/// Jumps at the hero once he comes within 1 unit, up and to the left, and again 0.5 s after
/// each landing while he is to its left. A reverse frog jumps up and to the right instead,
/// first once he has passed it by more than 0.5 units, then 0.2 s after each landing while he
/// is to its right. It does not wait for the view. Its shell shows through the trigger
/// "damage", its landings through the flag "grounded".
class Frog : public EnemyController {
public:
    /// Jumps at all.
    bool canJump = true;
    /// Jumps to the right, after the hero.
    bool reverseFrog = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

    /// The one-step jump forces (on a mass of 1 the step makes (-1.4, 3) and (2, 4) units/s).
    static constexpr float kJumpX = -70, kJumpY = 150, kReverseX = 100, kReverseY = 200;
    static constexpr float kJumpDelay = 0.5f, kReverseDelay = 0.2f;
    /// The hero is near within this radius, units.
    static constexpr float kNear = 1;
    /// A reverse frog's first jump waits until the hero is this far to its right, units.
    static constexpr float kPassed = 0.5f;

    /// Carrying the pot (a HiddenPot marker with `frog` set), the landing after this many
    /// counted ones replaces the frog by the pot, this far above it.
    static constexpr int32_t kPotLanding = 4;
    static constexpr float kPotAbove = 0.5f;
    static constexpr const char* kPotTemplate = "Pot";

private:
    /// Counts a landing on the frog's pot marker; true when the frog has become the pot.
    bool TurnIntoPot();
    engine::Routine Jump();
    engine::Routine JumpReverse();
    float HeroX() const;
    /// Its first jump has happened.
    bool jumped = false;
    /// The object tagged "Player", found at start-up.
    engine::ObjectRef player;
    uint32_t playerMask_ = 0;
    const engine::Template* potTemplate_ = nullptr;
};

}  // namespace game
