/*
 * Converts the player's window choices to and from integers in the stored settings, and steps the
 * window scale through its cycle.
 */
#include "engine/platform/DisplayOptions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

DisplayOptions DisplayOptions::Read(const Settings& settings, Log* log) {
    DisplayOptions o;
    o.fullscreen = settings.GetInt(kFullscreenKey) == 1;
    o.smooth = settings.GetInt(kSmoothKey) == 1;
    int32_t scale = settings.GetInt(kWindowScaleKey);
    // An absent key reads 0, so 0 passes without an error; a refused value such as 7 leaves
    // windowScale at 0.
    if (scale >= 0 && scale <= kMaxWindowScale) {
        o.windowScale = scale;
    } else if (log) {
        log->Error(settings.file().string() + ": \"" + kWindowScaleKey + "\" " + std::to_string(scale) +
                   " is not a window scale from 1 to " + std::to_string(kMaxWindowScale) +
                   "; the window opens at its usual size");
    }
    return o;
}

// Changes the values in memory only; they reach the file at the settings' next Flush.
void DisplayOptions::Write(Settings& settings) const {
    settings.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
    settings.SetInt(kWindowScaleKey, windowScale);
    settings.SetInt(kSmoothKey, smooth ? 1 : 0);
}

int DisplayOptions::NextScale(int scale, int projectScale) {
    if (scale <= 0) scale = projectScale;
    // From scale 0 with projectScale 3 the result is 4; 6 or more wraps to 1, and an unset scale
    // with projectScale below 1 also gives 1.
    return scale >= kMaxWindowScale || scale < 1 ? 1 : scale + 1;
}

}  // namespace engine
