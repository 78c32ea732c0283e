/*
 * Manages who owns a coroutine's frame and what is noted when it suspends. The awaiters resume
 * nothing; they only record in the RoutineState when the routine may go on. A Routine destroys the
 * frame it still holds, and after Release() it holds none.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends alone; the game and the other routines go on.
    if (!state || !state->scene) return;
    try {
        // Rethrowing the exception in flight lets the handlers below tell its type and read its
        // message.
        throw;
    } catch (const std::exception& e) {
        state->scene->log().Error("routine \"" + state->name + "\" failed: " + e.what());
    } catch (...) {
        state->scene->log().Error("routine \"" + state->name + "\" failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;
    const Time& t = s->scene->time();
    s->suspendFrame = t.frameCount;
    // With 0 or less the wake time does not count, only the frame number.
    s->waitsForTime = seconds > 0;
    s->wakeTime = t.time + double(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->suspendFrame = s->scene->time().frameCount;
    s->waitsForTime = false;
}

}  // namespace engine
