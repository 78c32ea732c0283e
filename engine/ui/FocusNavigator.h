#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace engine {

class Canvas;
class DrawList;
class Input;
class Selectable;
class UiSystem;

/// The keys that work the menus; a game that lets the player choose its keys sets its own
/// (UiSystem::navigator().keys), so the menus answer the same keys as play.
struct NavigationKeys {
    std::vector<Key> left{Key::Left}, right{Key::Right}, up{Key::Up}, down{Key::Down};
    std::vector<Key> submit{Key::Return, Key::Space, Key::GamepadA};
    std::vector<Key> cancel{Key::Escape, Key::GamepadB};
};

/// Keyboard and gamepad use of the menus: a visible focus on one widget, moved by the arrow
/// keys (the pad's stick and d-pad feed them) to the nearest widget in that direction;
/// Return, Space or the pad's A presses the focused button; Escape or the pad's B tells the
/// canvas's `onCancel` (these are the default `keys`). A focused slider takes Left and Right
/// (or Down and Up when it stands upright) as steps of its value.
///
/// It works only while an active canvas has `navigation` set, so the keys of a level (Space
/// jumps) never press its touch buttons. A widget can take the focus when it is interactable
/// and nothing covers the middle of it (a panel over the menu takes the focus to itself).
/// The focus shows from the first navigation key until a pointer goes down.
class FocusNavigator {
public:
    explicit FocusNavigator(UiSystem& ui) : ui_(ui) {}

    /// The UI phase's keyboard part, after the pointers.
    void Update(const Input& input, const std::vector<Canvas*>& canvases,
                const std::vector<Selectable*>& selectables);
    /// A pointer went down: the player uses the mouse or a finger now.
    void PointerUsed() { visible_ = false; }

    Selectable* focused() const;
    bool visible() const { return visible_; }
    void Focus(Selectable* selectable);
    /// The frame around the focused widget, when it shows.
    void Draw(DrawList& list) const;

    /// Colours and width (screen pixels per canvas unit, each ring) of the focus frame: a
    /// bright ring outside a dark one, so whatever the colour of the widget, one of the two
    /// stands out from it by at least 3 : 1 (the dark ring on a yellow button, the yellow
    /// one on a dark button).
    static constexpr Color kFrameColor{1.0f, 0.85f, 0.2f, 1.0f};
    static constexpr Color kFrameInnerColor{0.06f, 0.05f, 0.09f, 1.0f};
    static constexpr float kFrameWidth = 2.0f;

    NavigationKeys keys;
    /// While set, the menus take no keys at all (a page is waiting for the key the player
    /// chooses for an action); the focus stays where it is.
    bool suspended = false;

private:
    bool Reachable(const Selectable& s) const;
    /// The widget the focus starts on: the top-left one that can take it.
    Selectable* FirstReachable(const std::vector<Selectable*>& selectables) const;
    Selectable* Nearest(const Selectable& from, Vector2 direction,
                        const std::vector<Selectable*>& selectables) const;
    Vector2 Centre(const Selectable& s) const;
    const Canvas* NavigableCanvas(const std::vector<Canvas*>& canvases) const;

    UiSystem& ui_;
    Ref<Selectable> focus_;
    bool visible_ = false;
};

}  // namespace engine
