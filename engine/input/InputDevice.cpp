/*
 * Collects key, stick, mouse and touch changes as they arrive and hands them over one frame at a
 * time. Setters keep two kinds of state: what is down now, and the edges and ordered changes since
 * the last Latch. Stick input goes through SetKey, so arrows follow the same rules as other keys,
 * while the first finger shares the pointer and button 0 with the mouse. Latch copies everything
 * out through Peek, then drops the edges and lists but keeps what is still held.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>

namespace engine {

namespace {
// The stick holds an arrow past half way and lets it go under a third, so a thumb resting
// near the threshold does not flicker the arrow on and off.
constexpr float kStickPress = 0.5f;
constexpr float kStickRelease = 0.33f;
}  // namespace

InputDevice::InputDevice() {
    touches_.reserve(10);
    changes_.reserve(32);
    events_.reserve(8);
}

void InputDevice::SetPointer(Vector2 position) {
    if (position == pointer_) return;
    pointer_ = position;
    changes_.push_back({PointerChange::Type::Move, PointerChange::kMouse, position});
}

void InputDevice::CancelPointers() {
    buttonReleased_ = buttonHeld_;
    buttonHeld_.fill(false);
    // Ended fingers ignore later moves and lifts, so a finger raised after the cancel adds no Up
    // to the ordered changes.
    for (Touch& t : touches_) t.phase = Touch::Phase::Ended;
    hasPrimaryTouch_ = false;
    changes_.push_back({PointerChange::Type::Cancel, PointerChange::kAll, pointer_});
}

void InputDevice::SetKey(Key key, bool down, KeySource source) {
    if (key == Key::None || key >= Key::Count) return;
    uint8_t& by = heldBy_[size_t(key)];
    uint8_t bit = uint8_t(source);
    // Edges come from the combined sources, not from one bit. With keyboard (1) and pad button (4)
    // both holding a key, the byte is 5; letting go on the keyboard leaves 4, so no release is
    // recorded. A repeated press changes nothing either. Down and up before a latch sets both
    // edges while the key ends up not held.
    bool was = by != 0;
    by = down ? uint8_t(by | bit) : uint8_t(by & ~bit);
    bool now = by != 0;
    if (!was && now) pressed_[size_t(key)] = true;
    if (was && !now) released_[size_t(key)] = true;
}

void InputDevice::ReleaseAll(KeySource source) {
    // Starts at 1 to skip Key::None. Going through SetKey records a release just for keys that no
    // other source still holds.
    for (size_t i = 1; i < size_t(kKeyCount); ++i)
        if (heldBy_[i] & uint8_t(source)) SetKey(Key(i), false, source);
    if (source == KeySource::GamepadStick) stick_ = {};
}

void InputDevice::SetStick(Vector2 stick) {
    stick_ = stick;
    // Each axis is split into two directions, tested as a positive push. At 0.4 an arrow already
    // held stays held, but one not held is not pressed. A jump from -1 to +1 releases Left and
    // presses Right in the same call.
    auto axis = [this](float v, Key negative, Key positive) {
        for (auto [key, sign] : {std::pair{negative, -1.0f}, std::pair{positive, 1.0f}}) {
            bool held = (heldBy_[size_t(key)] & uint8_t(KeySource::GamepadStick)) != 0;
            float along = v * sign;
            if (!held && along > kStickPress) SetKey(key, true, KeySource::GamepadStick);
            if (held && along < kStickRelease) SetKey(key, false, KeySource::GamepadStick);
        }
    };
    axis(stick.x, Key::Left, Key::Right);
    axis(stick.y, Key::Down, Key::Up);
}

void InputDevice::SetPointerButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    // Compared before buttonHeld_ is updated, so repeating the same state adds no second Down or
    // Up.
    if (button == 0 && down != buttonHeld_[0])
        changes_.push_back(
            {down ? PointerChange::Type::Down : PointerChange::Type::Up, PointerChange::kMouse, pointer_});
    if (down && !buttonHeld_[size_t(button)]) buttonPressed_[size_t(button)] = true;
    if (!down && buttonHeld_[size_t(button)]) buttonReleased_[size_t(button)] = true;
    buttonHeld_[size_t(button)] = down;
}

void InputDevice::TouchDown(int64_t id, Vector2 position) {
    // The first finger drives button 0, but the ordered list gets its own id rather than kMouse,
    // so one touch is not replayed as two pointers.
    if (!hasPrimaryTouch_) {
        hasPrimaryTouch_ = true;
        primaryTouch_ = id;
        pointer_ = position;
        if (!buttonHeld_[0]) buttonPressed_[0] = true;
        buttonHeld_[0] = true;
    }
    for (Touch& t : touches_)
        if (t.id == id) {
            t.position = position;
            t.phase = Touch::Phase::Began;
            changes_.push_back({PointerChange::Type::Down, id, position});
            return;
        }
    touches_.push_back({id, position, Touch::Phase::Began});
    changes_.push_back({PointerChange::Type::Down, id, position});
}

void InputDevice::TouchMove(int64_t id, Vector2 position) {
    if (hasPrimaryTouch_ && id == primaryTouch_) pointer_ = position;
    for (Touch& t : touches_)
        if (t.id == id && t.phase != Touch::Phase::Ended) {
            t.position = position;
            // A finger that came down since the last frame still reads as having begun.
            if (t.phase != Touch::Phase::Began) t.phase = Touch::Phase::Moved;
            changes_.push_back({PointerChange::Type::Move, id, position});
        }
}

void InputDevice::TouchUp(int64_t id, Vector2 position) {
    if (hasPrimaryTouch_ && id == primaryTouch_) {
        // Another finger still down does not take over the pointer; the next TouchDown becomes the
        // primary one.
        hasPrimaryTouch_ = false;
        pointer_ = position;
        if (buttonHeld_[0]) buttonReleased_[0] = true;
        buttonHeld_[0] = false;
    }
    for (Touch& t : touches_)
        if (t.id == id && t.phase != Touch::Phase::Ended) {
            t.position = position;
            t.phase = Touch::Phase::Ended;
            changes_.push_back({PointerChange::Type::Up, id, position});
        }
}

void InputDevice::Peek(Frame& frame) const {
    for (size_t i = 0; i < size_t(kKeyCount); ++i) {
        frame.held[i] = heldBy_[i] != 0;
        frame.heldByPad[i] =
            (heldBy_[i] & (uint8_t(KeySource::GamepadStick) | uint8_t(KeySource::GamepadButton))) != 0;
        frame.pressed[i] = pressed_[i];
        frame.released[i] = released_[i];
    }
    frame.buttonHeld = buttonHeld_;
    frame.buttonPressed = buttonPressed_;
    frame.buttonReleased = buttonReleased_;
    frame.pointer = pointer_;
    frame.touches.assign(touches_.begin(), touches_.end());
    frame.pointerChanges.assign(changes_.begin(), changes_.end());
    frame.events.assign(events_.begin(), events_.end());
}

void InputDevice::Latch(Frame& frame) {
    // The copy must come before the clearing, or this frame would lose its edges, lifted fingers
    // and pointer changes. heldBy_ and buttonHeld_ are left alone, so a key kept down reads as
    // held again next frame without a new press.
    Peek(frame);
    pressed_.fill(false);
    released_.fill(false);
    buttonPressed_.fill(false);
    buttonReleased_.fill(false);
    // Lifted fingers are reported once; the others stand still until they move again.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) t.phase = Touch::Phase::Stationary;
    changes_.clear();
    events_.clear();
}

}  // namespace engine
