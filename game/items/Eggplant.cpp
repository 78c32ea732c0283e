/*
 * Raises two shared flags at start, lockPlayer and PlayerController::eggplantActive, and follows
 * the hero while lockPlayer holds. Update moves the object first and tests for release afterwards,
 * so a release changes the movement from the next frame on. After that it flies off, or rises as
 * its label once levelCleared is set.
 */
#include "game/items/Eggplant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Companion.h"
#include "game/player/PlayerController.h"

namespace game {

void Eggplant::Start() {
    lockPlayer = true;
    PlayerController::eggplantActive = true;
    engine::GameObject* hero = scene().FindWithTag("Player");
    player = hero;
    if (hero) Companion::Attach(*this, *hero);
    gameObject().SetName("Eggplant");
}

void Eggplant::Update() {
    float dt = scene().time().deltaTime;
    if (lockPlayer && player) {
        Companion::Follow(*this, dt);
    } else if (PlayerController::levelCleared) {
        if (transform().parent()) transform().SetParent(nullptr, true);
        if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->sprite = valueText;
        transform().SetPosition(transform().position() + engine::Vector3{0, kRiseSpeed * dt, 0});
    } else {
        Companion::FlyOff(*this, dt);
    }
    // With kLetGo at 4, a meter of 4 still holds and 3 lets go. Update does not set lockPlayer
    // again, so a later refill does not bring the eggplant back.
    if (PlayerController::vitalityCount < kLetGo || PlayerController::levelCleared ||
        PlayerController::isDead) {
        lockPlayer = false;
        PlayerController::eggplantActive = false;
    }
}

void Eggplant::Register(engine::Registry& registry) {
    registry.Register<Eggplant>("Eggplant")
        .Field("player", &Eggplant::player, "the hero; found at start")
        .Field("valueText", &Eggplant::valueText,
               "the bonus label (its points) shown when the level is cleared");
}

}  // namespace game
