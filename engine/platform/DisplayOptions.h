#pragma once
#include <cstdint>

namespace engine {

class Log;
class Settings;

/// The player's choices of how the window shows the game, kept in the stored settings so
/// they hold between runs: full screen or a window, the window's size as a whole multiple of
/// the logical screen, and sharp scaling (whole multiples with bars around the picture) or
/// smooth scaling (the picture filtered up to fill the window between whole multiples).
struct DisplayOptions {
    /// int: 1 full screen, anything else a window.
    static constexpr const char* kFullscreenKey = "fullscreen";
    /// int: the window's scale, 1 to kMaxWindowScale; 0 or absent: the project's own.
    static constexpr const char* kWindowScaleKey = "windowScale";
    /// int: 1 smooth scaling, anything else sharp.
    static constexpr const char* kSmoothKey = "smoothScaling";
    static constexpr int kMaxWindowScale = 6;

    bool fullscreen = false;
    /// 0: the project's scale (render.windowScale).
    int windowScale = 0;
    bool smooth = false;

    /// Reads the stored choices; a window scale out of range is reported in `log` (naming the
    /// settings file and the key) and read as the project's own.
    static DisplayOptions Read(const Settings& settings, Log* log = nullptr);
    void Write(Settings& settings) const;
    /// The next window scale after `scale` (0 counts as `projectScale`): 1, 2, ... up to the
    /// most, then 1 again.
    static int NextScale(int scale, int projectScale);

    bool operator==(const DisplayOptions&) const = default;
};

}  // namespace engine
