#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

/// A pick-up: one more life, and the ring count starts again at 0 (also in the save file;
/// the life itself reaches the file at the next checkpoint).
class ExtraLife : public engine::Component {
public:
    /// Pick-up sound.
    const engine::AudioClip* clip = nullptr;
    /// Its own audio source; looked up at start.
    engine::Ref<engine::AudioSource> source;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);
};

}  // namespace game
