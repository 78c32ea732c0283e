/*
 * Turns raw pointer events into calls on the handlers of the objects hit, with one remembered slot
 * for each pointer. Handle finds the slot and passes it to Down, Move or Release; these raycast
 * through the UI system, climb from the hit to the nearest object with a handler, and send to that
 * object. The owners found at the press stay fixed until the release, while the hovered object is
 * looked up again as the pointer moves.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

/// The nearest object from `hit` up its hierarchy with an active, enabled Handler.
template <class Handler>
GameObject* HandlerOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

/// Tells every active, enabled Handler of `object`. A handler may hide or change the
/// object: each component is checked just before it is told.
template <class Handler, class Call>
void Send(GameObject* object, const Call& call) {
    if (!object || object->destroyed()) return;
    const auto& components = object->components();
    // Index and size are checked afresh on each round, since a handler may add components while
    // the list is being walked.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* h = dynamic_cast<Handler*>(c); h && c->isActiveAndEnabled()) call(*h);
    }
}

}  // namespace

PointerRouter::PointerRouter(UiSystem& ui) : ui_(ui) {
    pointers_.reserve(16);
}

PointerRouter::Pointer* PointerRouter::Find(int64_t id) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.id == id) return &p;
    return nullptr;
}

const PointerRouter::Pointer* PointerRouter::Find(int64_t id) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.id == id) return &p;
    return nullptr;
}

// Gives the pointer's slot, making one if needed: a free slot is reset and reused before the list
// grows, so fingers that come and go do not pile up entries.
PointerRouter::Pointer& PointerRouter::Take(int64_t id) {
    if (Pointer* p = Find(id)) return *p;
    for (Pointer& p : pointers_)
        if (!p.inUse) {
            p = Pointer{};
            p.id = id;
            p.inUse = true;
            p.data.pointerId = id;
            return p;
        }
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    p.inUse = true;
    p.data.pointerId = id;
    return p;
}

int PointerRouter::pressedCount() const {
    int n = 0;
    for (const Pointer& p : pointers_) n += p.inUse && p.down;
    return n;
}

GameObject* PointerRouter::PressedBy(int64_t pointerId) const {
    const Pointer* p = Find(pointerId);
    return p && p->down ? p->press.Get() : nullptr;
}

void PointerRouter::Handle(const PointerEvent& e) {
    using Type = PointerEvent::Type;
    // Handled before Take, so cancelling an unknown pointer makes no slot. The event's own
    // position is not read; handlers get the last one the pointer had.
    if (e.type == Type::Cancel) {
        for (Pointer& p : pointers_) {
            if (!p.inUse || (e.pointerId != PointerEvent::kAll && p.id != e.pointerId)) continue;
            if (p.down) Release(p, false);
            Hover(p, nullptr);
            Forget(p);
        }
        return;
    }
    Pointer& p = Take(e.pointerId);
    switch (e.type) {
        case Type::Down:
            if (p.down) Release(p, false);  // a second press without a release: the first is over
            Down(p, e.position);
            break;
        case Type::Move:
            Move(p, e.position);
            break;
        case Type::Up:
            Move(p, e.position);  // a release somewhere new moves there first (a slider follows)
            if (p.down) Release(p, true);
            // The mouse keeps its slot after a release, because it goes on hovering and its next
            // movement is measured from here.
            if (p.id != PointerEvent::kMouse) {
                Hover(p, nullptr);  // a lifted finger is over nothing
                Forget(p);
            }
            break;
        case Type::Cancel:
            break;
    }
}

void PointerRouter::Down(Pointer& p, Vector2 at) {
    p.data.delta = {};  // a press is no movement
    p.data.position = p.data.pressPosition = at;
    GameObject* hit = ui_.Raycast(at);
    Hover(p, hit);
    GameObject* target = HandlerOf<PointerHandler>(hit);
    p.down = true;
    p.dragging = false;
    p.press = ObjectRef(target);
    // Press and drag are looked up separately, so a press can belong to a button while the drag
    // belongs to an object further up.
    p.drag = ObjectRef(HandlerOf<DragHandler>(hit));
    // Pressing anywhere else takes the selection away; a widget pressed takes it itself.
    ui_.SetSelected(nullptr);
    PointerData data = p.data;
    // Comes after the selection is cleared: a Selectable selects itself in OnPointerDown, and the
    // other order would undo that.
    Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void PointerRouter::Move(Pointer& p, Vector2 at) {
    p.data.delta = at - p.data.position;
    p.data.position = at;
    // A resting pointer that is up has nothing to update. One that is down goes on, so its hover
    // is right before a release.
    if (p.data.delta == Vector2{} && !p.down) return;
    Hover(p, ui_.Raycast(at));
    GameObject* drag = p.down ? p.drag.Get() : nullptr;
    if (!drag) return;
    PointerData data = p.data;
    if (!p.dragging) {
        bool immediate = false;
        // One handler that declines the threshold starts the drag at once for all the drag
        // handlers on the object.
        Send<DragHandler>(drag, [&](DragHandler& h) { immediate = immediate || !h.UsesDragThreshold(); });
        if (data.delta == Vector2{}) return;
        // Measured from the press, not from the last event: pressed at x = 10, a move to 12 waits
        // and a move to 13 begins the drag, with a delta of only 1.
        if (!immediate && (at - data.pressPosition).Length() < kDragThreshold) return;
        p.dragging = true;
        Send<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(data); });
    }
    // The event that begins a drag is also its first OnDrag, so the movement in it is not lost.
    Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::Release(Pointer& p, bool click) {
    PointerData data = p.data;
    GameObject* pressed = p.press.Get();
    GameObject* drag = p.dragging ? p.drag.Get() : nullptr;
    // The slot is cleared before any handler runs, so a handler that asks PressedBy or
    // pressedCount already sees the pointer as released.
    p.down = false;
    p.dragging = false;
    p.press = ObjectRef();
    p.drag = ObjectRef();
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Raycasts again after OnPointerUp, so a widget that hides itself there gets no click.
    // Comparing owners lets a release over another child of the same button count, and a drag that
    // ends over the pressed object still clicks.
    if (click && pressed && HandlerOf<PointerHandler>(ui_.Raycast(data.position)) == pressed)
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
    Send<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(data); });
}

void PointerRouter::Hover(Pointer& p, GameObject* hit) {
    GameObject* now = HandlerOf<PointerHandler>(hit);
    GameObject* before = p.hover.Get();
    // Compares handler objects, not hits: passing between two children of one button sends neither
    // exit nor enter.
    if (now == before) return;
    p.hover = ObjectRef(now);
    PointerData data = p.data;
    Send<PointerHandler>(before, [&](PointerHandler& h) { h.OnPointerExit(data); });
    Send<PointerHandler>(now, [&](PointerHandler& h) { h.OnPointerEnter(data); });
}

void PointerRouter::Forget(Pointer& p) {
    p = Pointer{};
}

}  // namespace engine
