#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;
class Animator;

/// Advances the scene's enabled animators once per frame in the Late phase, after every
/// behaviour's Update has set its flags and triggers, and before the camera rigs move and
/// the frame is drawn, so the frame shows the pose chosen in it.
class AnimationSystem final : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}

    void OnLate() override;
    /// Before the render system's Late step (camera rigs).
    int Order() const override { return 90; }

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t animatorCount() const { return count_; }

private:
    Scene& scene_;
    std::vector<Animator*> animators_;  // removed entries are null until the next step compacts them
    size_t count_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
