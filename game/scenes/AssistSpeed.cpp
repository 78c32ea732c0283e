#include "game/scenes/AssistSpeed.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "game/controls/PlayPause.h"
#include "game/progress/SettingsKeys.h"

namespace game {

int32_t AssistSpeed::StoredPercent(const engine::Settings& settings) {
    int32_t percent = settings.GetInt(keys::assistSpeed);
    return percent == 80 || percent == 60 ? percent : 100;
}

float AssistSpeed::StoredTimeScale(const engine::Settings& settings) {
    return float(StoredPercent(settings)) / 100.0f;
}

int32_t AssistSpeed::Next(int32_t percent) {
    return percent == 100 ? 80 : percent == 80 ? 60 : 100;
}

// Read once when the level is made: no settings lookup per frame, and the level's first
// frame already runs at the chosen speed.
void AssistSpeed::Awake() {
    timeScale_ = StoredTimeScale(scene().settings());
    if (!PlayPause::paused && !PlayPause::advertShowing) scene().time().timeScale = timeScale_;
}

void AssistSpeed::LateUpdate() {
    if (!PlayPause::paused && !PlayPause::advertShowing) scene().time().timeScale = timeScale_;
}

void AssistSpeed::Register(engine::Registry& registry) {
    registry.Register<AssistSpeed>("AssistSpeed");
}

}  // namespace game
