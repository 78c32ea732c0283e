#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t ToByte(float v) {
    return uint8_t(std::lround(math::Clamp01(v) * 255.0f));
}

}  // namespace

uint32_t SoftwareRasterizer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void SoftwareRasterizer::Fill(Color color) {
    uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c[0];
        pixels_[i + 1] = c[1];
        pixels_[i + 2] = c[2];
        pixels_[i + 3] = c[3];
    }
}

void SoftwareRasterizer::Render(const DrawList& list) {
    width_ = list.width;
    height_ = list.height;
    pixels_.resize(size_t(width_) * size_t(height_) * 4);
    Fill(list.view.background);
    if (list.view.hasCamera) {
        float scale = float(height_) / (2 * list.view.halfHeight);
        // The view moves in whole screen pixels, so still sprites keep their shape while it glides.
        Space world{scale, std::floor(float(width_) * 0.5f - list.view.center.x * scale + 0.5f),
                    std::floor(float(height_) * 0.5f + list.view.center.y * scale + 0.5f)};
        for (const DrawQuad& q : list.world()) DrawQuadIn(q, world);
    }
    Space screen{1, 0, float(height_)};
    for (const DrawQuad& q : list.screen()) DrawQuadIn(q, screen);
}

void SoftwareRasterizer::DrawQuadIn(const DrawQuad& q, const Space& space) {
    if (q.color.a <= 0 || q.size.x == 0 || q.size.y == 0) return;
    // The quad's axes in image pixels: u runs along its width, v up its height.
    float rad = q.rotation * math::kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float ux = cs * q.size.x * space.scale, uy = -sn * q.size.x * space.scale;
    float vx = -sn * q.size.y * space.scale, vy = -cs * q.size.y * space.scale;
    float px = q.position.x * space.scale + space.offsetX, py = space.offsetY - q.position.y * space.scale;
    float ox = px - q.pivot.x * ux - q.pivot.y * vx, oy = py - q.pivot.x * uy - q.pivot.y * vy;
    if (q.rotation == 0) {
        // Upright pixel art starts on a whole pixel, so each texel covers whole screen pixels
        // (a centred pivot on an odd-sized sprite would otherwise split every texel in two).
        // Its left and bottom edges snap, half way rounding right and up on screen (image
        // rows count downwards).
        float left = std::min(ox, ox + ux), bottom = std::max(oy, oy + vy);
        ox += std::floor(left + 0.5f) - left;
        oy += std::ceil(bottom - 0.5f) - bottom;
    }

    float minX = std::min({ox, ox + ux, ox + vx, ox + ux + vx}),
          maxX = std::max({ox, ox + ux, ox + vx, ox + ux + vx});
    float minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy}),
          maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
    int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(width_ - 1, int(std::ceil(maxX)));
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(height_ - 1, int(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;

    // Inverse of [u v]: a pixel centre's offset from the origin corner gives (s, t) in 0..1.
    float det = ux * vy - vx * uy;
    if (std::fabs(det) < 1e-12f) return;
    float is_x = vy / det, is_y = -vx / det, it_x = -uy / det, it_y = ux / det;

    const Sprite* sprite = q.sprite;
    const Texture* tex = sprite ? sprite->texture : nullptr;
    const uint8_t* texels = tex ? tex->pixels() : nullptr;
    int texW = tex ? tex->width() : 0;
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    if (tex) {
        srcX = float(sprite->rect.x) + q.uvMin.x * float(sprite->rect.w);
        srcW = (q.uvMax.x - q.uvMin.x) * float(sprite->rect.w);
        // Texture rows run downwards, v runs up: v = 0 is the rectangle's bottom row.
        srcY = float(sprite->rect.y + sprite->rect.h) - q.uvMin.y * float(sprite->rect.h);
        srcH = (q.uvMax.y - q.uvMin.y) * float(sprite->rect.h);
    }
    int cr = int(std::lround(math::Clamp01(q.color.r) * 256)),
        cg = int(std::lround(math::Clamp01(q.color.g) * 256));
    int cb = int(std::lround(math::Clamp01(q.color.b) * 256)),
        ca = int(std::lround(math::Clamp01(q.color.a) * 256));

    for (int y = y0; y <= y1; ++y) {
        float dy = float(y) + 0.5f - oy;
        float dx0 = float(x0) + 0.5f - ox;
        float s = dx0 * is_x + dy * is_y, t = dx0 * it_x + dy * it_y;
        uint8_t* out = &pixels_[(size_t(y) * size_t(width_) + size_t(x0)) * 4];
        for (int x = x0; x <= x1; ++x, s += is_x, t += it_x, out += 4) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            int r, g, b, a;
            if (texels) {
                int tx = std::min(int(srcX + s * srcW), sprite->rect.x + sprite->rect.w - 1);
                int ty = std::max(int(srcY - t * srcH - 1e-4f), sprite->rect.y);
                const uint8_t* texel = &texels[(size_t(ty) * size_t(texW) + size_t(tx)) * 4];
                if (texel[3] == 0) continue;
                r = (texel[0] * cr) >> 8, g = (texel[1] * cg) >> 8, b = (texel[2] * cb) >> 8;
                a = (texel[3] * ca) >> 8;
            } else {
                r = std::min(cr, 255), g = std::min(cg, 255), b = std::min(cb, 255), a = std::min(ca, 255);
            }
            if (a >= 255) {
                out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = 255;
                continue;
            }
            int inv = 255 - a;
            out[0] = uint8_t((r * a + out[0] * inv + 127) / 255);
            out[1] = uint8_t((g * a + out[1] * inv + 127) / 255);
            out[2] = uint8_t((b * a + out[2] * inv + 127) / 255);
            out[3] = uint8_t(a + (out[3] * inv + 127) / 255);
        }
    }
}

bool SoftwareRasterizer::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (width_ <= 0 || height_ <= 0) {
        error = file.string() + ": nothing has been drawn yet";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = file.string() + ": cannot write the PNG (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

}  // namespace engine
