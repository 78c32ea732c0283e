/*
 * Turns key presses into focus moves, button presses, slider steps and "back" calls. Update looks
 * for the topmost canvas open to navigation and then does at most one thing per call, trying
 * cancel, showing the focus, submit, slider steps and movement in that order. Widgets are judged
 * by Reachable, which asks the UiSystem for their root canvas, their frame and what lies over
 * their centre. The focused widget and whether it shows are kept between calls, and Draw uses both
 * to add the frame.
 */
#include "engine/ui/FocusNavigator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Climbs the parents from the object, so the object itself and anything below the ancestor count.
// A null object gives false.
bool IsAncestorOrSelf(const GameObject& ancestor, const GameObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

bool Horizontal(const Slider& s) {
    return s.direction == Slider::Direction::LeftToRight || s.direction == Slider::Direction::RightToLeft;
}

}  // namespace

// Gives null while the widget is not interactable but leaves focus_ alone, so the focus is back as
// soon as the widget can be used again.
Selectable* FocusNavigator::focused() const {
    Selectable* s = focus_.Get();
    return s && s->IsInteractable() ? s : nullptr;
}

// Null is allowed, as when FirstReachable finds nothing: it empties focus_ and leaves the
// UiSystem's selection untouched.
void FocusNavigator::Focus(Selectable* selectable) {
    focus_ = Ref<Selectable>(selectable);
    if (selectable) ui_.SetSelected(&selectable->gameObject());
}

const Canvas* FocusNavigator::NavigableCanvas(const std::vector<Canvas*>& canvases) const {
    // Canvases are sorted by their order: the topmost navigable one answers "back".
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas* c = canvases[i];
        // A canvas nested in another is not its own root and is passed over, so the outer canvas's
        // setting decides.
        if (c && c->navigation && c->isActiveAndEnabled() && ui_.RootCanvasOf(c->gameObject()) == c) return c;
    }
    return nullptr;
}

