#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// Marks an obstacle (or a frog) that hides the level's pot. The hero's side reads `pot`
/// here: when he runs into the obstacle unprotected, the pot object is switched on at the
/// obstacle's x. The items folder gives the marker its own behaviour.
class HiddenPot : public engine::Component {
public:
    /// The inactive pot object placed in the level (obstacle case).
    engine::ObjectRef pot;
};

}  // namespace game
