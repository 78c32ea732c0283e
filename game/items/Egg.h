#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Bounds.h"

namespace engine {
struct Sprite;
struct Template;
class BoxCollider2D;
class Collider2D;
class Registry;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// An item container. A shot cracks it and a second shot opens it on the spot; a touch
/// kicks it away (straight up when the hero comes from above, else away from him) and it
/// opens when it comes down on the ground. Opening creates one object from the template
/// that the first content flag set and the hero's state at that moment choose.
///
/// The egg object carries a sprite renderer, a dynamic rigid body and its own trigger box
/// (touches and shots); its first child carries the solid collider that rests on the ground,
/// whose contacts reach the egg through the body.
class Egg : public engine::Component {
public:
    // Content: the first flag set, in this order, decides.
    bool projectile = false;
    bool skateboard = false;
    bool theFairy = false;
    bool bottle = false;
    bool theRing = false;
    bool theFlower = false;
    bool theKey = false;
    bool theEggplant = false;

    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::Rigidbody2D> rb;
    /// The box's bounds when the egg started; only the top is used (the kick from above).
    engine::Bounds bounds;
    engine::Ref<engine::SpriteRenderer> renderer;
    const engine::Sprite* normal = nullptr;
    const engine::Sprite* cracked = nullptr;
    /// The hero has kicked this egg; only a kicked egg opens on landing.
    bool collidedPlayer = false;

    const engine::Template* projectile1 = nullptr;
    const engine::Template* projectile2 = nullptr;
    const engine::Template* skate = nullptr;
    const engine::Template* fairy = nullptr;
    const engine::Template* milkBottle = nullptr;
    const engine::Template* ring = nullptr;
    const engine::Template* flower = nullptr;
    const engine::Template* key = nullptr;
    const engine::Template* life = nullptr;
    const engine::Template* eggplant = nullptr;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// What the egg opens into now: by a shot, or by landing after a kick (null: nothing).
    const engine::Template* Content(bool shot) const;

    /// The kick's force: (±90, 120) from the side or below, (0, 120) from above.
    static constexpr float kKickForceX = 90, kKickForceY = 120;
    /// The hero came from above when his bottom is at least this high up the egg's top.
    static constexpr float kFromAbove = 0.1f;
    /// A landing: the egg's bottom lies above the contact point by less than this.
    static constexpr float kLandingGap = 0.1f;
    static constexpr float kColliderDelay = 0.2f;

    static void Register(engine::Registry& registry);

private:
    /// The start of an egg: on first activation, and again when a hidden-egg zone reveals it.
    void Begin();
    void Kick(engine::GameObject& player);
    void Shot(engine::GameObject& shot);
    void Open(bool shot);
    engine::Routine EnableCollider();
    /// Where it stood when the level began: the records count each egg once by it.
    engine::Vector2 startedAt_;

    /// The collider of the egg's first child (its feet), looked up again only when that child
    /// or its collider changes.
    engine::Collider2D* Feet();

    engine::Transform* feetChild_ = nullptr;
    engine::Ref<engine::Collider2D> feet_;
    engine::Scene::Tag platforms_;  // "Platform", gathered each frame
};

}  // namespace game
