/*
 * Both switches take one path: a click flips the stored number through Toggle, and Show then reads
 * it back and rewrites both labels. The class keeps no copy of the state, so the labels follow
 * what the settings hold.
 */
#include "game/scenes/RecordOptions.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/progress/SettingsKeys.h"

namespace game {

namespace {
// The keys say "hide", so 1 means off; 0 or any other number counts as shown.
bool Hidden(engine::Scene& scene, const char* key) {
    return scene.settings().GetInt(key) == 1;
}
void Toggle(engine::Scene& scene, const char* key) {
    // A stored 1 becomes 0; anything else, 0 included, becomes 1.
    scene.settings().SetInt(key, Hidden(scene, key) ? 0 : 1);
}
}  // namespace

void RecordOptions::Start() {
    Show();
}

void RecordOptions::ToggleTimer() {
    Toggle(scene(), keys::hideTimer);
    Show();
}

void RecordOptions::ToggleGhost() {
    Toggle(scene(), keys::hideGhost);
    Show();
}

void RecordOptions::Show() {
    if (engine::Text* t = timerText.Get())
        t->text = Hidden(scene(), keys::hideTimer) ? "TIMER OFF" : "TIMER ON";
    if (engine::Text* t = ghostText.Get())
        t->text = Hidden(scene(), keys::hideGhost) ? "GHOST OFF" : "GHOST ON";
}

void RecordOptions::Register(engine::Registry& registry) {
    registry.Register<RecordOptions>("RecordOptions")
        .Field("timerText", &RecordOptions::timerText, "shows whether the level timer is on")
        .Field("ghostText", &RecordOptions::ghostText, "shows whether the ghost of the best run is on")
        .Method("ToggleTimer", &RecordOptions::ToggleTimer)
        .Method("ToggleGhost", &RecordOptions::ToggleGhost);
}

}  // namespace game
