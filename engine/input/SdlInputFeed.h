#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

class InputDevice;

/// Turns the window's SDL events into the engine's input: keys (by their place on the
/// keyboard, so W/A/S/D sit under the left hand on any layout), the mouse and fingers in
/// logical screen pixels (the first finger also moves the pointer), game controllers plugged in before or
/// during play, focus, and going to and coming back from the background (minimising the window counts as
/// that).
///
/// A pad's stick and d-pad hold the arrow keys; A holds Space (jump), B and X hold F
/// (throw and sprint), Start holds Escape.
class SdlInputFeed {
public:
    /// `renderer` maps window pixels to the logical screen of `logicalHeight` pixels.
    SdlInputFeed(InputDevice& device, SDL_Renderer* renderer, int logicalHeight);
    ~SdlInputFeed();
    SdlInputFeed(const SdlInputFeed&) = delete;
    SdlInputFeed& operator=(const SdlInputFeed&) = delete;

    /// Hands one event to the device; events that are not input are ignored.
    void Handle(const SDL_Event& event);
    /// The logical screen changed height (the window took another shape).
    void SetLogicalHeight(int height) { logicalHeight_ = height; }

private:
    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID id);
    float ToLogicalY(float y) const;

    InputDevice& device_;
    SDL_Renderer* renderer_;
    int logicalHeight_;
    std::vector<SDL_GameController*> pads_;
    bool minimised_ = false;
};

}  // namespace engine
