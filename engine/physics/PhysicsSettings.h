#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Log;

/// How a scene's physics world steps, from project.json "physics".
struct PhysicsSettings {
    /// Units/s².
    Vector2 gravity{0, -9.81f};
    /// Whether ray casts and overlap tests see trigger colliders.
    bool queriesHitTriggers = true;
    bool allowSleeping = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    /// Reads the "physics" section of a project file ("gravity": [x, y], "queriesHitTriggers",
    /// "allowSleeping", "velocityIterations", "positionIterations"); a wrong entry is logged
    /// with its place in `file` and keeps its default.
    static PhysicsSettings FromProject(const nlohmann::json& project, const std::string& file, Log& log);
};

}  // namespace engine