// Without a frame the result cannot be told from a real position, so widgets are checked with
// Reachable, or for a frame, before their centre is used.
Vector2 FocusNavigator::Centre(const Selectable& s) const {
    auto frame = ui_.FrameOf(s.gameObject());
    if (!frame) return {};
    Vector2 lo = frame->ScreenMin(), hi = frame->ScreenMax();
    return {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
}

bool FocusNavigator::Reachable(const Selectable& s) const {
    if (!s.IsInteractable()) return false;
    const Canvas* root = ui_.RootCanvasOf(s.gameObject());
    if (!root || !root->navigation || !ui_.FrameOf(s.gameObject())) return false;
    // What a tap on its middle would hit: the widget itself (or, for a slider between its
    // parts, nothing), or a panel over it.
    GameObject* hit = ui_.Raycast(Centre(s));
    // A hit on a child, such as a button's label, counts as the widget; a hit on its parent or on
    // a neighbour means it is covered.
    return !hit || IsAncestorOrSelf(s.gameObject(), hit);
}

Selectable* FocusNavigator::FirstReachable(const std::vector<Selectable*>& selectables) const {
    // In reading order: the highest row, and in it the leftmost widget.
    Selectable* best = nullptr;
    Vector2 bestAt;
    for (Selectable* s : selectables) {
        if (!s || !Reachable(*s)) continue;
        Vector2 at = Centre(*s);
        // Centres within one pixel in height share a row. With the best at (300, 200), a widget at
        // (100, 200.5) wins by being further left, and one at y 202 wins wherever it lies across.
        bool higher = at.y > bestAt.y + 1, sameRow = std::fabs(at.y - bestAt.y) <= 1;
        if (!best || higher || (sameRow && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    return best;
}

// Returns null when nothing reachable lies that way. The direction must have length 1, as along
// and across are measured in pixels.
Selectable* FocusNavigator::Nearest(const Selectable& from, Vector2 direction,
                                    const std::vector<Selectable*>& selectables) const {
    Vector2 c = Centre(from);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : selectables) {
        if (!s || s == &from || !Reachable(*s)) continue;
        Vector2 p = Centre(*s);
        float dx = p.x - c.x, dy = p.y - c.y;
        float along = dx * direction.x + dy * direction.y;
        if (along <= 0.5f) continue;
        // Going right from (100, 100), a widget at (200, 100) scores 100 and one at (140, 140)
        // scores 40 + 2 * 40 = 120, so the first is taken though it is further off. On equal
        // scores the earlier in the list stays.
        float across = std::fabs(dx * direction.y - dy * direction.x);
        // Straight ahead wins over a nearer widget far off to the side.
        float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

void FocusNavigator::Update(const Input& input, const std::vector<Canvas*>& canvases,
                            const std::vector<Selectable*>& selectables) {
    const Canvas* canvas = suspended ? nullptr : NavigableCanvas(canvases);
    if (!canvas) return;
    auto anyDown = [&input](const std::vector<Key>& list) {
        for (Key key : list)
            if (input.GetKeyDown(key)) return true;
        return false;
    };
    const bool left = anyDown(keys.left), right = anyDown(keys.right);
    const bool up = anyDown(keys.up), down = anyDown(keys.down);
    const bool submit = anyDown(keys.submit);
    const bool cancel = anyDown(keys.cancel);
    if (!(left || right || up || down || submit || cancel)) return;

    // Cancel needs no focused widget and beats other keys pressed in the same frame. The handler
    // may change the panels, so nothing looked up before is used after it.
    if (cancel) {
        visible_ = true;
        canvas->onCancel.Invoke();
        return;
    }
    Selectable* current = focus_.Get();
    if (!visible_ || !current || !Reachable(*current)) {
        // The first key only shows where the focus is (or finds it again after a panel
        // opened or closed); it presses and moves nothing.
        visible_ = true;
        // A focus that is still reachable is kept; otherwise the search starts over from the top
        // left.
        if (!current || !Reachable(*current)) Focus(FirstReachable(selectables));
        return;
    }
    if (submit) {
        current->OnSubmit();
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(current)) {
        bool h = Horizontal(*slider);
        // Opposite keys together give 0. Right is +1, turned into -1 on a right-to-left slider,
        // whose value grows towards the left.
        int steps = h ? int(right) - int(left) : int(up) - int(down);
        if (slider->direction == Slider::Direction::RightToLeft ||
            slider->direction == Slider::Direction::TopToBottom)
            steps = -steps;
        // Keys across the slider's axis give no steps and go on to move the focus, which is how
        // the player leaves a slider.
        if (steps != 0) {
            slider->Step(steps);
            return;
        }
    }
    // Cancel and submit have returned by now, so at least one arrow is down and the last case can
    // only be Down.
    Vector2 direction = left ? Vector2{-1, 0} : right ? Vector2{1, 0} : up ? Vector2{0, 1} : Vector2{0, -1};
    if (Selectable* next = Nearest(*current, direction, selectables)) Focus(next);
}

void FocusNavigator::Draw(DrawList& list) const {
    Selectable* s = focused();
    // A widget a panel now covers (a page opened from it) shows no frame through the panel.
    if (!visible_ || !s || !Reachable(*s)) return;
    auto frame = ui_.FrameOf(s->gameObject());
    const Canvas* root = ui_.RootCanvasOf(s->gameObject());
    if (!frame || !root || !root->navigation) return;
    Vector2 lo = frame->ScreenMin(), hi = frame->ScreenMax();
    // Rounded to whole pixels and never under 1: a scale of 1.5 gives 3, a scale of 0.2 gives 0.4
    // and so 1.
    float w = std::max(1.0f, std::round(kFrameWidth * std::fabs(frame->scale.y)));
    int32_t order = root->sortingOrder;
    // The dark ring hugs the widget, the bright one lies round it.
    auto ring = [&](Vector2 a, Vector2 b, Color color) {
        // Corners a and b are the lower left and upper right. The side bars stop w short of both
        // ends, so the corners are not drawn twice.
        list.AddScreen(DrawQuad::Solid(a, {b.x - a.x, w}, color, order));
        list.AddScreen(DrawQuad::Solid({a.x, b.y - w}, {b.x - a.x, w}, color, order));
        list.AddScreen(DrawQuad::Solid({a.x, a.y + w}, {w, b.y - a.y - 2 * w}, color, order));
        list.AddScreen(DrawQuad::Solid({b.x - w, a.y + w}, {w, b.y - a.y - 2 * w}, color, order));
    };
    // For a widget from (100, 100) to (200, 140) and w of 2, the dark ring starts at (98, 98) and
    // the bright one at (96, 96), so neither covers the widget.
    ring({lo.x - w, lo.y - w}, {hi.x + w, hi.y + w}, kFrameInnerColor);
    ring({lo.x - 2 * w, lo.y - 2 * w}, {hi.x + 2 * w, hi.y + 2 * w}, kFrameColor);
}

}  // namespace engine
