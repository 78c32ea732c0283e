#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Scene;
class Component;

/// Runs the step routines of one scene, each on its owner's behalf, in the order they were
/// started. A routine ends when it returns, is stopped, or its owner is destroyed or deactivated.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
    ~RoutineScheduler();

    void Start(Component& owner, std::string_view name, Routine routine);
    void Stop(RoutineState& state);
    /// Resumes each routine whose wait is over; routines started meanwhile wait for the next frame.
    void ResumeReady();
    /// Frees the frames of ended routines (never while one is inside its own step).
    void Collect();
    size_t Running() const { return running_; }

private:
    /// Resumes one routine up to its next wait and frees its frame if it ended.
    void Step(RoutineState& state);
    void Finish(RoutineState& state);
    Scene& scene_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    size_t running_ = 0;
    bool anyDone_ = false;
};

}  // namespace engine
