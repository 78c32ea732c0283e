#pragma once

namespace engine {

/// Told when the app loses or regains the player's attention. A component subscribes with
/// Input::AddListener in OnEnable and leaves with RemoveListener in OnDisable. The calls
/// come in the frame's Input phase, in the order the events happened.
class AppEventListener {
public:
    virtual ~AppEventListener() = default;
    /// The window lost (false) or regained (true) the keyboard focus.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    /// The app went to the background (true) or came back to the foreground (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
};

}  // namespace engine
