/*
 * Converts field values between JSON and C++ types, one Parse and Write pair per type. Parse
 * checks the kind, the length and the numeric range before it converts, and on failure returns
 * false with a message that tells what is wrong but not where in the file. Vectors and colours
 * share Numbers, which rests on ReadFloat, so an oversized number is refused alike everywhere.
 * Write goes the other way and passes floats through Shortest to keep them readable.
 */
#include "engine/data/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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
    // A number written with a decimal point is refused even when it is whole, such as 3.0.
    if (!j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    // Unsigned values are compared in their own type: 18446744073709551615 read as int64_t would
    // turn into -1 and pass the range test.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                               : (j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                  j.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        error = "number out of range";
        return false;
    }
    out = int32_t(j.get<int64_t>());
    return true;
}

// On failure `out` keeps its old value. 1e39 is refused, while a number too small for a float,
// such as 1e-60, is accepted and becomes 0.
bool ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Checked before the conversion, which is undefined for a double past a float's range.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max())) return false;
    out = float(v);
    return true;
}

// Must not be empty: callers of Numbers tell this message from the "" of a wrong shape by its
// first character.
static const char* kBeyondFloat = "number beyond the range of a float";

bool FieldCodec<float>::Parse(const json& j, LoadContext&, float& out, std::string& error) {
    // Tested here as well as in ReadFloat, whose plain false can then only mean a number out of
    // range.
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    if (!ReadFloat(j, out)) {
        error = kBeyondFloat;
        return false;
    }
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

// Null when `j` is a list of `minCount` to `maxCount` numbers, read into `out`; otherwise what
// is wrong, empty when it is the list's shape (each caller names the shape it expects).
static const char* Numbers(const json& j, size_t minCount, size_t maxCount, float* out) {
    // The upper bound also protects `out`, which must have room for `maxCount` floats. Entries the
    // list leaves out keep what the caller put there.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return "";
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "";
        if (!ReadFloat(j[i], out[i])) return kBeyondFloat;
    }
    return nullptr;
}

bool FieldCodec<Vector2>::Parse(const json& j, LoadContext&, Vector2& out, std::string& error) {
    float v[2] = {0, 0};
    if (const char* why = Numbers(j, 2, 2, v)) {
        error = *why ? why : "expected [x, y]";
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vector3>::Parse(const json& j, LoadContext&, Vector3& out, std::string& error) {
    // The zeros stand in for a missing z: [1, 2] is read as (1, 2, 0).
    float v[3] = {0, 0, 0};
    if (const char* why = Numbers(j, 2, 3, v)) {
        error = *why ? why : "expected [x, y] or [x, y, z]";
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::Parse(const json& j, LoadContext&, Color& out, std::string& error) {
    // Alpha starts at 1, so a colour of three numbers is opaque.
    float v[4] = {1, 1, 1, 1};
    if (const char* why = Numbers(j, 3, 4, v)) {
        error = *why ? why : "expected [r, g, b] or [r, g, b, a], each 0 to 1";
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
    // Cleared first because the names are added bit by bit; layers 3 and 5 give 8 + 32 = 40. After
    // an unknown name `out` still holds the bits of the names before it.
    out.value = 0;
    for (const auto& name : j) {
        if (!name.is_string()) {
            error = "expected a list of layer names";
            return false;
        }
        // "Nothing" adds no bit and is not looked up, so ["Nothing"] means the same as an empty
        // list.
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

namespace {

// A float as the shortest decimal that reads back as it (0.05, not 0.0500000007).
double Shortest(float value) {
    if (!std::isfinite(value)) return double(value);
    // Ample for the shortest text of a float, with room for the closing zero that to_chars doesn't
    // write and strtod needs.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return double(value);
    *end = 0;
    return std::strtod(text, nullptr);
}

}  // namespace

json FieldCodec<bool>::Write(const bool& value, const LayerTable&) {
    return value;
}
json FieldCodec<int32_t>::Write(const int32_t& value, const LayerTable&) {
    return value;
}
json FieldCodec<float>::Write(const float& value, const LayerTable&) {
    return Shortest(value);
}
json FieldCodec<std::string>::Write(const std::string& value, const LayerTable&) {
    return value;
}
json FieldCodec<Vector2>::Write(const Vector2& value, const LayerTable&) {
    // Braces around plain numbers make a JSON array, the form Parse expects.
    return {Shortest(value.x), Shortest(value.y)};
}
json FieldCodec<Vector3>::Write(const Vector3& value, const LayerTable&) {
    // Writes all three numbers, even for a value that was read from two.
    return {Shortest(value.x), Shortest(value.y), Shortest(value.z)};
}
json FieldCodec<Color>::Write(const Color& value, const LayerTable&) {
    return {Shortest(value.r), Shortest(value.g), Shortest(value.b), Shortest(value.a)};
}
json FieldCodec<LayerMask>::Write(const LayerMask& value, const LayerTable& layers) {
    // Made an array at once, since a mask without layers would otherwise be written as null.
    json out = json::array();
    for (int layer = 0; layer < LayerTable::kMaxLayers; ++layer) {
        if (!value.Contains(layer)) continue;
        const std::string& name = layers.LayerToName(layer);
        // A set bit whose layer has no name is shown by number, such as "#7", so that it doesn't
        // vanish from the output.
        out.push_back(name.empty() ? "#" + std::to_string(layer) : name);
    }
    return out;
}

}  // namespace engine
