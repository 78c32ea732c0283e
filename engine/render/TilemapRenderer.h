#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;
class TilemapSystem;

/// Draws a grid of tiles cut from one tileset picture, its bottom-left corner at its object's
/// position (rotation and scale are not applied). Only the cells inside the view are drawn,
/// so a level-long layer costs what the screen shows. Level maps make these; see
/// docs/level-design.md.
class TilemapRenderer : public Component {
public:
    /// The whole tileset picture (a sheet's name alone, "tiles").
    const Sprite* sheet = nullptr;
    /// Size of a tile in the picture, pixels; margin and spacing around and between tiles.
    int32_t tileWidth = 16, tileHeight = 16, margin = 0, spacing = 0;
    /// Tiles per row of the picture.
    int32_t columns = 1;
    /// Cells per row of the grid.
    int32_t width = 1;
    /// Row by row from the top: the tile's number in the picture, or -1 for none; bits 24
    /// to 26 hold the flips (4 mirrored left-right, 2 upside down, 1 across the diagonal).
    std::vector<int32_t> cells;
    /// Picture pixels per world unit.
    float pixelsPerUnit = 100;
    int32_t sortingOrder = 0;
    Color color;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr int32_t kFlipX = 4 << 24, kFlipY = 2 << 24, kFlipDiagonal = 1 << 24, kIdMask = 0xFFFFFF;

private:
    friend class TilemapSystem;
    TilemapSystem* system_ = nullptr;
};

}  // namespace engine
