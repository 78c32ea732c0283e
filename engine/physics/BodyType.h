#pragma once
#include <cstdint>

#include "engine/data/FieldCodec.h"

namespace engine {

/// How a rigid body moves. Dynamic bodies fall and are pushed; kinematic bodies move only by
/// their velocity or their transform and push dynamic ones; static bodies stay where their
/// transform puts them.
enum class BodyType : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Scene files write a body type as "dynamic", "kinematic" or "static" (or as 0, 1, 2).
template <>
struct FieldCodec<BodyType> {
    using Parsed = BodyType;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "body type"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error);
    static void Resolve(const Parsed& p, const ResolveContext&, BodyType& out) { out = p; }
    static nlohmann::json Write(const BodyType& value, const LayerTable& layers);
};

}  // namespace engine
