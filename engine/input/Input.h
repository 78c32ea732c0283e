#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/input/AppEventListener.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

class Scene;

/// The scene's view of the input, the same all through one frame: taken from the device in
/// the Input phase, before anything else of the frame runs. Behaviours reach it as
/// `scene().System<Input>()`.
///
/// The axes: "Horizontal" is Left/A −1 and Right/D +1, "Vertical" is Down/S −1 and Up/W +1
/// (the pad's stick and d-pad feed the arrows); raw values are −1, 0 or +1, and both
/// directions held give 0.
class Input final : public SceneSystem {
public:
    Input(Scene& scene, std::shared_ptr<InputDevice> device);

    /// −1, 0 or +1 for "Horizontal" or "Vertical"; 0 (logged once) for any other name.
    float GetAxisRaw(std::string_view axis);
    /// Held during this frame.
    bool GetKey(Key key) const { return frame_.held[size_t(key)]; }
    /// Held by a pad during this frame: its stick and d-pad hold the arrows (a game that lets
    /// the player choose keys keeps the stick running whatever the arrows are bound to).
    bool GetKeyFromPad(Key key) const { return frame_.heldByPad[size_t(key)]; }
    /// Went down since the previous frame (also when it was let go again since).
    bool GetKeyDown(Key key) const { return frame_.pressed[size_t(key)]; }
    /// Went up since the previous frame.
    bool GetKeyUp(Key key) const { return frame_.released[size_t(key)]; }
    bool anyKeyDown() const;

    /// The pointer in logical screen pixels, (0, 0) at the bottom-left.
    Vector2 pointerPosition() const { return frame_.pointer; }
    /// Buttons 0 (left or a finger), 1 (right), 2 (middle); false for any other number.
    bool GetPointerButton(int button) const;
    bool GetPointerButtonDown(int button) const;
    bool GetPointerButtonUp(int button) const;
    /// Fingers on the screen this frame (Began, Moved, Stationary), and those lifted (Ended).
    const std::vector<Touch>& touches() const { return frame_.touches; }
    /// Every pointer down, move, up and cancel since the previous frame, in order: the mouse
    /// (left button) as PointerChange::kMouse and each finger by its id. The canvas replays
    /// these so quick taps are not lost between frames.
    const std::vector<PointerChange>& pointerChanges() const { return frame_.pointerChanges; }

    /// Whether the window has the keyboard focus and the app is in the foreground.
    bool focused() const { return focused_; }
    bool inBackground() const { return background_; }
    void AddListener(AppEventListener& listener);
    void RemoveListener(AppEventListener& listener);

    /// Something drawn over the whole game (an advert, a consent form) has taken this frame's
    /// input: for the rest of the frame nothing was pressed, released or touched and no
    /// pointer changed. Keys held stay held, so nothing reads as let go.
    void Withhold();

    /// The raw input this scene reads: tests press keys on it, the app feeds it.
    InputDevice& device() { return *device_; }

    void OnInput() override;
    /// Before every other system: the canvas reads the pointer in the same phase.
    int Order() const override { return -100; }

private:
    Scene& scene_;
    std::shared_ptr<InputDevice> device_;
    InputDevice::Frame frame_;
    std::vector<AppEventListener*> listeners_;
    std::vector<std::string> unknownAxes_;
    bool focused_ = true;
    bool background_ = false;
};

}  // namespace engine
