#include "game/items/Egg.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Fruits.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/records/RecordBook.h"

namespace game {

namespace {
// Rings at which a ring egg gives an extra life instead.
constexpr int32_t kRingsForLife = 3;

// Objects tagged "Platform", gathered each frame into one list for all eggs (no allocation
// once it has grown to the level's count).
std::vector<engine::GameObject*>& PlatformScratch() {
    static std::vector<engine::GameObject*> list;
    return list;
}
}  // namespace

void Egg::Start() {
    startedAt_ = transform().position().xy();
    platforms_ = scene().TagNamed("Platform");
    Begin();
}

engine::Collider2D* Egg::Feet() {
    engine::Transform* child = transform().GetChild(0);
    engine::Collider2D* feet = feet_.Get();
    if (child != feetChild_ || !feet || feet->destroyed()) {
        feetChild_ = child;
        feet = child ? child->gameObject().GetComponent<engine::Collider2D>() : nullptr;
        feet_ = feet;
    }
    return feet;
}

void Egg::OnEnable() {
    // A hidden egg switched off by its zone after it started begins again when revealed.
    if (started()) Begin();
}

void Egg::Begin() {
    engine::GameObject& self = gameObject();
    col = self.GetComponent<engine::BoxCollider2D>();
    renderer = self.GetComponent<engine::SpriteRenderer>();
    rb = self.GetComponent<engine::Rigidbody2D>();
    collidedPlayer = false;
    if (engine::BoxCollider2D* box = col.Get()) bounds = box->bounds();
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = normal;
    if (engine::BoxCollider2D* box = col.Get()) box->SetEnabled(false);
    StopRoutine("EnableCollider");
    StartRoutine("EnableCollider", EnableCollider());
}

engine::Routine Egg::EnableCollider() {
    co_await engine::Wait(kColliderDelay);
    if (engine::BoxCollider2D* box = col.Get()) box->SetEnabled(true);
}

void Egg::Update() {
    // Eggs fall through one-way platforms and come to rest only on other ground.
    engine::Collider2D* feet = Feet();
    engine::PhysicsWorld* world = scene().System<engine::PhysicsWorld>();
    if (!feet || !world) return;
    std::vector<engine::GameObject*>& platforms = PlatformScratch();
    scene().FindGameObjectsWithTag(platforms_, platforms);
    for (engine::GameObject* platform : platforms)
        if (auto* box = platform->GetComponent<engine::BoxCollider2D>()) world->IgnoreCollision(*box, *feet);
}

void Egg::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Player")) Kick(object);
    if (object.CompareTag("Projectile")) Shot(object);
}

void Egg::Kick(engine::GameObject& player) {
    collidedPlayer = true;
    auto* box = player.GetComponent<engine::BoxCollider2D>();
    float bottom = box ? box->bounds().min().y : player.transform().position().y;
    engine::Vector2 force{0, kKickForceY};
    if (bottom < bounds.max().y - kFromAbove) {
        // From the side or from below: away from him. Exactly level, the egg goes the way
        // he faces, as if pushed on.
        float dx = transform().position().x - player.transform().position().x;
        float side = dx > 0 ? 1.0f : dx < 0 ? -1.0f : (player.transform().localScale().x < 0 ? -1.0f : 1.0f);
        force.x = side * kKickForceX;
    }
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(force);
    if (engine::BoxCollider2D* own = col.Get()) own->SetEnabled(false);
}

void Egg::Shot(engine::GameObject& shot) {
    scene().Destroy(shot);
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    if (r->sprite == normal) {
        r->sprite = cracked;
    } else if (r->sprite == cracked) {
        Open(true);
    }
}

void Egg::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collidedPlayer || !collision.collider || !collision.collider->gameObject().CompareTag("Ground"))
        return;
    if (collision.contactCount < 1) return;
    // The egg's bottom is the bottom of the collider that touched: the solid one of its first
    // child, which rests on the ground (the own box is off since the kick). Resting on top,
    // it lies a hair above the contact point; against a wall's side the point is higher up.
    const engine::Collider2D* feet = collision.ownCollider ? collision.ownCollider : Feet();
    if (!feet) return;
    float d = feet->bounds().min().y - collision.GetContact(0).point.y;
    if (d < kLandingGap && d > 0) Open(false);
}

const engine::Template* Egg::Content(bool shot) const {
    int32_t weapon = PlayerController::projectileNo;
    if (projectile) return weapon == 0 ? projectile1 : weapon == 1 ? projectile2 : nullptr;
    if (skateboard) return weapon == 0 ? projectile1 : PlayerController::skating ? milkBottle : skate;
    if (theFairy) return shot || weapon != 0 ? fairy : projectile1;
    if (bottle) return weapon == 0 ? projectile1 : milkBottle;
    if (theRing) {
        if (weapon == 0) return milkBottle;
        if (weapon == 1) return projectile2;
        return Ring::ringCount < kRingsForLife ? ring : life;
    }
    if (theFlower) return weapon == 0 ? projectile1 : flower;
    if (theKey) return key;
    if (theEggplant) return eggplant;
    return nullptr;
}

void Egg::Open(bool shot) {
    RecordBook::Of(scene()).NoteEgg(startedAt_);
    if (const engine::Template* content = Content(shot)) {
        engine::GameObject& made = scene().Instantiate(*content, transform().position());
        if (auto* fruit = made.GetComponent<Fruits>()) fruit->fromEgg = true;
    }
    scene().Destroy(gameObject());
}

void Egg::Register(engine::Registry& registry) {
    registry.Register<Egg>("Egg")
        .Field("projectile", &Egg::projectile, "content: the next weapon (hammer, then fireball)")
        .Field("skateboard", &Egg::skateboard, "content: the skateboard")
        .Field("theFairy", &Egg::theFairy, "content: the fairy")
        .Field("bottle", &Egg::bottle, "content: a bottle of milk")
        .Field("theRing", &Egg::theRing, "content: a ring (an extra life from the third ring on)")
        .Field("theFlower", &Egg::theFlower, "content: the flower")
        .Field("theKey", &Egg::theKey, "content: the key")
        .Field("theEggplant", &Egg::theEggplant, "content: the eggplant")
        .Field("col", &Egg::col, "its own trigger box; taken at start")
        .Field("rb", &Egg::rb, "its rigid body; taken at start")
        .Field("renderer", &Egg::renderer, "its sprite renderer; taken at start")
        .Field("normal", &Egg::normal, "the whole egg")
        .Field("cracked", &Egg::cracked, "the egg after one shot")
        .Field("collidedPlayer", &Egg::collidedPlayer, "the hero has kicked it; false at start")
        .Field("projectile1", &Egg::projectile1, "pick-up of the first weapon (tag \"Hammer\")")
        .Field("projectile2", &Egg::projectile2, "pick-up of the second weapon (tag \"Fireball\")")
        .Field("skate", &Egg::skate, "skateboard pick-up (tag \"Skateboard\")")
        .Field("fairy", &Egg::fairy, "a fairy")
        .Field("milkBottle", &Egg::milkBottle, "a bottle of milk")
        .Field("ring", &Egg::ring, "a ring")
        .Field("flower", &Egg::flower, "a flower")
        .Field("key", &Egg::key, "a key")
        .Field("life", &Egg::life, "an extra life")
        .Field("eggplant", &Egg::eggplant, "an eggplant");
}

}  // namespace game
