#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Log;

/// How the game draws, from project.json "render": the logical screen the pixel art is
/// drawn at (scaled up by whole numbers in the window), vsync, the letterbox colour and the
/// window's title and first size.
struct RenderConfig {
    /// Logical screen in pixels.
    int width = 480;
    int height = 270;
    /// Wait for the display's refresh before showing a frame.
    bool vsync = true;
    /// Whole-number scale of the logical screen the window opens at.
    int windowScale = 2;
    /// The bars around the scaled screen when the window's shape differs.
    Color letterbox{0, 0, 0, 1};
    std::string title = "fruitrun";
    /// True: the logical screen takes the window's shape (width × height is then the least
    /// it is, at the largest whole scale that fits), so a phone's wide screen is used edge
    /// to edge; false: it stays width × height with bars around it.
    bool fillWindow = false;
    /// Seconds over which each scene fades in from black when it starts (0 to 0.25; 0: none).
    float fadeIn = 0;

    /// The logical screen and its whole-number scale for a window of `windowWidth` ×
    /// `windowHeight` pixels.
    struct Screen {
        int width, height, scale;
    };
    Screen ScreenFor(int windowWidth, int windowHeight) const;

    /// Reads the "render" section of a project file; a wrong value is logged with its
    /// place and the default kept.
    static RenderConfig FromProject(const nlohmann::json& project, Log& log);
};

}  // namespace engine
