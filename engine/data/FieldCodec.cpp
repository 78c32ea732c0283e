#include "engine/data/FieldCodec.h"

#include <limits>

namespace engine {

using nlohmann::json;

bool FieldCodec<bool>::Parse(const json& j, LoadContext&, bool& out, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldCodec<int32_t>::Parse(const json& j, LoadContext&, int32_t& out, std::string& error) {
    if (!j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                               : (j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                  j.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        error = "number out of range";
        return false;
    }
    out = int32_t(j.get<int64_t>());
    return true;
}

bool FieldCodec<float>::Parse(const json& j, LoadContext&, float& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    out = j.get<float>();
    return true;
}

bool FieldCodec<std::string>::Parse(const json& j, LoadContext&, std::string& out, std::string& error) {
    if (!j.is_string()) {
        error = "expected text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

static bool Numbers(const json& j, size_t minCount, size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool FieldCodec<Vector2>::Parse(const json& j, LoadContext&, Vector2& out, std::string& error) {
    float v[2] = {0, 0};
    if (!Numbers(j, 2, 2, v)) {
        error = "expected [x, y]";
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vector3>::Parse(const json& j, LoadContext&, Vector3& out, std::string& error) {
    float v[3] = {0, 0, 0};
    if (!Numbers(j, 2, 3, v)) {
        error = "expected [x, y] or [x, y, z]";
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::Parse(const json& j, LoadContext&, Color& out, std::string& error) {
    float v[4] = {1, 1, 1, 1};
    if (!Numbers(j, 3, 4, v)) {
        error = "expected [r, g, b] or [r, g, b, a], each 0 to 1";
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<LayerMask>::Parse(const json& j, LoadContext& ctx, LayerMask& out, std::string& error) {
    if (!j.is_array()) {
        error = "expected a list of layer names";
        return false;
    }
    out.value = 0;
    for (const auto& name : j) {
        if (!name.is_string()) {
            error = "expected a list of layer names";
            return false;
        }
        if (name.get<std::string>() == "Nothing") continue;
        int layer = ctx.layers.NameToLayer(name.get<std::string>());
        if (layer < 0) {
            error = "unknown layer \"" + name.get<std::string>() + "\"";
            return false;
        }
        out.value |= 1u << unsigned(layer);
    }
    return true;
}

}  // namespace engine
