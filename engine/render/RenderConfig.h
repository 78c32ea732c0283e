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

    /// Reads the "render" section of a project file; a wrong value is logged with its
    /// place and the default kept.
    static RenderConfig FromProject(const nlohmann::json& project, Log& log);
};

}  // namespace engine
