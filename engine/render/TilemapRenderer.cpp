/*
 * Keeps the list of switched-on tilemaps and turns their visible cells into world quads each
 * frame. Enabling a map registers it with its scene's tilemap system and disabling removes it; the
 * map's back pointer records which system holds it. On render, the view's rectangle is converted
 * to a range of columns and rows per map, and each cell in that range becomes one quad in the
 * render system's draw list, so the view must be set first.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TilemapSystem.h"

namespace engine {

void TilemapRenderer::OnEnable() {
    if (auto* system = scene().System<TilemapSystem>()) system->Add(*this);
}

void TilemapRenderer::OnDisable() {
    if (system_) system_->Remove(*this);
}

void TilemapSystem::Add(TilemapRenderer& map) {
    // The back pointer doubles as the registered mark, so a second Add cannot list the map twice.
    if (map.system_) return;
    map.system_ = this;
    maps_.push_back(&map);
}

void TilemapSystem::Remove(TilemapRenderer& map) {
    if (map.system_ != this) return;
    // The find cannot miss: system_ equals this only between Add and Remove.
    maps_.erase(std::find(maps_.begin(), maps_.end(), &map));
    map.system_ = nullptr;
}

namespace {

/// The mirror and quarter turn that show a tile with Tiled's flips: the flips as a matrix
/// in y-up space, split into a turn after an optional left-right mirror.
void Orientation(int32_t flags, float& mirrorX, float& degrees) {
    int m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    // The diagonal swap comes before the two mirrors, as the flips do not commute. Diagonal alone
    // gives determinant -1 and a 90 degree turn; diagonal with kFlipX gives determinant 1 and -90.
    if (flags & TilemapRenderer::kFlipDiagonal) m00 = 0, m01 = -1, m10 = -1, m11 = 0;
    if (flags & TilemapRenderer::kFlipX) m00 = -m00, m01 = -m01;
    if (flags & TilemapRenderer::kFlipY) m10 = -m10, m11 = -m11;
    mirrorX = float(m00 * m11 - m01 * m10);
    // With a mirror, the turn is the matrix with its first column turned back.
    int c0 = int(mirrorX) * m00, c1 = int(mirrorX) * m10;
    degrees = std::atan2(float(c1), float(c0)) * math::kRad2Deg;
}

}  // namespace

void TilemapSystem::OnRender() {
    auto* rs = scene_.System<RenderSystem>();
    if (!rs || maps_.empty() || !rs->drawing()) return;
    DrawList& list = rs->drawList();
    const DrawView& view = list.view;
    if (!view.hasCamera) return;
    float halfW = view.halfHeight * float(list.width) / float(list.height);
    for (const TilemapRenderer* m : maps_) {
        const Sprite* sheet = m->sheet;
        if (!sheet || m->width <= 0 || m->cells.empty() || m->color.a <= 0 || m->pixelsPerUnit <= 0) continue;
        // Whole-number division drops an incomplete last row.
        int rows = int(m->cells.size()) / m->width;
        float w = float(m->tileWidth) / m->pixelsPerUnit, h = float(m->tileHeight) / m->pixelsPerUnit;
        Vector3 origin = m->transform().position();
        int c0 = std::max(0, int(std::floor((view.center.x - halfW - origin.x) / w)));
        int c1 = std::min(m->width - 1, int(std::floor((view.center.x + halfW - origin.x) / w)));
        // Rows count from the top; row r's bottom is (rows - 1 - r) tiles above the origin.
        int rb0 = int(std::floor((view.center.y - view.halfHeight - origin.y) / h));
        int rb1 = int(std::floor((view.center.y + view.halfHeight - origin.y) / h));
        // Turns bottom-up rows into top-down ones, which swaps the ends: with 10 rows, rb0 = 2 and
        // rb1 = 5 give r0 = 4 and r1 = 7. A map outside the view gets an empty range.
        int r0 = std::max(0, rows - 1 - rb1), r1 = std::min(rows - 1, rows - 1 - rb0);
        float sw = float(sheet->rect.w), sh = float(sheet->rect.h);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                int32_t cell = m->cells[size_t(r) * size_t(m->width) + size_t(c)];
                // Must precede the mask: -1 has all bits set and would read as a huge id with
                // every flip.
                if (cell < 0) continue;
                int id = cell & TilemapRenderer::kIdMask;
                int px = m->margin + (id % std::max(m->columns, 1)) * (m->tileWidth + m->spacing);
                int py = m->margin + (id / std::max(m->columns, 1)) * (m->tileHeight + m->spacing);
                if (px + m->tileWidth > sheet->rect.w || py + m->tileHeight > sheet->rect.h) continue;
                DrawQuad q;
                q.sprite = sheet;
                q.pivot = {0.5f, 0.5f};
                q.position = {origin.x + (float(c) + 0.5f) * w, origin.y + (float(rows - 1 - r) + 0.5f) * h};
                float mirror = 1, degrees = 0;
                if (cell & ~TilemapRenderer::kIdMask) Orientation(cell, mirror, degrees);
                q.size = {w * mirror, h};
                q.rotation = degrees;
                // Picture rows count down but v counts up: in a 64-pixel-high sheet, a 16-pixel
                // tile at py = 16 spans v 0.5 to 0.75.
                q.uvMin = {float(px) / sw, 1.0f - float(py + m->tileHeight) / sh};
                q.uvMax = {float(px + m->tileWidth) / sw, 1.0f - float(py) / sh};
                q.color = m->color;
                q.order = m->sortingOrder;
                list.AddWorld(q);
            }
    }
}

}  // namespace engine
