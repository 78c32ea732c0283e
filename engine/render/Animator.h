#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class AnimationSystem;
class SpriteRenderer;

/// Runs an animation state machine (an AnimatorController) on its object and shows the
/// current frame in the object's SpriteRenderer. It advances once per frame in the Late
/// phase by the scaled frame time × `speed` × the state's speed, then takes at most one
/// transition: the first whose conditions hold, any-state transitions before those of the
/// current state. A transition consumes the triggers it tested, so one SetTrigger moves
/// the machine once. With no time to advance (speed 0, or the game paused) it stands still:
/// no frame changes and no transition is taken; flags and triggers set meanwhile wait.
class Animator : public Component {
public:
    /// The state machine; null leaves the sprite alone. Setting another one at run time
    /// starts it afresh in its default state with its initial values.
    const AnimatorController* controller = nullptr;
    /// Playback speed: 1 normal, 2 twice as fast, 0 frozen; taken as at most kMaxSpeed.
    float speed = 1;
    static constexpr float kMaxSpeed = 100.0f;
    /// Time in a state stops growing here (over eleven days), so it never overflows.
    static constexpr float kMaxTime = 1.0e6f;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Arms a trigger until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Switches to the state and plays it from its first frame (also when already in it).
    void Play(std::string_view state);
    /// Whether the current state has this name.
    bool IsInState(std::string_view state) const;
    /// Empty without a controller.
    const std::string& currentStateName() const;
    /// How many times the current state has played through (0.5: half way through the first time).
    float normalizedTime() const;
    /// The controller's parameters in file order (empty without a controller).
    const std::vector<AnimatorParameter>& parameters() const;
    /// The frame shown now, counted from 0 in the state's sequence.
    int frameIndex() const { return frame_; }

    /// One Late-phase step of `deltaTime` scaled seconds (the animation system calls this).
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    void Bind();
    float Value(int parameter) const;
    int Parameter(std::string_view name, AnimatorParameter::Type type) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);
    void ShowFrame();

    const AnimatorController* bound_ = nullptr;  // the controller values_ and state_ belong to
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;  // seconds into the current state, at its own speed
    int frame_ = 0;
    Ref<SpriteRenderer> renderer_;
    AnimationSystem* system_ = nullptr;
    mutable std::vector<std::string> warned_;  // unknown names already reported once
};

}  // namespace engine
