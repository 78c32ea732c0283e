#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/PointerEvent.h"

namespace engine {

/// The pointer events since the last frame, in the order they happened. The app's SDL
/// event loop and the tests push into it; the canvas takes them all in the next UI phase,
/// one by one, so a press and a release within one frame still reach a button as a press
/// and then a release. It keeps its capacity, so pushing allocates nothing once grown.
class PointerQueue {
public:
    void Push(const PointerEvent& event) { events_.push_back(event); }
    void Down(int64_t pointerId, Vector2 position) { Push({PointerEvent::Type::Down, pointerId, position}); }
    void Move(int64_t pointerId, Vector2 position) { Push({PointerEvent::Type::Move, pointerId, position}); }
    void Up(int64_t pointerId, Vector2 position) { Push({PointerEvent::Type::Up, pointerId, position}); }
    void Cancel(int64_t pointerId) { Push({PointerEvent::Type::Cancel, pointerId, {}}); }
    /// Every pointer that is down lets go without a click (the app lost focus).
    void CancelAll() { Cancel(PointerEvent::kAll); }

    const std::vector<PointerEvent>& events() const { return events_; }
    bool empty() const { return events_.empty(); }
    /// Moves the waiting events into `out` (cleared first) and empties the queue.
    void TakeAll(std::vector<PointerEvent>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    std::vector<PointerEvent> events_;
};

}  // namespace engine
