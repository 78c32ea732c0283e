#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Slider;
}  // namespace engine

namespace game {

/// The settings screen's two loudness sliders, music and effects, in percent. Moving one
/// stores its gain and sounds at it at once (the title theme plays on this screen, so the
/// player hears the change); they are not part of the layout that Save and Reset handle.
class VolumeSliders : public engine::Component {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectsSlider;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    float music_ = 100;
    float effects_ = 100;
};

}  // namespace game
