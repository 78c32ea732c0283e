#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

/// Puts the hero, and a second object placed with him, at the start position that the saved
/// checkpoint number selects, when the level starts.
class CheckpointManager : public engine::Component {
public:
    engine::ObjectRef player;
    engine::ObjectRef target;
    /// Start positions, index 0 to 3.
    std::vector<engine::ObjectRef> childs;
    /// Height of `target` for each start position.
    std::vector<float> targetYPos;

    void Start() override;

    /// The start position index for a saved checkpoint number, or -1 to stay where the scene
    /// placed the hero: 0 → 0, 2 → 1, 3 → 2, 4 → 3; 1 and anything else → none.
    static int StartIndex(int checkPoint);

    static void Register(engine::Registry& registry);
};

}  // namespace game
