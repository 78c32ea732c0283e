#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Sprite;
class Registry;
}  // namespace engine

namespace game {

/// A companion that clings to the hero: while it does, his vitality drains three times as
/// fast. It lets go when the meter is below 4, at his death or at the level's end; at the
/// end it shows its bonus label and rises (the exit finds it by the name "Eggplant").
class Eggplant : public engine::Component {
public:
    /// An eggplant holds on to the hero and follows him.
    static inline bool lockPlayer = false;
    static void ResetShared() { lockPlayer = false; }

    /// The hero; found at start.
    engine::ObjectRef player;
    /// The bonus label shown when the level is cleared.
    const engine::Sprite* valueText = nullptr;

    void Start() override;
    void Update() override;

    /// The meter level below which it lets go.
    static constexpr int32_t kLetGo = 4;
    static constexpr float kRiseSpeed = 1;

    static void Register(engine::Registry& registry);
};

}  // namespace game
