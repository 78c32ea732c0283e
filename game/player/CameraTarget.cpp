/*
 * Leads the camera rig by placing this object at the hero's x, at a constant height over the
 * ground. Start measures that height with one downward ray, and Update adds it to the ground point
 * that a fresh ray finds. The wall at the screen edge is moved first, so it keeps following the
 * camera even on frames where the target itself stays put.
 */
#include "game/player/CameraTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"

namespace game {

void CameraTarget::Start() {
    world_ = scene().System<engine::PhysicsWorld>();
    groundMask_ = scene().layers().GetMask("SelfCollision");
    mainCamera_ = scene().TagNamed("MainCamera");
    engine::Vector3 at = transform().position();
    // Without a hit, startHitDistance keeps the value it already had.
    if (Probe p = ProbeDown(at.x, at.y); p.hit) startHitDistance = p.distance;
}

CameraTarget::Probe CameraTarget::ProbeDown(float x, float y) const {
    Probe out;
    if (!world_) return out;
    engine::RaycastHit2D hit = world_->Raycast({x, y}, {0, -1}, kProbeLength, groundMask_);
    if (!hit) return out;
    out.hit = true;
    out.distance = hit.distance;
    out.pointY = hit.point.y;
    return out;
}

void CameraTarget::Update() {
    if (engine::Camera* camera = engine::Camera::main(scene(), mainCamera_)) {
        if (engine::GameObject* wall = cameraCollider.Get()) {
            // Screen x 0 is the left edge of the picture; its world position is worked out again
            // each frame because the camera moves.
            float left = camera->ScreenToWorldPoint({0, 0, camera->nearClipPlane}).x;
            wall->transform().SetPosition({left, camera->transform().position().y, 0});
        }
    }
    engine::GameObject* hero = player.Get();
    engine::Vector3 at = transform().position();
    Probe ground = ProbeDown(at.x, at.y);
    if (PlayerController::isDead || !hero) return;
    float heroX = hero->transform().position().x;
    if (heroX < at.x) return;  // the view never goes back
    // Over a gap wider than one frame's step the probe below the target misses for good;
    // ground under the hero, ahead of it, lets the target move on once he is past the gap.
    if (!ground.hit) ground = ProbeDown(heroX, at.y);
    // With ground at y 1 and a start distance of 0.6 the target goes to 1.6, so the next ray
    // measures 0.6 again and the height does not drift. If neither ray hits, the target waits
    // where it is.
    if (ground.hit) transform().SetPosition({heroX, ground.pointY + startHitDistance, 0});
}

void CameraTarget::Register(engine::Registry& registry) {
    registry.Register<CameraTarget>("CameraTarget")
        .Field("player", &CameraTarget::player, "the hero, whose x the target follows forward")
        .Field("cameraCollider", &CameraTarget::cameraCollider, "the wall kept at the screen's left edge")
        .Field("startHitDistance", &CameraTarget::startHitDistance,
               "height above the \"SelfCollision\" ground, units; measured at start-up");
}

}  // namespace game
