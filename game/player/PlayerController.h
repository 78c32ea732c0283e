#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/player/JumpAssist.h"

namespace engine {
struct AudioClip;
struct Template;
class Animator;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class GameObject;
class Input;
class Registry;
}  // namespace engine

namespace game {

class Controller2D;

/// The hero. Each frame he turns the controls into a velocity (run, slide, jump, skate,
/// sprint), lets gravity pull and moves through his raycast controller; then he throws, his
/// vitality drains and the extra-life rule runs. His contact handler decides by the other
/// object's tag and name whether he is knocked back, killed, protected or scores.
///
/// The methods are spread over three sources: PlayerController.cpp (creation, start-up and
/// movement), PlayerDamage.cpp (contacts, vitality, lives) and PlayerWeapons.cpp (throwing).
class PlayerController : public engine::Component {
public:
    // --- The hero's state as the rest of the game sees it: process-wide values that outlive
    // every scene and start false, zero or empty with the process. ---
    /// Horizontal intent of this frame in x: -1, 0 or 1.
    static inline engine::Vector2 input{};
    /// World units per second; z stays 0.
    static inline engine::Vector3 velocity{};
    static inline bool skating = false;
    /// Weapon held: 0 none, 1 hammer, 2 fireball.
    static inline int32_t projectileNo = 0;
    static inline bool isDead = false;
    static inline bool levelCleared = false;
    /// The vitality meter in whole units; the hero dies when it reaches 0.
    static inline int32_t vitalityCount = 0;
    static inline bool decreaseVitality = false;
    static inline bool eggplantActive = false;
    static inline int32_t score = 0;
    /// Lives besides the one in play; below 0 after a death means game over.
    static inline int32_t lifeCount = 0;
    /// Puts the values above back as a new process has them (tests call it between cases).
    static void ResetShared() {
        input = {};
        velocity = {};
        skating = false;
        projectileNo = 0;
        isDead = false;
        levelCleared = false;
        vitalityCount = 0;
        decreaseVitality = false;
        eggplantActive = false;
        score = 0;
        lifeCount = 0;
    }
    /// `score` with points added, stopping at the largest 32-bit value instead of wrapping
    /// round to a negative score (and at the smallest for a loss).
    static int32_t ScoreWith(int64_t points) {
        constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
        constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
        const int64_t now = score;
        return int32_t(points > kMax - now ? kMax : points < kMin - now ? kMin : now + points);
    }
    /// Adds points to `score` as ScoreWith does. Every scorer adds through this.
    static void AddScore(int64_t points) { score = ScoreWith(points); }

    // --- Movement (world units, seconds). ---
    /// Height of the jump now prepared: 0.35 standing, 0.7 moving.
    float maxJumpHeight = 0.35f;
    /// Time to the top of that jump: 0.25 standing, 0.35 moving.
    float timeToJumpApex = 0.25f;
    float accelerationTimeAirborne = 0.2f;
    /// 0.01 at creation, 0.3 once he stood still on ordinary ground, 0.5 on ice.
    float accelerationTimeGrounded = 0.01f;
    /// Running speed for a full input: 1, 1.5 sprinting or skating fast, 0.7 skating slowly.
    float moveSpeed = 1;
    /// Derived each frame from the jump settings.
    float gravity = 0;
    float maxJumpVelocity = 0;
    /// The coasting speed while no direction is held.
    float oldVelocityX = 0;
    /// Rate state of the horizontal smoothing, kept between frames.
    float velocityXSmoothing = 0;
    engine::Ref<Controller2D> controller;
    engine::Ref<engine::Animator> anim;
    /// Knocked back; `tackleJump`: the knock-back ends at the next ground or ceiling contact.
    bool tackled = false;
    bool tackleJump = false;
    /// No throw is in progress; `shooting` drives the animation flag "shooting".
    bool canShoot = true;
    bool shooting = false;
    bool inIceZone = false;
    /// Objects tagged "Projectile" in the scene, counted each frame.
    int32_t projectileCount = 0;
    const engine::Template* projectile1 = nullptr;
    const engine::Template* projectile2 = nullptr;
    const engine::Template* destroyEffect = nullptr;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::AudioSource> source;
    const engine::Template* value50 = nullptr;
    const engine::Template* value100 = nullptr;
    const engine::Template* value200 = nullptr;
    const engine::AudioClip* jumpSoundLow = nullptr;
    const engine::AudioClip* jumpSoundHigh = nullptr;
    const engine::AudioClip* collectClip = nullptr;
    const engine::AudioClip* shootclip = nullptr;
    const engine::AudioClip* tackleClip = nullptr;
    const engine::AudioClip* deathClip = nullptr;
    const engine::AudioClip* lifeUpClip = nullptr;
    /// Seconds until the next vitality unit drains.
    float vitalityDuration = 3;
    /// The score divided by 10,000.
    int32_t levelScore = 0;
    /// Extra-life latch: set while the score stays in the band that granted the last life.
    bool addLife = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Sets the animation flags from the hero's state.
    void Animations();
    /// Takes a throw request (F key or the touch shoot button) and counts the projectiles.
    void ShootSettings();
    /// Drains the vitality meter and starts the death when it runs out.
    void VitalitySettings();
    /// Grants a life each time the score enters a new 50,000-point band.
    void LifeSettings();

    static void Register(engine::Registry& registry);

    // Numbers of the hero's behaviour that are not designer-set.
    static constexpr float kSpringboardSpeed = 5.1f;
    static constexpr float kClearedSpeed = 1.5f;
    static constexpr float kKnockBackRise = 3;
    static constexpr float kSlideDecay = 5;
    static constexpr float kIceSlideFactor = 0.25f;

private:
    // Movement steps of one frame (PlayerController.cpp).
    void ReadInput(engine::Input& keys);
    void MovementSettings(float dt);
    void Jump(engine::Input& keys, bool below);
    void Springboard();
    void Speed(engine::Input& keys, bool below);
    void SetJump(float height, float apexTime);
    void Face(float x);
    engine::Routine JumperDelay();

    // Contacts (PlayerDamage.cpp).
    void KnockBack();
    void Kill(std::string_view trigger);
    void Die(std::string_view trigger);
    void BreakUp(engine::GameObject& other);
    void Label(const engine::Template* label, engine::GameObject& other);
    void TouchObstacle(engine::GameObject& other);
    void TouchEnemy(engine::GameObject& other);
    void RevealHiddenPot(engine::GameObject& other);
    void Play(const engine::AudioClip* clip);
    engine::Routine TackleDelay();
    engine::Routine DeathJump();

    // Throwing (PlayerWeapons.cpp).
    engine::Routine Shoot();

    engine::Input* keys_ = nullptr;
    engine::Scene::Tag projectiles_;  // "Projectile", counted each frame
    JumpAssist jumpAssist_;
    /// The obstacle that knocked the hero back last: it does not knock him back again, so a
    /// knock-back that drops him onto the same obstacle costs no second two units.
    engine::ObjectRef knockedBackBy_;
};

}  // namespace game
