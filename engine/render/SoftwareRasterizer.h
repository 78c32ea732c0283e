#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;
struct DrawQuad;

/// Draws a draw list into an RGBA image in memory, without a window or a graphics card:
/// headless screenshots, tests of what the player would see, the render benchmark.
/// Sprites are sampled at each screen pixel's centre (nearest texel, as pixel art wants),
/// tinted, and blended over what is below by their alpha.
class SoftwareRasterizer {
public:
    /// Draws the whole list: the background, world quads through the list's view, then
    /// screen quads. The image takes the list's logical size.
    void Render(const DrawList& list);

    int width() const { return width_; }
    int height() const { return height_; }
    /// width × height × 4 bytes, R, G, B, A, rows from the top of the screen down.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// The pixel at (x, y) with y counted from the top row, as 0xAABBGGRR (R in the low byte).
    uint32_t Pixel(int x, int y) const;
    /// Writes the image as a PNG (through SDL_image), each pixel as `scale` × `scale` pixels
    /// (a window's whole-number scale); false with `error` naming the file.
    bool SavePng(const std::filesystem::path& file, std::string& error, int scale = 1) const;

private:
    // Maps a quad's space to image pixels: x' = x * scale + offsetX, y' = offsetY - y * scale.
    struct Space {
        float scale, offsetX, offsetY;
    };
    // Image pixels a pass may touch, corners included, rows from the top.
    struct Clip {
        int x0, y0, x1, y1;
    };
    void Fill(Color color, const Clip& clip);
    void DrawQuadIn(const DrawQuad& quad, const Space& space, const Clip& clip);
    static void BlendTexel(const uint8_t* texel, int cr, int cg, int cb, int ca, uint8_t* out);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::vector<int> columns_;  // an upright quad's texel column for each pixel column, -1 outside
};

}  // namespace engine
