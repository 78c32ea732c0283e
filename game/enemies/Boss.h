#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"

namespace engine {
struct AudioClip;
struct Sprite;
struct Template;
class AudioSource;
class BoxCollider2D;
class Camera;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MovingPlatform;
class SaveManager;

/// The stage boss's body, named "BossBody" and tagged "Enemy" by its level. It hides until
/// the view's right edge reaches its right bound, blinks into view, then walks to and fro by
/// steps of 0.03 units and throws flames from its second child. Its first child is the head
/// (`BossHead`), the only part that can be hurt. Once the head is beaten the body saves the
/// move to the next stage, flies off and, 9 s after the defeat, leaves for the tally (or the
/// outro after the final boss).
class Boss : public engine::Component {
public:
    const engine::Sprite* walk_0 = nullptr;
    const engine::Sprite* walk_1 = nullptr;
    const engine::Sprite* throw_0 = nullptr;
    const engine::Sprite* throw_1 = nullptr;
    /// Pause before each walking step, seconds.
    float moveDelay = 0.1f;
    /// Pause at the start of each throwing cycle, seconds.
    float throwDelay = 1.5f;
    /// After this boss the game goes to "Outro" instead of "EndScene".
    bool isFinalBoss = false;
    /// The camera whose view starts the fight (empty: the main camera).
    engine::Ref<engine::Camera> camera;
    /// The flame it throws.
    const engine::Template* projectile = nullptr;
    /// The points label shown when it is beaten.
    const engine::Template* value = nullptr;
    /// A moving platform that starts moving after the boss is beaten.
    engine::ObjectRef platform;
    const engine::AudioClip* levelClearedClip = nullptr;
    const engine::AudioClip* throwClip = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// One walking step, units (subtracted from x: positive walks left).
    static constexpr float kStep = 0.03f;
    /// How far it looks left for the hero (layers "Player" and "PlayerOnly") and right for a
    /// wall (layer "Ground"), units.
    static constexpr float kLookLeft = 0.65f, kLookRight = 0.2f;
    static constexpr float kBlinkDuration = 0.2f, kBlinkTime = 0.05f;
    /// Points for the defeat, added twice: once into the save, once a second later.
    static constexpr int kDefeatPoints = 5000;
    /// Points per vitality unit left, with and without the pot.
    static constexpr int kBonusWithPot = 300, kBonus = 150;
    /// The beaten body flies off up and to the right at this speed on each axis, units/s.
    static constexpr float kExitSpeed = 2;
    static constexpr float kExitRemoveDelay = 10;

    bool fightStarted() const { return canStart; }
    bool beaten() const { return deathPlayed; }

private:
    void StartFight();
    void ChangeDirection();
    void Beaten();
    void SaveProgress();
    /// Switches the moving-platform behaviour of `platform` on or off.
    void SetPlatformMoving(bool moving);
    void ShowSprite(const engine::Sprite* sprite);
    engine::Routine DoBlinks(float duration, float blinkTime);
    engine::Routine Move();
    engine::Routine Throw();
    engine::Routine Death();

    engine::Ref<SaveManager> save;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::SpriteRenderer> headRenderer;
    engine::Ref<engine::BoxCollider2D> childCollider;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<MovingPlatform> platformController;
    engine::Ref<engine::AudioSource> source;
    engine::Bounds bounds{};
    bool canStart = false;
    bool moved = true;
    bool isCreated = true;
    float distanceToTravel = kStep;
    bool deathPlayed = false;
    bool exitScene = false;
    uint32_t lookLeftMask_ = 0;
    uint32_t groundMask_ = 0;
};

}  // namespace game
