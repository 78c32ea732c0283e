#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

class SaveManager;

/// The game's closing scene after the final boss. When it starts it marks the saved game as
/// finished (stage 0, so the title offers no continue), hides the heart and puts the hero half
/// a unit beyond the view's left edge; each frame it walks him towards the goal, the first
/// child of its own object, and once he is there it plays the short scripted scene with the
/// partner and the heart, then returns to the title menu.
class OutroManager : public engine::Component {
public:
    engine::ObjectRef player;
    engine::ObjectRef partner;
    /// Hidden until the partner's last pose.
    engine::ObjectRef heart;
    /// The state machines of `player` and `partner`, taken when the scene starts.
    engine::Ref<engine::Animator> playerAnim;
    engine::Ref<engine::Animator> partnerAnim;
    /// The scripted scene has been started.
    bool cycled = false;
    /// The SaveManager on the same object.
    engine::Ref<SaveManager> save;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

    /// The hero's walk, units per second of game time.
    static constexpr float kWalkSpeed = 0.5f;
    /// Closer than this to the goal counts as there.
    static constexpr float kArrived = 0.00001f;
    /// How far beyond the view's left edge the hero starts, units.
    static constexpr float kStartBeyondEdge = 0.5f;

private:
    engine::Routine OutroCycle();
    void Trigger(const engine::Ref<engine::Animator>& animator, const char* name);
    engine::Ref<engine::Animator> AnimatorOf(const engine::ObjectRef& object, const char* field);

    bool hasGoal_ = false;  // the object has a first child to walk to
};

}  // namespace game
