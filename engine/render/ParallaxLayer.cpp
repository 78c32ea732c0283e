/*
 * Shifts a background picture along with the camera, and registers it with the render system while
 * enabled.
 */
#include "engine/render/ParallaxLayer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector2 ParallaxLayer::DrawnPosition(Vector2 camera) const {
    Vector3 p = transform().position();
    // With factorX 0.25 and the camera 8 units past origin.x, the picture moves 6, so it slides 2
    // on screen.
    return {p.x + (camera.x - origin.x) * (1 - factorX), p.y + (camera.y - origin.y) * (1 - factorY)};
}

void ParallaxLayer::OnEnable() {
    if (auto* system = scene().System<RenderSystem>()) system->Add(*this);
}

void ParallaxLayer::OnDisable() {
    if (system_) system_->Remove(*this);
}

}  // namespace engine
