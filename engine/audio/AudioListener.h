#pragma once

namespace engine {

class Scene;

/// The listener's global volume and pause, reached through a scene: short for the scene's
/// AudioSystem (`AudioListener::SetVolume(scene(), 0)` mutes the game). A scene without
/// sound reads volume 1, not paused, and ignores changes.
class AudioListener {
public:
    /// 0 to 1.
    static float volume(const Scene& scene);
    static void SetVolume(Scene& scene, float volume);
    static bool paused(const Scene& scene);
    static void SetPaused(Scene& scene, bool paused);
};

}  // namespace engine
