#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

/// Writes one JSON object per frame, after the frame: the hero's place, speed and ground
/// contact and the shared values a bug report or a level bot looks at
/// (docs/scripted-input.md). Floats are written with 9 significant digits, enough to give
/// each float back exactly, so two runs compare byte for byte.
class FrameTrace {
public:
    ~FrameTrace();
    /// Opens (or replaces) the file; false with `error` when it cannot be written.
    bool Open(const std::filesystem::path& file, std::string& error);
    /// Appends the line of frame `frame` as the engine stands after it.
    void Write(int frame, engine::Engine& engine);
    /// Flushes and closes; false with `error` when something could not be written.
    bool Close(std::string& error);

private:
    /// Appends the line to `out`; the scene's name is quoted again only when it changes.
    static void Append(int frame, engine::Engine& engine, std::string& sceneName, std::string& sceneJson,
                       std::string& out);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string line_, sceneName_, sceneJson_;
    bool failed_ = false;
};

}  // namespace app
