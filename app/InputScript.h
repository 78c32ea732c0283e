#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {
class InputDevice;
}

namespace app {

/// One line of an input script: what happens in which frame.
struct ScriptEvent {
    enum class Kind : uint8_t { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
    /// Frames count from 0, the first frame of the run.
    int frame = 0;
    Kind kind = Kind::KeyDown;
    engine::Key key = engine::Key::None;
    /// -1 the mouse pointer, any other number a finger.
    int64_t pointer = -1;
    /// Logical screen pixels from the top-left corner.
    float x = 0, y = 0;
    /// Line of the file it came from (1 for the first).
    int line = 0;
};

/// Scripted input for headless runs, tests and bug reports (docs/scripted-input.md):
///
///     # comment
///     0 down Right
///     30 down Space
///     34 up Space
///     60 pointer down 0 400 230
///     64 pointer up 0 400 230
///
/// Keys are spelled as SDL names them; pointer positions are logical screen pixels with
/// the origin at the top left. An event of frame K takes effect in frame K's input phase.
class InputScript {
public:
    /// Reads a whole script; on the first malformed line returns nothing, with `error` as
    /// "FILE:LINE: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, const std::string& file,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    /// The events in the order they take effect: by frame, and in file order within one.
    const std::vector<ScriptEvent>& events() const { return events_; }

    /// Hands the events of `frame` to the device; call once per frame, frames in order,
    /// before the frame runs. `screenHeight` is the logical screen's height in pixels.
    void Apply(int frame, engine::InputDevice& device, float screenHeight);

    /// Writes one event as a script line (without the newline).
    static std::string Format(const ScriptEvent& event);

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace app
