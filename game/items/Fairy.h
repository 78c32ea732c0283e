#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

/// A companion that flies along with the hero and protects him for 10 s: enemies and
/// obstacles do him no harm. Its own music (its audio source) replaces the level music
/// meanwhile; at the end it switches the music object's first source back on.
class Fairy : public engine::Component {
public:
    /// A fairy protects the hero: enemies and obstacles do him no harm.
    static inline bool protectPlayer = false;
    static void ResetShared() { protectPlayer = false; }

    /// The hero; found at start.
    engine::ObjectRef player;
    /// This fairy still flies with the hero (a field of each fairy, not shared).
    bool lockPlayer = false;
    /// The level music object "SoundManager"; found at start.
    engine::ObjectRef soundManager;

    void Start() override;
    void Update() override;

    /// Seconds with the hero, then seconds flying off while still protecting.
    static constexpr float kWithPlayer = 8.5f, kFlyingOff = 1.5f;

    static void Register(engine::Registry& registry);

private:
    engine::Routine Duration();
    void SwitchOwnMusicOff();
};

}  // namespace game
