#pragma once
#include <cstdint>

namespace engine {

/// Frame time and game time of a running scene. Game time is scaled: at a time scale of 0
/// no physics step runs, no wait ends and animations stand still.
struct Time {
    /// Seconds of this frame times the time scale.
    float deltaTime = 0;
    /// Seconds of this frame as measured, unscaled.
    float unscaledDeltaTime = 0;
    /// Scaled seconds since the engine started.
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    /// Holds from outside the game (a full-screen advert, a consent form), counted: while any
    /// is on, game time stands still and sound holds as at a time scale of 0, whatever the
    /// time scale says; the time scale itself keeps the value the game gave it.
    int outsideHolds = 0;
    /// Frames per second the game asks for; -1 leaves it to the display.
    int targetFrameRate = -1;
    /// Seconds of one physics step.
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
};

}  // namespace engine
