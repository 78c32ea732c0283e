#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Registry;
}  // namespace engine

namespace game {

/// The level music on the object "SoundManager": the intro plays once, then the theme
/// (looping as the scene sets it). While a fairy protects the hero the sources are left as
/// the fairy set them. The music object removes itself at the hero's death.
class SoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> introSource;
    engine::Ref<engine::AudioSource> themeSource;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
