#pragma once

namespace engine {
struct AudioClip;
class Component;
}  // namespace engine

namespace game {

/// The common end of a pick-up that is taken: it plays its clip once on its own audio
/// source, goes invisible and untouchable, and is removed once the sound has played out.
class PickUp {
public:
    static void Taken(engine::Component& self, const engine::AudioClip* clip, float removeAfter);
    /// Plays `clip` once on the object's own audio source (none: silent).
    static void PlayOnce(engine::Component& self, const engine::AudioClip* clip);
    /// Switches off the object's sprite renderer and every collider of it.
    static void Hide(engine::Component& self);
};

}  // namespace game
