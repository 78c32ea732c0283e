#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class RenderSystem;

/// Moves its object (a camera, or a parent of one) after a target object, in the frame's
/// Late phase once every behaviour has moved: the object eases towards the target's position
/// plus `offset` with critically damped smoothing, settling in about `smoothTime` seconds of
/// scaled time (so it stands still while the game is paused).
class CameraRig : public Component {
public:
    /// The object followed; without one the rig stays where it is.
    ObjectRef target;
    /// Added to the target's position, world units; z keeps the camera in front of the world.
    Vector3 offset{0, 0, -10};
    /// Seconds to catch up with the target; 0 follows it exactly.
    float smoothTime = 0.2f;
    /// Jumps onto the target when the scene starts instead of gliding in from where it was placed.
    bool snapOnStart = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// One Late-phase step of `deltaTime` scaled seconds (the render system calls this).
    void Follow(float deltaTime);

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    Vector3 velocity_{};
};

}  // namespace engine
