#pragma once
#include <coroutine>
#include <cstdint>
#include <string>

namespace engine {

class Component;
class Scene;

/// Book-keeping of one running step routine; owned by the scene's scheduler.
struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::string name;
    Scene* scene = nullptr;
    double wakeTime = 0;        // scaled game time at which a Wait ends
    uint64_t suspendFrame = 0;  // frame in which it last suspended; it resumes in a later one
    bool waitsForTime = false;
    bool running = false;  // inside resume(): destroying the frame must wait
    bool done = false;
};

/// A step routine: a C++20 coroutine that waits in scaled game time or for one frame.
///   Routine Blink() { for (;;) { Toggle(); co_await Wait(0.2f); } }
/// Start it with Component::StartRoutine("Blink", Blink()).
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_{};
};

/// Waits `seconds` of scaled game time; a wait of 0 or less lasts until the next frame.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's step-routine phase, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
