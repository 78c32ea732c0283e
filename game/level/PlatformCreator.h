#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
struct Template;
}  // namespace engine

namespace game {

/// Keeps making platforms from a template at its own place, one every `delay` seconds, the
/// first in its first frame. They are its children: they go with it. It neither moves nor
/// removes them, so a template that should not pile up moves away and removes itself (a
/// moving platform with `destroyable` set).
class PlatformCreator : public engine::Component {
public:
    /// Seconds between two platforms.
    float delay = 0;
    /// A creation cycle is running.
    bool isCreated = false;
    /// The platform to make.
    const engine::Template* platformPrefab = nullptr;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    engine::Routine CreatePlatform();
};

}  // namespace game
