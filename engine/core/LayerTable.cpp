/*
 * Maps layer names to indices and keeps one 32-bit collision mask per layer. Indices outside 0 to
 * 31 are ignored when writing and read as an empty name or as no collision.
 */
#include "engine/core/LayerTable.h"

namespace engine {

LayerTable::LayerTable() {
    names_[0] = "Default";
    matrix_.fill(0xFFFFFFFFu);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxLayers; ++i)
        if (names_[size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kMaxLayers ? names_[size_t(layer)] : none;
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int i = NameToLayer(n);
        // The -1 of an unknown name must not reach the shift.
        if (i >= 0) mask |= 1u << unsigned(i);
    }
    return mask;
}

void LayerTable::SetLayer(int index, std::string name) {
    if (index >= 0 && index < kMaxLayers) names_[size_t(index)] = std::move(name);
}

bool LayerTable::Collides(int a, int b) const {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return false;
    return (matrix_[size_t(a)] >> unsigned(b)) & 1u;
}

void LayerTable::SetCollides(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return;
    // Both rows are written to keep the matrix symmetric: switching off 2 and 5 clears bit 5 of
    // row 2 and bit 2 of row 5.
    auto set = [&](int x, int y) {
        if (collide)
            matrix_[size_t(x)] |= 1u << unsigned(y);
        else
            matrix_[size_t(x)] &= ~(1u << unsigned(y));
    };
    set(a, b);
    set(b, a);
}

}  // namespace engine
