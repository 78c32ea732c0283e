/*
 * Reads and writes a BodyType in scene data, preferring the name but also accepting its number.
 */
#include "engine/physics/BodyType.h"

namespace engine {

namespace {
// Indexed by the enum's value, so the order must follow BodyType.
constexpr const char* kNames[] = {"dynamic", "kinematic", "static"};
}  // namespace

nlohmann::json FieldCodec<BodyType>::Write(const BodyType& value, const LayerTable&) {
    int i = int(value);
    // A value outside 0 to 2 is written as a bare number, which Parse would refuse.
    return i >= 0 && i <= 2 ? nlohmann::json(kNames[i]) : nlohmann::json(i);
}

bool FieldCodec<BodyType>::Parse(const nlohmann::json& j, LoadContext&, Parsed& out, std::string& error) {
    if (j.is_string()) {
        for (int i = 0; i < 3; ++i)
            if (j.get<std::string>() == kNames[i]) {
                out = BodyType(i);
                return true;
            }
    } else if (j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() <= 2) {
        out = BodyType(j.get<int64_t>());
        return true;
    }
    error = "expected \"dynamic\", \"kinematic\" or \"static\", got " + j.dump();
    return false;
}

}  // namespace engine
