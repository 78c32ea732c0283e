/*
 * Lifts its object by speed times frame time, about half a unit in all, and books its own
 * destruction once at start.
 */
#include "game/items/ValueText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

namespace game {

void ValueText::Start() {
    scene().Destroy(gameObject(), kLifetime);
}

void ValueText::Update() {
    transform().Translate({0, kRiseSpeed * scene().time().deltaTime, 0});
}

void ValueText::Register(engine::Registry& registry) {
    registry.Register<ValueText>("ValueText");
}

}  // namespace game
