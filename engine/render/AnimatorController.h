#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;
struct Sprite;

/// A named value an animation state machine's transitions test.
struct AnimatorParameter {
    enum class Type { Bool, Trigger, Float };
    std::string name;
    Type type = Type::Bool;
    /// The value it starts with (bools and triggers: 0 or 1).
    float initial = 0;
};

/// One state: a sequence of sprites shown at a fixed rate, once or over and over.
struct AnimationState {
    std::string name;
    std::vector<const Sprite*> frames;
    /// Frames per second at a playback speed of 1.
    float fps = 10;
    bool loop = true;
    /// Multiplies the animator's speed in this state.
    float speed = 1;
    /// Seconds of one play at speed 1: frames ÷ fps (or the file's "length" for a state
    /// without frames).
    float length = 1;
};

/// A test on one parameter; all conditions of a transition must hold.
struct AnimatorCondition {
    enum class Mode { IsTrue, IsFalse, Greater, Less, Trigger };
    int parameter = 0;
    Mode mode = Mode::Trigger;
    float threshold = 0;
};

/// A way from a state (or from any state) to another.
struct AnimatorTransition {
    /// −1: from any state.
    int from = -1;
    int to = 0;
    /// With an exit time the transition waits until the state has played that many times
    /// through (0.5: half way, 1: to its end), then goes when its conditions hold.
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
    /// Any-state transitions only: may restart the state it leads to while already in it.
    bool canTransitionToSelf = false;
};

/// An animation state machine as data, from assets/animations/NAME.json:
///
///     {"parameters": [{"name": "walking", "type": "bool"}, {"name": "death", "type": "trigger"},
///                     {"name": "speedX", "type": "float", "initial": 0}],
///      "defaultState": "Idle",
///      "states": [{"name": "Idle", "frames": ["hero/idle0", "hero/idle1"], "fps": 4},
///                 {"name": "Run", "frames": ["hero/run0", "hero/run1"], "fps": 12, "loop": true},
///                 {"name": "Die", "frames": ["hero/die"], "loop": false}],
///      "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"param": "walking", "equals": true}]},
///                      {"from": "Run", "to": "Idle", "conditions": [{"param": "walking", "equals": false}]},
///                      {"from": "*", "to": "Die", "conditions": [{"param": "death"}]},
///                      {"from": "Die", "to": "Idle", "exitTime": 1}]}
///
/// Conditions: a bool is tested with "equals", a float with "greater" or "less", a trigger
/// by naming it alone. "from": "*" is any state. A transition needs conditions, an exit
/// time, or both.
class AnimatorController {
public:
    /// Reads `folder`/`name`.json, loading the frames' sprites through `assets`; null with
    /// `error` naming the file and the entry at fault.
    static std::unique_ptr<AnimatorController> Load(const std::filesystem::path& folder,
                                                    const std::string& name, AssetStore& assets,
                                                    std::string& error);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// −1 when there is none of that name.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    /// Indices into `transitions` leaving state `state`, and those from any state, in file order.
    const std::vector<int>& TransitionsFrom(int state) const { return fromState_[size_t(state)]; }
    const std::vector<int>& TransitionsFromAny() const { return fromAny_; }
    /// Builds the per-state transition lists (Load calls it; code that fills a controller by
    /// hand calls it once done).
    void Index();

private:
    std::vector<std::vector<int>> fromState_;
    std::vector<int> fromAny_;
};

}  // namespace engine
