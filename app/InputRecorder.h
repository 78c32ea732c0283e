#pragma once
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"

namespace app {

/// Writes what the player does in the window as an input script (the format InputScript
/// reads), frame by frame, so the recording replays headless frame for frame. Called just
/// before each frame runs, it reads what that frame's input phase is about to take.
class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::filesystem::path& file, const std::string& scene, std::string& error);
    /// Records what `device` holds for frame `frame` (counted from 0).
    void Record(int frame, const engine::InputDevice& device, float screenHeight);
    bool Close(std::string& error);

    /// The script lines that bring a key from `wasHeld` to the frame's state (`pressed`,
    /// `released`, `held`), so a tap inside one frame replays as a tap.
    static void KeyLines(int frame, engine::Key key, bool wasHeld, bool pressed, bool released, bool held,
                         std::string& out);

private:
    void Line(const std::string& line);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    engine::InputDevice::Frame frame_;
    std::array<bool, engine::kKeyCount> held_{};
    std::vector<int64_t> pointersDown_;
    std::string text_;
    int frames_ = 0;
    bool failed_ = false;
};

}  // namespace app
