// Feeds arbitrary bytes to the input-script reader (fruitrun --input). A refused script must
// say why with its file and line ("FILE:LINE: ..."); an accepted one must hold together:
// events in frame order, each written back as a line that reads as the same event, and all
// of them playable on an input device.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/InputScript.h"
#include "engine/input/InputDevice.h"

namespace {

bool Show() {
    static const bool show = std::getenv("FRUITRUN_FUZZ_SHOW") != nullptr;
    return show;
}

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "broken promise: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool SameEvent(const app::ScriptEvent& a, const app::ScriptEvent& b) {
    return a.frame == b.frame && a.kind == b.kind && a.key == b.key && a.pointer == b.pointer && a.x == b.x &&
           a.y == b.y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = app::InputScript::Parse(text, "input.txt", error);
    if (!script) {
        if (error.rfind("input.txt:", 0) != 0) Broken("a refusal names the file and line", error);
        if (Show()) std::fprintf(stderr, "refused: %s\n", error.c_str());
        return 0;
    }
    const auto& events = script->events();
    for (size_t i = 0; i < events.size(); ++i) {
        const app::ScriptEvent& e = events[i];
        if (e.frame < 0) Broken("frames are 0 or more", std::to_string(e.frame));
        if (i > 0 && events[i - 1].frame > e.frame) Broken("events in frame order", std::to_string(i));
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            Broken("pointer positions are finite", std::to_string(i));
        std::string line = app::InputScript::Format(e);
        auto again = app::InputScript::Parse(line, "line", error);
        if (!again || again->events().size() != 1 || !SameEvent(again->events()[0], e))
            Broken("a written event reads back the same", line + " (" + error + ")");
    }
    if (Show()) std::fprintf(stderr, "accepted: %zu events\n", events.size());
    engine::InputDevice device;
    engine::InputDevice::Frame frame;
    int last = events.empty() ? 0 : events.back().frame;
    // Play at most a few thousand frames: a script may name frame 2,000,000,000.
    for (int k = 0; k <= last && k < 5000; ++k) {
        script->Apply(k, device, 270);
        device.Latch(frame);
    }
    return 0;
}
