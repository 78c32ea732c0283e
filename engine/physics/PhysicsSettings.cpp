/*
 * Reads the section key by key over a set of defaults, so a missing section, missing key or
 * rejected value leaves its default, and one bad entry does not stop the rest from being read.
 */
#include "engine/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

PhysicsSettings PhysicsSettings::FromProject(const nlohmann::json& project, const std::string& file,
                                             Log& log) {
    PhysicsSettings s;
    auto section = project.find("physics");
    if (section == project.end()) return s;
    if (!section->is_object()) {
        log.Error(file + ": \"physics\" must be an object");
        return s;
    }
    for (const auto& [key, value] : section->items()) {
        std::string where = file + ": physics." + key;
        if (key == "gravity") {
            // Type and size are tested before get<float>(), which throws on a string: [0, -20] is
            // taken, while [0] and [0, "x"] are logged.
            if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
                s.gravity = {value[0].get<float>(), value[1].get<float>()};
            else
                log.Error(where + " must be [x, y] in units/s², got " + value.dump());
        } else if (key == "queriesHitTriggers" || key == "allowSleeping") {
            if (!value.is_boolean())
                log.Error(where + " must be true or false, got " + value.dump());
            else
                (key == "allowSleeping" ? s.allowSleeping : s.queriesHitTriggers) = value.get<bool>();
        } else if (key == "velocityIterations" || key == "positionIterations") {
            // The integer test comes first, so the range is checked only on whole numbers. 8.0 is
            // parsed as a float and rejected, as are 0 and 101.
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > 100)
                log.Error(where + " must be a whole number from 1 to 100, got " + value.dump());
            else
                (key == "velocityIterations" ? s.velocityIterations : s.positionIterations) =
                    value.get<int>();
        } else {
            // Reporting unknown keys makes a misspelt setting visible.
            log.Error(where +
                      ": unknown setting (known: gravity, queriesHitTriggers, allowSleeping, "
                      "velocityIterations, positionIterations)");
        }
    }
    return s;
}
}  // namespace engine
