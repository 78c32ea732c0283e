#include "game/items/Fruits.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Flower.h"
#include "game/player/PlayerController.h"
#include "game/records/RecordBook.h"

namespace game {

namespace {

// A label sprite is named "sheet/value"; its own name is the part after the sheet's.
std::string_view OwnName(const engine::Sprite* sprite) {
    if (!sprite) return {};
    std::string_view name = sprite->name;
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The label's name read as a decimal number; 0 for a name that is not one (a data error
// that gives no points rather than a wrong score). A number past the largest score counts
// as the largest score, so doubling it cannot overflow.
int64_t PointsOf(std::string_view name) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size() || v < 0) return 0;
    return std::min<int64_t>(v, std::numeric_limits<int32_t>::max());
}

}  // namespace

void Fruits::Start() {
    startedAt_ = transform().position().xy();
    moveValue = false;
    startDuration = false;
    source = gameObject().GetComponent<engine::AudioSource>();
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    playerMask_ = scene().layers().GetMask("Player");
    // A hidden fruit can be neither seen nor touched until the hero comes near.
    if (!dontDestroy) Show(false);
}

void Fruits::Show(bool on) {
    if (collider) collider->SetEnabled(on);
    if (renderer) renderer->SetEnabled(on);
}

void Fruits::Update() {
    // An open fruit, or a hidden one that has shown itself once, has nothing left to look
    // for, so the query is only made while it could still start the appearance.
    if (!dontDestroy && !startDuration) {
        auto* physics = scene().System<engine::PhysicsWorld>();
        engine::Vector3 at = transform().position();
        if (physics && physics->OverlapCircle(at.xy(), kShowRadius, playerMask_)) {
            StartRoutine("Duration", Duration());
            startDuration = true;
        }
    }
    if (moveValue) transform().Translate({0, scene().time().deltaTime, 0});
}

engine::Routine Fruits::Duration() {
    Show(true);
    co_await engine::Wait(1.5f);
    StartRoutine("DoBlinks", DoBlinks(0.3f, 0.05f));
}

engine::Routine Fruits::DoBlinks(float duration, float blinkTime) {
    while (duration > 0) {
        // One frame's time per pass, not the blink time: the blinking lasts about a second
        // at 60 frames a second.
        duration -= scene().time().deltaTime;
        if (renderer) renderer->SetEnabled(!renderer->enabled());
        co_await engine::Wait(blinkTime);
    }
    Show(false);
}

void Fruits::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player") || moveValue) return;
    StopAllRoutines();
    if (collider) collider->SetEnabled(false);
    if (renderer) renderer->SetEnabled(true);
    moveValue = true;
    if (!fromEgg) RecordBook::Of(scene()).NoteFruit(startedAt_);
    if (source) source->PlayOneShot(collectClip);
    scene().Destroy(gameObject(), kLabelSeconds);

    std::string_view name = OwnName(valueText);
    if (PlayerController::vitalityCount <= 15) {
        if (name == "50")
            PlayerController::vitalityCount += 1;
        else if (name == "100")
            PlayerController::vitalityCount += 2;
        else if (name == "200")
            PlayerController::vitalityCount += 3;
    }
    int64_t points = PointsOf(name);
    const engine::Sprite* shown = valueText;
    if (Flower::doublePoints) {
        points *= 2;
        if (name == "50")
            shown = valueText100;
        else if (name == "100")
            shown = valueText200;
        else if (name == "200")
            shown = valueText400;
        else if (renderer)
            shown = renderer->sprite;  // an unknown label keeps the picture it has
    }
    if (renderer) renderer->sprite = shown;
    PlayerController::AddScore(points);
}

void Fruits::Register(engine::Registry& registry) {
    registry.Register<Fruits>("Fruits")
        .Field("dontDestroy", &Fruits::dontDestroy,
               "true: always there; false: hidden until the hero comes within 1 unit")
        .Field("valueText", &Fruits::valueText,
               "points label; its name in its sheet is the value: \"50\", \"100\" or \"200\"")
        .Field("valueText100", &Fruits::valueText100,
               "label \"100\", shown by a 50-point fruit at double points")
        .Field("valueText200", &Fruits::valueText200,
               "label \"200\", shown by a 100-point fruit at double points")
        .Field("valueText400", &Fruits::valueText400,
               "label \"400\", shown by a 200-point fruit at double points")
        .Field("collectClip", &Fruits::collectClip, "pick-up sound");
}

}  // namespace game
