/*
 * Builds quads and puts the frame's two lists into drawing order. Quads gather through AddWorld
 * and AddScreen until Clear; Sort treats the lists one after the other, so both can use the same
 * key and scratch buffers.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

DrawQuad DrawQuad::ForSprite(const Sprite& sprite, Vector2 position, Vector2 scale) {
    DrawQuad q;
    q.sprite = &sprite;
    q.position = position;
    Vector2 size = sprite.worldSize();
    q.size = {size.x * scale.x, size.y * scale.y};
    q.pivot = sprite.pivot;
    return q;
}

DrawQuad DrawQuad::Solid(Vector2 corner, Vector2 size, Color color, int32_t order) {
    DrawQuad q;
    q.position = corner;
    q.size = size;
    q.pivot = {0, 0};
    q.color = color;
    q.order = order;
    return q;
}

void DrawList::Clear() {
    world_.clear();
    screen_.clear();
}

void DrawList::AddWorld(const DrawQuad& quad) {
    world_.push_back(quad);
}

void DrawList::AddScreen(const DrawQuad& quad) {
    screen_.push_back(quad);
}

void DrawList::Sort() {
    SortList(world_, keys_, scratch_);
    SortList(screen_, keys_, scratch_);
}

void DrawList::SortList(std::vector<DrawQuad>& list, std::vector<Keyed>& keys,
                        std::vector<DrawQuad>& scratch) {
    bool sorted = true;
    // Stops at the first pair out of order; a list already in order is left untouched.
    for (size_t i = 1; i < list.size() && sorted; ++i) sorted = list[i - 1].order <= list[i].order;
    if (sorted) return;
    keys.resize(list.size());
    // Order weighs 2^32 and the index breaks ties: order -1 at index 3 gives -4294967293, below
    // the keys of order 0.
    for (size_t i = 0; i < list.size(); ++i)
        keys[i] = {int64_t(list[i].order) * (int64_t(1) << 32) + int64_t(i), uint32_t(i)};
    std::sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    scratch.resize(list.size());
    for (size_t i = 0; i < keys.size(); ++i) scratch[i] = list[keys[i].index];
    // The swap hands the old buffer to scratch_, where its capacity serves a later sort.
    list.swap(scratch);
}

}  // namespace engine
