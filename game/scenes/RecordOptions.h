#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The settings screen's two switches of the records: the level timer of the HUD and the
/// ghost of the best run, each on unless the player turns it off. A click stores the choice
/// at once (the stored settings "hideTimer" and "hideGhost"), as the volume sliders do.
class RecordOptions : public engine::Component {
public:
    /// Shows "TIMER ON" or "TIMER OFF".
    engine::Ref<engine::Text> timerText;
    /// Shows "GHOST ON" or "GHOST OFF".
    engine::Ref<engine::Text> ghostText;

    void Start() override;
    void ToggleTimer();
    void ToggleGhost();

    static void Register(engine::Registry& registry);

private:
    void Show();
};

}  // namespace game
