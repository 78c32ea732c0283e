#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Registry;
class Settings;
}  // namespace engine

namespace game {

/// One of the four touch buttons of a level: when it starts it stands where the player put
/// it on the settings screen (or at the default layout), mirrored for a left-handed player,
/// at the chosen size, and takes the chosen translucency (TouchLayout). From its first frame
/// it answers `reach` canvas units past its picture on each side that does not face another
/// touch button nearer than that (half the gap where one does).
class ButtonPosition : public engine::Component {
public:
    bool jumpButton = false;
    bool shootButton = false;
    bool dirRight = false;
    bool dirLeft = false;
    /// The button's rectangle and picture, taken when it starts.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    /// Canvas units past the picture that still press the button.
    float reach = 10;

    void Start() override;
    void LateUpdate() override;

    /// The default layout, canvas units from each button's anchor: left and right anchored
    /// bottom-left, shoot and jump bottom-right (the settings screen uses the same).
    static constexpr engine::Vector2 kJumpDefault{-180, 60};
    static constexpr engine::Vector2 kShootDefault{-60, 60};
    static constexpr engine::Vector2 kRightDefault{180, 60};
    static constexpr engine::Vector2 kLeftDefault{60, 60};

    /// The buttons' opacity in percent as stored by the settings screen: an empty, absent
    /// or damaged "sliderValue" counts as 60; a number past 0 to 100 is held to that range.
    static float StoredOpacity(const engine::Settings& settings);

    static void Register(engine::Registry& registry);

private:
    bool reachGiven_ = false;
};

}  // namespace game
