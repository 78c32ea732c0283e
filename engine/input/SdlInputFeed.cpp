/*
 * Translates SDL events into calls on one InputDevice: keys, pointer, touches, stick and app
 * events. The caller feeds events one at a time to Handle, which switches on the type and either
 * forwards the result at once or, for pads coming and going, updates the list of open controllers
 * through OpenPad and ClosePad. Positions pass through ToLogicalY, so they depend on the current
 * logicalHeight_. Keys are sent with a KeySource, which lets a lost focus or a removed pad release
 * just the holds of its own kind.
 */
#include "engine/input/SdlInputFeed.h"

#include <algorithm>

#include "engine/input/InputDevice.h"

namespace engine {

namespace {

// The ranges work by offset, so Key must list its letters, Num1 to Num9 and F1 to F12 in the same
// unbroken order as SDL. SDL_SCANCODE_D is 3 past SDL_SCANCODE_A and so gives Key::A + 3. Anything
// unmapped gives Key::None.
Key FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // SDL numbers 0 after 9, as on the keyboard row, so the run from 1 cannot cover it.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        // The Back button of Android devices acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

// The d-pad is the arrows, as the stick is; every other button is its own key.
Key FromPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::GamepadY;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::GamepadStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::GamepadBack;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

}  // namespace

SdlInputFeed::SdlInputFeed(InputDevice& device, SDL_Renderer* renderer, int logicalHeight)
    : device_(device), renderer_(renderer), logicalHeight_(logicalHeight) {
    // Pads already plugged in arrive as "added" events too, when the controller
    // subsystem starts; nothing to open here.
}

SdlInputFeed::~SdlInputFeed() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

// SDL counts y down from the top, the engine up from the bottom. With a height of 720, y 100
// becomes 620 and y 0 becomes 720.
float SdlInputFeed::ToLogicalY(float y) const {
    return float(logicalHeight_) - y;
}

// Takes a device index, which SDL may renumber as pads come and go; the instance id stays with a
// pad while it is connected, so that is what the duplicate check compares. A pad that is already
// open is left alone, and one that fails to open is not added.
void SdlInputFeed::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(pad);
    device_.SetGamepadCount(int(pads_.size()));
}

void SdlInputFeed::ClosePad(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    device_.SetGamepadCount(int(pads_.size()));
    // Buttons and stick hold keys as separate sources, so each needs its own release. The calls
    // name no pad: they apply to the source as a whole.
    device_.ReleaseAll(KeySource::GamepadButton);
    device_.ReleaseAll(KeySource::GamepadStick);
}

void SdlInputFeed::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further downs for a key already held; only the real press and
            // release go on.
            if (e.key.repeat) return;
            device_.SetKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN, KeySource::Keyboard);
            return;
        case SDL_MOUSEMOTION:
            // Fingers arrive as touches; SDL's copies of them as a mouse would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            device_.SetPointer({float(e.motion.x), ToLogicalY(float(e.motion.y))});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            // Left is 0 and right is 1; the middle and any extra buttons share 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The pointer moves first, so that the press is registered at the place of the click.
            device_.SetPointer({float(e.button.x), ToLogicalY(float(e.button.y))});
            device_.SetPointerButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in fractions of the window; the logical screen sits inside it.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer_, int(e.tfinger.x * float(w)), int(e.tfinger.y * float(h)),
                                      &lx, &ly);
            Vector2 p{lx, ToLogicalY(ly)};
            int64_t id = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                device_.TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                device_.TouchMove(id, p);
            else
                device_.TouchUp(id, p);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL puts a device index in which for an added pad but an instance id for a removed
            // one, so the two values cannot be swapped.
            OpenPad(e.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Buttons without a mapping, such as the guide button or a stick click, are dropped.
            if (Key key = FromPadButton(e.cbutton.button); key != Key::None)
                device_.SetKey(key, down, KeySource::GamepadButton);
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which);
                if (!pad) return;
                // The event carries one axis, but SetStick wants both, so both are read afresh
                // from the pad. Dividing by 32767 makes full right 1; SDL's lowest value, -32768,
                // comes out just below -1.
                float x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
                float y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
                device_.SetStick({x, -y});  // SDL's stick y points down
            }
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys let go while the window was away never send their "up".
                    device_.ReleaseAll(KeySource::Keyboard);
                    device_.CancelPointers();
                    device_.Post(AppEvent::FocusLost);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    device_.Post(AppEvent::FocusGained);
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // minimised_ pairs the two events: a repeated minimise posts nothing, and
                    // restoring from maximised, which also sends RESTORED, is not taken for a
                    // return from the background.
                    if (!minimised_) device_.Post(AppEvent::EnteredBackground);
                    minimised_ = true;
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) device_.Post(AppEvent::EnteredForeground);
                    minimised_ = false;
                    return;
                default:
                    return;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            device_.Post(AppEvent::EnteredBackground);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            device_.Post(AppEvent::EnteredForeground);
            return;
        default:
            return;
    }
}

}  // namespace engine
