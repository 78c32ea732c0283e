#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

/// A stretch of water: the hero falling or walking in splashes. A splash still sounding
/// starts again from its beginning.
class WaterSplash : public engine::Component {
public:
    /// Its own audio source, holding the splash; taken at start.
    engine::Ref<engine::AudioSource> source;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
