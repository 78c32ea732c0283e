/*
 * Backs three buttons that change how the game is displayed. Each handler passes a small function
 * to Change, which reads the stored options, applies the function, writes them back and refreshes
 * the labels through Show. The component keeps no copy of the options, so the settings store stays
 * the one source for both the next click and the labels.
 */
#include "game/scenes/DisplaySettings.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"

namespace game {

using engine::DisplayOptions;

void DisplaySettings::Start() {
    Show();
}

int DisplaySettings::ProjectScale() {
    auto* render = scene().System<engine::RenderSystem>();
    return render ? render->config().windowScale : 1;
}

// `change` is a plain function pointer, which only a lambda without captures converts to; that is
// why the project scale arrives as an argument.
void DisplaySettings::Change(void (*change)(DisplayOptions&, int projectScale)) {
    DisplayOptions o = DisplayOptions::Read(scene().settings());
    change(o, ProjectScale());
    o.Write(scene().settings());
    Show();
}

void DisplaySettings::ToggleFullscreen() {
    Change([](DisplayOptions& o, int) { o.fullscreen = !o.fullscreen; });
}

void DisplaySettings::NextScale() {
    Change([](DisplayOptions& o, int projectScale) {
        o.windowScale = DisplayOptions::NextScale(o.windowScale, projectScale);
    });
}

void DisplaySettings::ToggleSmooth() {
    Change([](DisplayOptions& o, int) { o.smooth = !o.smooth; });
}

void DisplaySettings::Show() {
    DisplayOptions o = DisplayOptions::Read(scene().settings());
    if (engine::Text* t = fullscreenText.Get()) t->text = o.fullscreen ? "FULL SCREEN" : "WINDOW";
    // A stored scale that is not above 0 is shown as the project's own: with 0 stored and a
    // project scale of 3, the label reads SIZE X3.
    if (engine::Text* t = scaleText.Get())
        t->text = "SIZE X" + std::to_string(o.windowScale > 0 ? o.windowScale : ProjectScale());
    if (engine::Text* t = smoothText.Get()) t->text = o.smooth ? "SMOOTH PIXELS" : "SHARP PIXELS";
}

void DisplaySettings::Register(engine::Registry& registry) {
    registry.Register<DisplaySettings>("DisplaySettings")
        .Field("fullscreenText", &DisplaySettings::fullscreenText, "says full screen or window")
        .Field("scaleText", &DisplaySettings::scaleText, "says the window's scale")
        .Field("smoothText", &DisplaySettings::smoothText, "says sharp or smooth scaling")
        .Method("ToggleFullscreen", &DisplaySettings::ToggleFullscreen)
        .Method("NextScale", &DisplaySettings::NextScale)
        .Method("ToggleSmooth", &DisplaySettings::ToggleSmooth);
}

}  // namespace game
