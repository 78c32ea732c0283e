#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class UiSystem;
class GameObject;

/// Hands pointer events to the widgets, keeping each pointer's own story: what it pressed,
/// what it drags, what it is over. The mouse and every finger are separate pointers, so a
/// finger holding one button while another taps a second gives both their events.
///
/// - Down: the topmost widget under the pointer that catches pointers is hit; the nearest
///   object up from it with a pointer handler gets OnPointerDown and owns the press.
/// - Move: enter and exit follow what is under the pointer; while down, a drag begins once
///   the pointer has moved kDragThreshold pixels (at once for handlers that ask so).
/// - Up: the owner of the press gets OnPointerUp wherever the pointer is, then OnPointerClick
///   if the pointer is still over it; a drag ends.
/// - Cancel: like Up, without the click.
/// Events reach only active, enabled components: a hidden widget gets nothing.
class PointerRouter {
public:
    /// Screen pixels a pressed pointer moves before a drag begins.
    static constexpr float kDragThreshold = 3;

    explicit PointerRouter(UiSystem& ui);

    void Handle(const PointerEvent& event);
    /// Pointers down now (a test's way to see that nothing stays held).
    int pressedCount() const;
    /// What a pointer's press went to, or null.
    GameObject* PressedBy(int64_t pointerId) const;

private:
    struct Pointer {
        int64_t id = 0;
        bool inUse = false;
        bool down = false;
        bool dragging = false;
        PointerData data;
        ObjectRef press;
        ObjectRef drag;
        ObjectRef hover;
    };
    Pointer* Find(int64_t id);
    const Pointer* Find(int64_t id) const;
    Pointer& Take(int64_t id);
    void Down(Pointer& p, Vector2 at);
    void Move(Pointer& p, Vector2 at);
    void Release(Pointer& p, bool click);
    void Hover(Pointer& p, GameObject* hit);
    void Forget(Pointer& p);

    UiSystem& ui_;
    std::vector<Pointer> pointers_;
};

}  // namespace engine
