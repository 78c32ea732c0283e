/*
 * Copies the device's state into one frame at the start of each Input phase and answers the key,
 * button and touch queries from that copy, so readers agree until the next OnInput. The same call
 * passes the app's focus and background changes on to the listeners, in order. Listeners are plain
 * pointers that the list doesn't own, so each must be removed before it is destroyed.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Input::Input(Scene& scene, std::shared_ptr<InputDevice> device) : scene_(scene), device_(std::move(device)) {
    frame_.touches.reserve(10);
    frame_.pointerChanges.reserve(32);
    frame_.events.reserve(8);
}

void Input::OnInput() {
    device_->Latch(frame_);
    for (AppEvent e : frame_.events) {
        bool value = false;
        bool focus = false;
        switch (e) {
            case AppEvent::FocusLost:
                focus = true;
                value = false;
                // The flags change before the listeners are told, so one that asks focused() or
                // inBackground() in its callback gets the new state.
                focused_ = false;
                break;
            case AppEvent::FocusGained:
                focus = true;
                value = true;
                focused_ = true;
                break;
            case AppEvent::EnteredBackground:
                value = true;
                background_ = true;
                break;
            case AppEvent::EnteredForeground:
                value = false;
                background_ = false;
                break;
        }
        // By index: a listener may subscribe or leave while it is told.
        for (size_t i = 0; i < listeners_.size(); ++i) {
            AppEventListener* l = listeners_[i];
            if (!l) continue;
            if (focus)
                l->OnApplicationFocus(value);
            else
                l->OnApplicationPause(value);
        }
    }
    // Entries emptied by RemoveListener are dropped only here, when no loop is walking the list.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

float Input::GetAxisRaw(std::string_view axis) {
    Key negative, positive, negative2, positive2;
    if (axis == "Horizontal") {
        negative = Key::Left, negative2 = Key::A, positive = Key::Right, positive2 = Key::D;
    } else if (axis == "Vertical") {
        negative = Key::Down, negative2 = Key::S, positive = Key::Up, positive2 = Key::W;
    } else {
        // Each unknown name is remembered, so an axis polled every frame logs one error.
        if (std::find(unknownAxes_.begin(), unknownAxes_.end(), axis) == unknownAxes_.end()) {
            unknownAxes_.emplace_back(axis);
            scene_.log().Error("Input: no axis \"" + std::string(axis) +
                               "\" (the axes are \"Horizontal\" and \"Vertical\"); reading 0");
        }
        return 0;
    }
    // Two keys for the same direction count once, and opposite ones cancel: Left with D gives 1 -
    // 1 = 0.
    bool minus = GetKey(negative) || GetKey(negative2);
    bool plus = GetKey(positive) || GetKey(positive2);
    return float(int(plus) - int(minus));
}

// This empties the copy and not the device, so it lasts until the next latch; a button still down
// then reads as held again. App events are left alone.
void Input::Withhold() {
    frame_.pressed.fill(false);
    frame_.released.fill(false);
    frame_.buttonPressed.fill(false);
    frame_.buttonReleased.fill(false);
    frame_.buttonHeld.fill(false);
    frame_.touches.clear();
    frame_.pointerChanges.clear();
}

bool Input::anyKeyDown() const {
    return std::find(frame_.pressed.begin(), frame_.pressed.end(), true) != frame_.pressed.end();
}

bool Input::GetPointerButton(int button) const {
    return button >= 0 && button < 3 && frame_.buttonHeld[size_t(button)];
}

bool Input::GetPointerButtonDown(int button) const {
    return button >= 0 && button < 3 && frame_.buttonPressed[size_t(button)];
}

bool Input::GetPointerButtonUp(int button) const {
    return button >= 0 && button < 3 && frame_.buttonReleased[size_t(button)];
}

// Adding a listener twice has no effect. One added during a callback goes to the end of the list,
// where the running loop still reaches it with the current event.
void Input::AddListener(AppEventListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void Input::RemoveListener(AppEventListener& listener) {
    // The entry is emptied and not erased, so the indices of a running OnInput loop stay valid.
    for (auto& l : listeners_)
        if (l == &listener) l = nullptr;
}

}  // namespace engine
