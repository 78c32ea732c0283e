#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers (bit i for layer i). Scene files write it as a list of layer names;
/// the empty list (or "Nothing") is the empty mask.
struct LayerMask {
    uint32_t value = 0;
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> unsigned(layer)) & 1u);
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The project's named layers (up to 32) and which layers collide with which. Both are
/// project data read from assets/project.json; a layer mask has bit i set for layer i.
class LayerTable {
public:
    static constexpr int kMaxLayers = 32;
    LayerTable();

    /// Index of a named layer, or -1. "Nothing" is no layer.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    /// Mask of the named layers; unknown names and "Nothing" add no bit.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    uint32_t GetMask(std::string_view name) const { return GetMask({name}); }

    /// Defines layer `index` as `name` (replacing what was there).
    void SetLayer(int index, std::string name);
    /// Whether layers a and b collide (symmetric); every pair collides unless switched off.
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    /// The layers that layer `a` collides with.
    uint32_t CollisionMask(int a) const { return a >= 0 && a < kMaxLayers ? matrix_[size_t(a)] : 0; }

private:
    std::array<std::string, kMaxLayers> names_;
    std::array<uint32_t, kMaxLayers> matrix_;
};

}  // namespace engine
