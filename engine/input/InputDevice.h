#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// Where a key's press came from. A key is held while any source holds it, so letting go
/// of the pad's button does not release the same key held on the keyboard.
enum class KeySource : uint8_t { Keyboard = 1, GamepadStick = 2, GamepadButton = 4 };

/// One finger on a touch screen, in logical screen pixels ((0, 0) bottom-left).
struct Touch {
    enum class Phase : uint8_t { Began, Moved, Stationary, Ended };
    int64_t id = 0;
    Vector2 position;
    Phase phase = Phase::Began;
};

/// One pointer happening, in the order they came: the canvas replays them one by one, so a
/// press and a release between two frames still reach a button as a press, then a release.
struct PointerChange {
    enum class Type : uint8_t { Down, Move, Up, Cancel };
    /// The mouse's pointer id; fingers use the system's finger ids.
    static constexpr int64_t kMouse = -1;
    /// A Cancel with this id lets go of every pointer without a click (the focus was lost).
    static constexpr int64_t kAll = std::numeric_limits<int64_t>::min();
    Type type = Type::Move;
    int64_t pointerId = kMouse;
    /// Logical screen pixels, (0, 0) at the bottom-left.
    Vector2 position;
};

/// A change of the app's state, handed to AppEventListeners in the next Input phase.
enum class AppEvent : uint8_t { FocusLost, FocusGained, EnteredBackground, EnteredForeground };

/// The raw input of the whole process: what is held now, and what was pressed, released,
/// touched or happened since the last frame took it. The windowed app feeds it from SDL
/// events (SdlInputFeed); tests and tools press keys on it directly. Each frame the scene's
/// Input system takes a snapshot (Latch), so a key pressed and released between two frames
/// still reads as pressed in the next one.
class InputDevice {
public:
    InputDevice();

    // --- Keys. ---
    void SetKey(Key key, bool down, KeySource source = KeySource::Keyboard);
    void KeyDown(Key key) { SetKey(key, true); }
    void KeyUp(Key key) { SetKey(key, false); }
    /// Down and up again before the next frame.
    void Tap(Key key) {
        KeyDown(key);
        KeyUp(key);
    }
    bool Held(Key key) const { return heldBy_[size_t(key)] != 0; }
    /// Lets go of every key held by `source` (the window lost the focus, a pad was unplugged),
    /// so no key stays stuck down with nothing left to release it.
    void ReleaseAll(KeySource source);

    // --- Gamepad. ---
    /// The stick (each axis −1 to +1, y up) as arrow keys: pushed past half way holds the
    /// arrow, back under a third lets it go.
    void SetStick(Vector2 stick);
    /// Pads plugged in now (the app keeps this up to date as pads come and go).
    void SetGamepadCount(int count) { gamepads_ = count; }
    int gamepadCount() const { return gamepads_; }

    // --- Pointer (mouse, or the first finger on a touch screen). ---
    /// Logical screen pixels, (0, 0) at the bottom-left; a move of the mouse pointer.
    void SetPointer(Vector2 position);
    /// Buttons 0 (left or a finger), 1 (right), 2 (middle); button 0 also goes down and up
    /// as the mouse pointer in the ordered pointer changes.
    void SetPointerButton(int button, bool down);
    /// Every pointer lets go without a click (the window lost the focus).
    void CancelPointers();
    Vector2 pointer() const { return pointer_; }

    // --- Touch. The first finger down also moves the pointer and holds its button 0. ---
    void TouchDown(int64_t id, Vector2 position);
    void TouchMove(int64_t id, Vector2 position);
    void TouchUp(int64_t id, Vector2 position);

    // --- App. ---
    void Post(AppEvent event) { events_.push_back(event); }

    /// What one frame sees: held keys and buttons, and the edges since the previous latch.
    struct Frame {
        std::array<bool, kKeyCount> held{}, pressed{}, released{};
        /// Held by a pad (its stick, d-pad or a button), whatever the keyboard does.
        std::array<bool, kKeyCount> heldByPad{};
        std::array<bool, 3> buttonHeld{}, buttonPressed{}, buttonReleased{};
        Vector2 pointer;
        std::vector<Touch> touches;
        std::vector<PointerChange> pointerChanges;
        std::vector<AppEvent> events;
    };
    /// Fills `frame` for the frame now starting and clears the edges; keeps the capacity of
    /// `frame`'s lists, so a frame allocates nothing once they have grown.
    void Latch(Frame& frame);
    /// Fills `frame` as the next Latch will, leaving everything in place (a recorder reads
    /// what the coming frame is about to see).
    void Peek(Frame& frame) const;

private:
    std::array<uint8_t, kKeyCount> heldBy_{};
    std::array<bool, kKeyCount> pressed_{}, released_{};
    std::array<bool, 3> buttonHeld_{}, buttonPressed_{}, buttonReleased_{};
    Vector2 pointer_;
    std::vector<Touch> touches_;  // fingers down now and those lifted since the last latch
    std::vector<PointerChange> changes_;
    int64_t primaryTouch_ = 0;
    bool hasPrimaryTouch_ = false;
    std::vector<AppEvent> events_;
    Vector2 stick_;
    int gamepads_ = 0;
};

}  // namespace engine
