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

    /// The line of one frame, without its newline.
    static std::string Line(int frame, engine::Engine& engine);

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string line_;
    bool failed_ = false;
};

}  // namespace app
