#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

/// Marks an obstacle (or a frog) that hides the level's pot. When the level starts the pot
/// object waits, inactive, until the hero's contact handler reveals it; and once the saved
/// record says this level's pot has been collected, the carrier removes itself, so the
/// level is laid out without it.
class HiddenPot : public engine::Component {
public:
    /// The inactive pot placed in the level (obstacle case).
    engine::ObjectRef pot;
    /// The marker sits on a frog enemy rather than an obstacle.
    bool frog = false;
    /// The frog's landings counted so far.
    int32_t jumpCount = 0;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
