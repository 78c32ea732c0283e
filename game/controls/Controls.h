#pragma once

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

/// The four touch buttons of a level. The buttons' press and release events call the
/// operations below, which set these flags; the hero reads and clears them. Jump and shoot
/// are edge-triggered: a held button asks once, and a new request needs a release first.
class Controls : public engine::Component {
public:
    static inline bool dirLeft = false;
    static inline bool dirRight = false;
    /// The jump button was released since it last asked for a jump.
    static inline bool canJump = false;
    /// A jump waits to be taken by the hero.
    static inline bool jump = false;
    static inline bool canShoot = false;
    static inline bool shoot = false;
    /// The shoot button is held, or was released less than 0.3 s ago: the hero runs.
    static inline bool sprinting = false;
    /// Puts the flags above back as a new process has them (tests call it between cases).
    static void ResetShared() { dirLeft = dirRight = canJump = jump = canShoot = shoot = sprinting = false; }

    /// How long the hero keeps sprinting after the shoot button is let go, seconds.
    static constexpr float kSprintTail = 0.3f;

    /// A level's controls start with nothing held, so a button held across a scene load
    /// does not carry over.
    void Start() override;

    void MoveRight();
    void MoveLeft();
    void MoveStop();
    void Jump();
    void JumpExit();
    void Shoot();
    void ShootExit();

    /// Lets go of whatever the buttons hold, as if every finger were lifted at once: the
    /// level flow calls it when it hides the buttons, because a hidden button never hears
    /// the release of a finger that held it.
    static void ReleaseHeld();

    static void Register(engine::Registry& registry);

private:
    engine::Routine ExitSprintState();
};

}  // namespace game
