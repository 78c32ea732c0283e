#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// The level timer of the HUD: game time of the attempt being played, to the hundredth of a
/// second. Placed in every level scene and the bonus stage, it begins (or, back from the
/// bonus stage, carries on) the attempt when its scene starts, counts each frame of scaled
/// game time (nothing while paused, the assist speed's slower time as it is), ends the attempt
/// when the hero dies, and hands the hero's place and look to the ghost's recording.
class LevelTimer : public engine::Component {
public:
    /// Shows the time; empty while the stored setting "hideTimer" is 1.
    engine::Ref<engine::Text> timeText;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Register(engine::Registry& registry);

private:
    /// Writes the text when it changed (`always`: whatever the widget held, as at the start).
    void Show(bool always = false);
    bool bonusStage_ = false;
    bool shown_ = true;
    bool ended_ = false;
    std::string text_;
    engine::Ref<engine::SpriteRenderer> hero_;
};

}  // namespace game
