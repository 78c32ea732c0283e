#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
struct DisplayOptions;
}  // namespace engine

namespace game {

/// The settings screen's display buttons: full screen or a window, the window's scale and
/// sharp or smooth scaling. Each click stores its choice at once (the window follows it
/// within the frame, and the next run opens the same way), so they are no unsaved change.
class DisplaySettings : public engine::Component {
public:
    engine::Ref<engine::Text> fullscreenText;
    engine::Ref<engine::Text> scaleText;
    engine::Ref<engine::Text> smoothText;

    void Start() override;
    /// Full screen on or off (as F11 does).
    void ToggleFullscreen();
    /// The next window scale: 1, 2, ... up to the most, then 1 again.
    void NextScale();
    void ToggleSmooth();

    static void Register(engine::Registry& registry);

private:
    /// Reads the stored options, lets `change` change them, stores and shows them.
    void Change(void (*change)(engine::DisplayOptions&, int projectScale));
    void Show();
    int ProjectScale();
};

}  // namespace game
