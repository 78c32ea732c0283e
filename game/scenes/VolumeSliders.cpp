/*
 * Polls two percent sliders each frame against the values last seen, and passes a changed one to
 * SoundVolumes as a gain.
 */
#include "game/scenes/VolumeSliders.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Slider.h"
#include "game/scenes/SoundVolumes.h"

namespace game {

void VolumeSliders::Start() {
    SoundVolumes::Apply(scene());
    // Rounds to a whole percent: a stored 0.704 gives 70, while the setting itself stays 0.704
    // here.
    music_ = std::round(SoundVolumes::Music(scene().settings()) * 100);
    effects_ = std::round(SoundVolumes::Effects(scene().settings()) * 100);
    if (engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(music_);
    if (engine::Slider* s = effectsSlider.Get()) s->SetValueWithoutNotify(effects_);
}

void VolumeSliders::Update() {
    if (engine::Slider* s = musicSlider.Get(); s && s->value() != music_) {
        // Remembering the new value makes one move store once, not again every frame; a slider at
        // 45 stores 0.45.
        music_ = s->value();
        SoundVolumes::SetMusic(scene(), music_ / 100);
    }
    if (engine::Slider* s = effectsSlider.Get(); s && s->value() != effects_) {
        effects_ = s->value();
        SoundVolumes::SetEffects(scene(), effects_ / 100);
    }
}

void VolumeSliders::Register(engine::Registry& registry) {
    registry.Register<VolumeSliders>("VolumeSliders")
        .Field("musicSlider", &VolumeSliders::musicSlider, "loudness of the music, percent")
        .Field("effectsSlider", &VolumeSliders::effectsSlider, "loudness of the sound effects, percent");
}

}  // namespace game
