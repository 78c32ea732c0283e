/*
 * Plays an AnimatorController's state machine and puts the sprite of the current frame into the
 * object's SpriteRenderer. Game code stores parameter values by name; Advance adds the frame's
 * time, tests transitions against those values, and either enters a new state or refreshes the
 * frame of the current one. Values of all three types are kept as floats, at the index the
 * controller gives the parameter. The setters, Play and Advance rebind first when the public
 * controller differs from bound_; the const readers can't, so they answer with initial values or
 * no state.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
const std::string kNoState;
const std::vector<AnimatorParameter> kNoParameters;
}  // namespace

void Animator::Awake() {
    renderer_ = gameObject().GetComponent<SpriteRenderer>();
    Bind();
}

// The controller is a public field that game code may swap at run time: the flags and the
// state belong to the controller they were made for, so a new one starts afresh from its
// default state instead of reading the old one's values.
void Animator::Bind() {
    bound_ = controller;
    values_.clear();
    // Stays -1 without a controller, which makes Advance stop before it looks up a state.
    state_ = -1;
    if (!controller) return;
    values_.resize(controller->parameters.size());
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = controller->parameters[i].initial;
    Enter(controller->defaultState);
}

void Animator::OnEnable() {
    if (auto* system = scene().System<AnimationSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
}

int Animator::Parameter(std::string_view name, AnimatorParameter::Type type) const {
    // A parameter of another type counts as missing, so SetBool on a float changes nothing and is
    // logged.
    int i = controller ? controller->FindParameter(name) : -1;
    if (i >= 0 && controller->parameters[size_t(i)].type == type) return i;
    // Reported once per name: game code sets flags every frame.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        const char* kinds[] = {"bool", "trigger", "float"};
        scene().log().Error(
            "Animator on \"" + gameObject().name() + "\": no " + kinds[int(type)] + " parameter \"" +
            std::string(name) + "\"" +
            (controller ? " in animation \"" + controller->name + "\"" : " (no animation set)"));
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (controller != bound_) Bind();
    if (int i = Parameter(name, AnimatorParameter::Type::Bool); i >= 0)
        values_[size_t(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameter::Type::Bool);
    return i >= 0 && Value(i) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (controller != bound_) Bind();
    if (int i = Parameter(name, AnimatorParameter::Type::Float); i >= 0) values_[size_t(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameter::Type::Float);
    return i >= 0 ? Value(i) : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (controller != bound_) Bind();
    if (int i = Parameter(name, AnimatorParameter::Type::Trigger); i >= 0) values_[size_t(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (controller != bound_) Bind();
    if (int i = Parameter(name, AnimatorParameter::Type::Trigger); i >= 0) values_[size_t(i)] = 0;
}

void Animator::Play(std::string_view stateName) {
    if (controller != bound_) Bind();
    int s = controller ? controller->FindState(stateName) : -1;
    if (s < 0) {
        if (std::find(warned_.begin(), warned_.end(), stateName) == warned_.end()) {
            warned_.emplace_back(stateName);
            scene().log().Error("Animator on \"" + gameObject().name() + "\": no state \"" +
                                std::string(stateName) + "\" to play");
        }
        return;
    }
    Enter(s);
}

bool Animator::IsInState(std::string_view stateName) const {
    return currentStateName() == stateName;
}

const std::string& Animator::currentStateName() const {
    return controller && controller == bound_ && state_ >= 0 ? controller->states[size_t(state_)].name
                                                             : kNoState;
}

float Animator::normalizedTime() const {
    if (!controller || controller != bound_ || state_ < 0) return 0;
    // With 6 frames at 12 fps the length is 0.5 s, so 0.75 s in the state gives 1.5. The value
    // goes on past 1 in a state that doesn't loop, too, so exit times above 1 also work there.
    return time_ / controller->states[size_t(state_)].length;
}

// A controller swapped in since the last change reads its initial values until then.
float Animator::Value(int parameter) const {
    if (controller == bound_) return values_[size_t(parameter)];
    return controller->parameters[size_t(parameter)].initial;
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    return controller ? controller->parameters : kNoParameters;
}

// Time restarts at 0 even when the state is already the current one, and its first frame is shown
// at once, not on the next step.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    ShowFrame();
}

void Animator::ShowFrame() {
    const AnimationState& s = controller->states[size_t(state_)];
    // A state without frames leaves the last sprite and frame_ as they were.
    if (s.frames.empty()) return;
    // In double and before any cast to int, so no speed, frame rate or time overflows the index.
    double n = double(s.frames.size());
    // With 3 frames at 10 fps, 0.35 s gives 3: a looping state wraps to frame 0, one that doesn't
    // loop holds frame 2, its last.
    double f = std::floor(double(time_) * double(s.fps));
    // The negated test turns NaN into 0 as well as negative values.
    if (!(f >= 0)) f = 0;
    frame_ = int(s.loop ? std::fmod(f, n) : std::min(f, n - 1));
    // Looked up again when missing: code may add the renderer after the animator.
    if (!renderer_) renderer_ = gameObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = renderer_.Get()) r->sprite = s.frames[size_t(frame_)];
}

// True when the exit time, if there is one, has been reached and each condition passes. It reads
// values_ directly, so the controller must be the bound one; Advance sees to that first.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::IsTrue:
                ok = v != 0;
                break;
            case AnimatorCondition::Mode::IsFalse:
                ok = v == 0;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Trigger:
                ok = v != 0;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (controller != bound_) Bind();
    if (!controller || state_ < 0) return;
    float step = deltaTime * std::min(speed, kMaxSpeed) * controller->states[size_t(state_)].speed;
    // Stops on zero, negative and NaN steps alike, before any transition is tested, so armed
    // triggers wait until time moves again.
    if (!(step > 0)) return;
    // Added before the transitions are tested, so an exit time counts in the same step that
    // reaches it.
    time_ = std::min(time_ + step, kMaxTime);

    const AnimatorTransition* taken = nullptr;
    for (int i : controller->TransitionsFromAny()) {
        const AnimatorTransition& t = controller->transitions[size_t(i)];
        // Without the check on the target, an any-state transition whose bool stays true would
        // restart its own state on each step and hold it at the first frame.
        if ((t.to != state_ || t.canTransitionToSelf) && Holds(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken)
        for (int i : controller->TransitionsFrom(state_)) {
            const AnimatorTransition& t = controller->transitions[size_t(i)];
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    if (taken) {
        // Clears just the triggers this transition tested; others stay armed for a later step.
        for (const AnimatorCondition& c : taken->conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) values_[size_t(c.parameter)] = 0;
        Enter(taken->to);
        // Enter has already shown the new state's first frame. Time beyond the exit point is not
        // carried over.
        return;
    }
    ShowFrame();
}

}  // namespace engine
