/*
 * Drives coroutines for one scene. Start takes over a routine's handle, links its state into both
 * the scheduler's list and the owner's, and runs it to its first wait; ResumeReady later steps
 * those whose wait is over. Ending is split: Finish does the bookkeeping at once, Step or Stop
 * destroys the coroutine frame, and Collect erases the state afterwards.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        scene_.log().Error("routine \"" + std::string(name) + "\" not started: object \"" +
                           owner.gameObject().name() + "\" is inactive");
        h.destroy();
        return;
    }
    auto state = std::make_unique<RoutineState>();
    state->handle = h;
    state->owner = &owner;
    state->name = std::string(name);
    state->scene = &scene_;
    h.promise().state = state.get();
    // The reference stays valid while other routines start and the vector grows, since each state
    // sits in its own heap block.
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    owner.routines_.push_back(&s);
    ++running_;
    // A routine runs at once up to its first wait, as the caller expects.
    Step(s);
}

void RoutineScheduler::Step(RoutineState& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) Finish(s);
    // A routine stopped while inside its own step has its frame freed only now.
    if (s.done && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    // A routine can stop itself and then return within the same step; this test keeps running_
    // from dropping twice.
    if (state.done) return;
    state.done = true;
    anyDone_ = true;
    --running_;
    if (Component* owner = state.owner) {
        auto& list = owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), &state), list.end());
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    Finish(state);
    // Destroying a coroutine that is executing is undefined, so a routine that stops itself keeps
    // its frame until Step regains control.
    if (!state.running && state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineScheduler::ResumeReady() {
    const Time& time = scene_.time();
    // Index loop: routines started during this pass are appended and wait for the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        // A state with suspendFrame 10 is skipped while frameCount is 10 and can run from 11 on.
        if (s.done || s.suspendFrame >= time.frameCount) continue;
        // The margin absorbs rounding: with wakeTime 2.0, a clock at 1.99999995 already counts as
        // due.
        if (s.waitsForTime && time.time + 1e-7 < s.wakeTime) continue;
        Step(s);
    }
}

void RoutineScheduler::Collect() {
    if (!anyDone_) return;
    anyDone_ = false;
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(),
                       [](const std::unique_ptr<RoutineState>& r) { return r->done && !r->handle; }),
        routines_.end());
}

}  // namespace engine
