/*
 * Turns the hero's touch into points: the trigger handler switches the box off, shows the label,
 * raises the shared ring count and the score, and books the object's destruction. Update moves the
 * object only while moveValue is set, so a ring stays put until taken. Start must run first,
 * because the handler reaches box and renderer through the references found there.
 */
#include "game/items/Ring.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/PickUp.h"
#include "game/player/PlayerController.h"

namespace game {

void Ring::Start() {
    moveValue = false;
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Ring::Update() {
    if (moveValue)
        transform().SetPosition(transform().position() +
                                engine::Vector3{0, kRiseSpeed * scene().time().deltaTime, 0});
}

// Walks back from the end of the name over its digits: "items/value_400" stops at the underscore
// and gives 400, while a name ending in no digit gives -1.
int32_t Ring::PointsOf(const engine::Sprite* label) {
    if (!label) return -1;
    const std::string& name = label->name;
    size_t end = name.size(), begin = end;
    while (begin > 0 && name[begin - 1] >= '0' && name[begin - 1] <= '9') --begin;
    // At most nine digits: always a valid 32-bit value.
    if (begin == end || end - begin > 9) return -1;
    return int32_t(std::stol(name.substr(begin)));
}

void Ring::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // With the box off, the ring cannot be taken again in the half second it still exists.
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    moveValue = true;
    PickUp::PlayOnce(*this, clip);
    scene().Destroy(gameObject(), kLife);
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = valueText;
    // The ring counts even when its label yields no points.
    ringCount += 1;
    int32_t points = PointsOf(valueText);
    if (points >= 0)
        PlayerController::AddScore(points);
    else
        scene().log().Error("ring \"" + gameObject().name() +
                            "\": its label's name ends in no number of points");
}

void Ring::Register(engine::Registry& registry) {
    registry.Register<Ring>("Ring")
        .Field("collider", &Ring::collider, "its own box; looked up at start")
        .Field("renderer", &Ring::renderer, "its own sprite renderer; looked up at start")
        .Field("valueText", &Ring::valueText,
               "the points label; the number ending its name is the ring's value")
        .Field("moveValue", &Ring::moveValue, "taken and rising; false at start")
        .Field("clip", &Ring::clip, "pick-up sound");
}

}  // namespace game
