/*
 * Runs the canvases of a scene: it routes pointer input to widgets, then draws their graphics.
 * Layout is recomputed from the root canvas on demand, and hit testing visits widgets in the
 * reverse of drawing order, so what is seen on top is hit first. Canvases and selectables are kept
 * as plain pointers; removing one only empties its slot, and the end of the frame closes the gaps,
 * so loops must skip null entries.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The screen a canvas covers when the scene has no renderer (the logical screen's default).
constexpr Vector2 kDefaultScreen{480, 270};

// A child without a RectTransform passes null and so fills its parent's rectangle. Only x and y of
// its local scale count.
RectFrame ChildFrame(const RectFrame& parent, const GameObject& child) {
    Vector3 s = child.transform().localScale();
    return parent.Child(child.GetComponent<RectTransform>(), {s.x, s.y});
}

const Canvas* EnabledCanvas(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

UiSystem::UiSystem(Scene& scene, const PixelFont* font, const Registry& registry)
    : scene_(scene),
      font_(font),
      registry_(registry),
      router_(std::make_unique<PointerRouter>(*this)),
      navigator_(std::make_unique<FocusNavigator>(*this)) {}

UiSystem::~UiSystem() = default;

// An override counts only when both sides are positive; next comes the renderer's size, then the
// default.
Vector2 UiSystem::screenSize() const {
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    if (const RenderSystem* r = scene_.System<RenderSystem>())
        return {float(r->screenWidth()), float(r->screenHeight())};
    return kDefaultScreen;
}

const Canvas* UiSystem::RootCanvasOf(const GameObject& object) const {
    // The topmost canvas up the hierarchy lays out everything under it.
    const Canvas* root = nullptr;
    // There is no early exit: each enabled canvas found further up replaces the last, so a nested
    // canvas is the root only when no enabled one lies above it.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* c = EnabledCanvas(t->gameObject())) root = c;
    return root;
}

// Climbs to the root canvas by recursion and builds the frames on the way back. Each level looks
// for the root again, so the cost grows faster than the depth; Walk suits whole trees better, as
// it hands each frame down.
std::optional<RectFrame> UiSystem::FrameOf(const GameObject& object) const {
    const Canvas* canvas = RootCanvasOf(object);
    if (!canvas) return std::nullopt;
    const GameObject& root = canvas->gameObject();
    if (&object == &root) {
        Vector2 screen = screenSize();
        return RectFrame::Screen(screen, canvas->ScaleFor(screen));
    }
    // The parent exists here: the root canvas was found on this object or above it, and the object
    // itself has just been ruled out.
    auto parent = FrameOf(object.transform().parent()->gameObject());
    return parent ? std::optional<RectFrame>(ChildFrame(*parent, object)) : std::nullopt;
}

std::optional<RectFrame> UiSystem::ParentFrameOf(const GameObject& object) const {
    const Transform* parent = object.transform().parent();
    // A root canvas is laid out by the screen and not by its parent object, so it has no parent
    // frame, like an object under no canvas.
    if (!parent || !RootCanvasOf(object) || RootCanvasOf(object) == object.GetComponent<Canvas>())
        return std::nullopt;
    return FrameOf(parent->gameObject());
}

// Visits an object before its children and the children in sibling order, which is the drawing
// order. An inactive child is skipped with its whole subtree.
template <class Visit>
void UiSystem::Walk(GameObject& object, const RectFrame& frame, const Visit& visit) const {
    visit(object, frame);
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeSelf()) Walk(child, ChildFrame(frame, child), visit);
    }
}

GameObject* UiSystem::HitWalk(GameObject& object, const RectFrame& frame, Vector2 screen) const {
    // Later children draw over earlier ones and over their parent: they are asked first.
    const auto& children = object.transform().children();
    // Counting down inside the condition keeps the unsigned index from wrapping below zero, also
    // when there are no children.
    for (size_t i = children.size(); i-- > 0;) {
        GameObject& child = children[i]->gameObject();
        if (!child.activeSelf()) continue;
        if (GameObject* hit = HitWalk(child, ChildFrame(frame, child), screen)) return hit;
    }
    // The object's own graphics come after its descendants. Its rectangle does not limit them, so
    // a child reaching outside its parent can still be hit.
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || !g->raycastTarget || !g->enabled() || g->destroyed()) continue;
        const Graphic::Padding& p = g->raycastPadding;
        if (frame.Contains(screen, p.left, p.right, p.bottom, p.top)) return &object;
    }
    return nullptr;
}

// Relies on the order SortCanvases left: the last canvas is drawn on top and asked first. Nested
// canvases are skipped, since the walk from their root covers them.
GameObject* UiSystem::Raycast(Vector2 screen) const {
    Vector2 size = screenSize();
    for (size_t i = canvases_.size(); i-- > 0;) {
        Canvas* canvas = canvases_[i];
        if (!canvas || RootCanvasOf(canvas->gameObject()) != canvas) continue;
        RectFrame root = RectFrame::Screen(size, canvas->ScaleFor(size));
        if (GameObject* hit = HitWalk(canvas->gameObject(), root, screen)) return hit;
    }
    return nullptr;
}

void UiSystem::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
    canvasesDirty_ = true;
}

void UiSystem::Remove(Canvas& canvas) {
    // The slot is emptied, not erased, so a canvas removed by a handler does not shift the entries
    // under a running loop.
    std::replace(canvases_.begin(), canvases_.end(), &canvas, static_cast<Canvas*>(nullptr));
    canvasesDirty_ = true;
}

void UiSystem::Add(Selectable& selectable) {
    selectables_.push_back(&selectable);
}

void UiSystem::Remove(Selectable& selectable) {
    std::replace(selectables_.begin(), selectables_.end(), &selectable, static_cast<Selectable*>(nullptr));
    selectablesDirty_ = true;
}

// Empty slots sort as the lowest order and gather at the front. Orders 5, 1, 3 become 1, 5, 3 and
// then 1, 3, 5; canvases of equal order keep the order they were added in.
void UiSystem::SortCanvases() {
    // Few canvases, mostly sorted already: an insertion sort, stable and without allocation.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        int32_t order = c ? c->sortingOrder : INT32_MIN;
        size_t j = i;
        for (; j > 0; --j) {
            Canvas* before = canvases_[j - 1];
            if ((before ? before->sortingOrder : INT32_MIN) <= order) break;
            canvases_[j] = before;
        }
        canvases_[j] = c;
    }
}

// OnUi casts the change type straight to the event type and passes the pointer id on as it is, so
// these values must stay equal.
static_assert(int(PointerChange::Type::Down) == int(PointerEvent::Type::Down) &&
                  int(PointerChange::Type::Move) == int(PointerEvent::Type::Move) &&
                  int(PointerChange::Type::Up) == int(PointerEvent::Type::Up) &&
                  int(PointerChange::Type::Cancel) == int(PointerEvent::Type::Cancel) &&
                  PointerChange::kMouse == PointerEvent::kMouse && PointerChange::kAll == PointerEvent::kAll,
              "the input's pointer changes and the canvas's pointer events mean the same");

void UiSystem::OnUi() {
    SortCanvases();
    // The device's changes (the window's mouse and fingers) come first: they were latched at
    // the start of this frame; the queue holds what code pushed since the last frame.
    const Input* input = scene_.System<Input>();
    if (input)
        for (const PointerChange& c : input->pointerChanges()) {
            if (c.type == PointerChange::Type::Down) navigator_->PointerUsed();
            router_->Handle({PointerEvent::Type(c.type), c.pointerId, c.position});
        }
    // Swapping the queue out first lets handlers push events during the loop: those wait for the
    // next OnUi and leave this list untouched.
    queue_.TakeAll(taking_);
    for (const PointerEvent& e : taking_) {
        if (e.type == PointerEvent::Type::Down) navigator_->PointerUsed();
        router_->Handle(e);
    }
    // Focus navigation runs after all pointer events, so it works on the state their handlers
    // left.
    if (input) navigator_->Update(*input, canvases_, selectables_);
}

void UiSystem::Draw(DrawList& list) {
    // States go first, because applying one may change a graphic or move a part, as a slider does
    // with its handle, and the walk below must see the result.
    for (size_t i = 0; i < selectables_.size(); ++i)
        if (Selectable* s = selectables_[i]) s->ApplyState();
    // Sorted again, since a sortingOrder may have changed after OnUi.
    SortCanvases();
    Vector2 size = screenSize();
    for (Canvas* canvas : canvases_) {
        if (!canvas || RootCanvasOf(canvas->gameObject()) != canvas) continue;
        // Everything under a root canvas is drawn with the root's order; a nested canvas's own
        // sortingOrder has no effect here.
        int32_t order = canvas->sortingOrder;
        Walk(canvas->gameObject(), RectFrame::Screen(size, canvas->ScaleFor(size)),
             [&](GameObject& object, const RectFrame& frame) {
                 for (const auto& c : object.components()) {
                     const auto* g = dynamic_cast<const Graphic*>(c.get());
                     if (g && g->enabled() && !g->destroyed()) g->Draw(list, frame, order);
                 }
             });
    }
    navigator_->Draw(list);
}

void UiSystem::OnRender() {
    RenderSystem* r = scene_.System<RenderSystem>();
    if (r && r->drawing()) {
        Draw(r->drawList());
        return;
    }
    // Nothing is drawn, but buttons still show their state, as a drawn frame leaves them.
    for (size_t i = 0; i < selectables_.size(); ++i)
        if (Selectable* s = selectables_[i]) s->ApplyState();
}

// Erasing waits until here because it shifts indices. The flags spare frames without changes the
// scan.
void UiSystem::OnEndOfFrame() {
    if (canvasesDirty_)
        canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), nullptr), canvases_.end());
    if (selectablesDirty_)
        selectables_.erase(std::remove(selectables_.begin(), selectables_.end(), nullptr),
                           selectables_.end());
    canvasesDirty_ = selectablesDirty_ = false;
}

}  // namespace engine
