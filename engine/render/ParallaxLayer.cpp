#include "engine/render/ParallaxLayer.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

Vector2 ParallaxLayer::DrawnPosition(Vector2 camera) const {
    Vector3 p = transform().position();
    Vector2 drifted = DriftOffset();
    return {p.x + (camera.x - origin.x) * (1 - factorX) + drifted.x,
            p.y + (camera.y - origin.y) * (1 - factorY) + drifted.y};
}

Vector2 ParallaxLayer::PictureSize() const {
    if (!sprite) return {0, 0};
    Vector2 size = sprite->worldSize();
    Vector3 scale = transform().lossyScale();
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

namespace {

// The distance moved along one axis, less whole pictures: the same place on screen, as the
// copies repeat every `size`, with small numbers however long the level runs.
float Wrapped(float speed, double elapsed, float size) {
    double moved = double(speed) * elapsed;
    return float(size > 0 ? std::fmod(moved, double(size)) : moved);
}

}  // namespace

Vector2 ParallaxLayer::DriftOffset() const {
    if (drift.x == 0 && drift.y == 0) return {0, 0};
    double elapsed = scene().time().time - driftStart_;
    Vector2 size = PictureSize();
    return {Wrapped(drift.x, elapsed, size.x), Wrapped(drift.y, elapsed, size.y)};
}

void ParallaxLayer::OnEnable() {
    driftStart_ = scene().time().time;
    if (auto* system = scene().System<RenderSystem>()) system->Add(*this);
}

void ParallaxLayer::OnDisable() {
    if (system_) system_->Remove(*this);
}

}  // namespace engine
