#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Registry;
struct Sprite;
}  // namespace engine

namespace game {

/// The mute toggle: its picture shows whether sound is on, and a click switches the global
/// volume between 1 and 0. The volume is not stored; it lasts for the process.
class SoundButton : public engine::Component {
public:
    const engine::Sprite* soundOnSprite = nullptr;
    const engine::Sprite* soundOffSprite = nullptr;
    const engine::Sprite* soundOnPressed = nullptr;
    const engine::Sprite* soundOffPressed = nullptr;
    /// The object's own button and picture, taken when it starts.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Does what the picture shown says: sound off turns it on, sound on turns it off.
    void Sound();

    static void Register(engine::Registry& registry);
};

}  // namespace game
