/*
 * Carries a companion through three stages: attached to the hero, drawn to a spot in his local
 * space, then released to move in world space. It keeps no state, so the caller chooses the stage
 * and passes the frame time.
 */
#include "game/items/Companion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void Companion::Attach(engine::Component& self, engine::GameObject& player) {
    engine::Transform& t = self.transform();
    t.SetLocalScale(player.transform().localScale());
    t.SetParent(&player.transform(), true);
}

void Companion::Follow(engine::Component& self, float dt) {
    engine::Transform& t = self.transform();
    engine::Vector3 at = t.localPosition();
    engine::Vector3 to{kSpotX, kSpotY, 0};
    engine::Vector3 delta = to - at;
    float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    float step = kSpeed * dt;
    // Within one step it lands exactly on the spot, which avoids overshoot and a division by zero.
    // With dt 0.05 the step is 0.1, a quarter of the way from 0.4 units off.
    t.SetLocalPosition(distance <= step || distance == 0 ? to : at + delta * (step / distance));
}

void Companion::FlyOff(engine::Component& self, float dt) {
    engine::Transform& t = self.transform();
    // Only a call that still finds a parent detaches, so this can run each frame.
    if (t.parent()) t.SetParent(nullptr, true);
    t.SetPosition(t.position() + engine::Vector3{kSpeed * dt, kSpeed * dt, 0});
    self.scene().Destroy(self.gameObject(), kFlyOffLife);
}

}  // namespace game
