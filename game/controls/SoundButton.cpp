#include "game/controls/SoundButton.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The toggle sits on the pause screen, which appears in the frame it is asked for: a tap
// may reach it before its Start, and its first frame on screen must already show the
// volume as it is.
void SoundButton::Awake() {
    Start();
    Update();
}

void SoundButton::Start() {
    image = gameObject().GetComponent<engine::Image>();
    button = gameObject().GetComponent<engine::Button>();
}

void SoundButton::Update() {
    engine::Image* picture = image.Get();
    engine::Button* widget = button.Get();
    if (!picture || !widget) return;
    float volume = engine::AudioListener::volume(scene());
    // A volume set elsewhere to something between leaves the pictures as they are.
    if (volume == 0.0f) {
        picture->sprite = soundOffSprite;
        widget->spriteState.pressedSprite = soundOffPressed;
    } else if (volume == 1.0f) {
        picture->sprite = soundOnSprite;
        widget->spriteState.pressedSprite = soundOnPressed;
    }
}

void SoundButton::Sound() {
    engine::Image* picture = image.Get();
    if (!picture) return;
    if (picture->sprite == soundOffSprite)
        engine::AudioListener::SetVolume(scene(), 1);
    else if (picture->sprite == soundOnSprite)
        engine::AudioListener::SetVolume(scene(), 0);
}

void SoundButton::Register(engine::Registry& registry) {
    registry.Register<SoundButton>("SoundButton")
        .Field("soundOnSprite", &SoundButton::soundOnSprite, "picture while sound is on")
        .Field("soundOffSprite", &SoundButton::soundOffSprite, "picture while sound is off")
        .Field("soundOnPressed", &SoundButton::soundOnPressed, "pressed picture while sound is on")
        .Field("soundOffPressed", &SoundButton::soundOffPressed, "pressed picture while sound is off")
        .Method("Sound", &SoundButton::Sound);
}

}  // namespace game
