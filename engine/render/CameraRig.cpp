/*
 * Eases an object towards its target plus offset: OnEnable registers the rig with the render
 * system, whose late step then calls Follow.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void CameraRig::Start() {
    if (snapOnStart && target) {
        transform().SetPosition(target->transform().position() + offset);
        velocity_ = {};
    }
}

void CameraRig::OnEnable() {
    if (auto* system = scene().System<RenderSystem>()) system->Add(*this);
}

void CameraRig::OnDisable() {
    if (system_) system_->Remove(*this);
}

void CameraRig::Follow(float deltaTime) {
    GameObject* t = target.Get();
    if (!t || !t->activeInHierarchy()) return;
    Vector3 goal = t->transform().position() + offset;
    if (smoothTime <= 0) {
        transform().SetPosition(goal);
        return;
    }
    // A step without time leaves position and velocity_ as they are, so the glide resumes at the
    // speed it had.
    if (deltaTime <= 0) return;
    transform().SetPosition(
        math::SmoothTowards(transform().position(), goal, velocity_, smoothTime, deltaTime));
}

}  // namespace engine
