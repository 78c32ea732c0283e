#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixelSnap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t ToByte(float v) {
    return uint8_t(std::lround(math::Clamp01(v) * 255.0f));
}

// The PNG is made in memory first, so that writing it is one checked step: a full disk or a
// device that takes nothing is an error, never a file cut short reported as written.
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
Sint64 MemorySize(SDL_RWops* rw) {
    return Sint64(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 NoSeek(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int CloseMemory(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool WriteWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = file.string() + ": cannot be created (" + std::strerror(errno) + ")";
        return false;
    }
    size_t done = 0;
    int code = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            code = n < 0 ? errno : ENOSPC;
            break;
        }
        done += size_t(n);
    }
    struct stat st {};
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (code == 0 && regular && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0) return true;
    if (regular) ::unlink(file.c_str());  // no picture cut short is left behind
    error = file.string() + ": cannot write the PNG (" + std::strerror(code) + ")";
    return false;
}

}  // namespace

uint32_t SoftwareRasterizer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void SoftwareRasterizer::Fill(Color color, const Clip& clip) {
    if (clip.x0 > clip.x1 || clip.y0 > clip.y1) return;
    uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // The first row pixel by pixel, the others copied from it.
    const size_t rowBytes = size_t(clip.x1 - std::max(0, clip.x0) + 1) * 4;
    uint8_t* first = &pixels_[(size_t(clip.y0) * size_t(width_) + size_t(std::max(0, clip.x0))) * 4];
    for (size_t i = 0; i < rowBytes; i += 4) std::memcpy(first + i, c, 4);
    for (int y = clip.y0 + 1; y <= clip.y1; ++y)
        std::memcpy(first + size_t(y - clip.y0) * size_t(width_) * 4, first, rowBytes);
}

void SoftwareRasterizer::Render(const DrawList& list) {
    width_ = list.width;
    height_ = list.height;
    // Resizing keeps old bytes, but the fills below overwrite the whole image, so no earlier frame
    // shows through.
    pixels_.resize(size_t(width_) * size_t(height_) * 4);
    const DrawView& view = list.view;
    Clip whole{0, 0, width_ - 1, height_ - 1};
    if (!view.hasCamera) {
        Fill(view.background, whole);
    } else {
        // The viewport's y counts up from the bottom: in an image 100 high, y 10 and a viewport
        // height of 50 give rows 40 to 89. The max and min keep a viewport that sticks out within
        // the buffer.
        const ScreenRect& vp = view.viewport;
        // Image rows count down from the top of the screen.
        Clip inside{std::max(0, vp.x), std::max(0, height_ - vp.y - vp.height),
                    std::min(width_ - 1, vp.x + vp.width - 1), std::min(height_ - 1, height_ - vp.y - 1)};
        if (!(inside.x0 == 0 && inside.y0 == 0 && inside.x1 == width_ - 1 && inside.y1 == height_ - 1))
            Fill(view.outside, whole);
        Fill(view.background, inside);
        // A viewport 200 pixels high with a halfHeight of 5 shows 10 units, so a unit is 20
        // pixels.
        float scale = float(vp.height) / (2 * view.halfHeight);
        float cx = float(vp.x) + float(vp.width) * 0.5f, cy = float(height_ - vp.y) - float(vp.height) * 0.5f;
        // The view moves in whole screen pixels, so still sprites keep their shape while it glides.
        Space world{scale, std::floor(cx - view.center.x * scale + 0.5f),
                    std::floor(cy + view.center.y * scale + 0.5f)};
        for (const DrawQuad& q : list.world()) DrawQuadIn(q, world, inside);
    }
    // One unit is one pixel and y = 0 is the bottom edge. The clip is the whole image, so screen
    // quads may also cover the area outside the viewport.
    Space screen{1, 0, float(height_)};
    for (const DrawQuad& q : list.screen()) DrawQuadIn(q, screen, whole);
}

void SoftwareRasterizer::DrawQuadIn(const DrawQuad& q, const Space& space, const Clip& clip) {
    if (q.color.a <= 0 || q.size.x == 0 || q.size.y == 0) return;
    // The quad's axes in image pixels: u runs along its width, v up its height.
    float rad = q.rotation * math::kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float ux = cs * q.size.x * space.scale, uy = -sn * q.size.x * space.scale;
    float vx = -sn * q.size.y * space.scale, vy = -cs * q.size.y * space.scale;
    float px = q.position.x * space.scale + space.offsetX, py = space.offsetY - q.position.y * space.scale;
    float ox = px - q.pivot.x * ux - q.pivot.y * vx, oy = py - q.pivot.x * uy - q.pivot.y * vy;
    if (q.rotation == 0) {
        // Upright pixel art lands on whole pixels, edge by edge (PixelBox), so each texel
        // covers whole screen pixels at whole multiples (a centred pivot on an odd-sized
        // sprite would otherwise split every texel in two) and neighbours meet without a
        // seam at any scale.
        PixelBox box = PixelBox::Snap(ox, ox + ux, oy, oy + vy);
        float w = float(box.right - box.left), h = float(box.bottom - box.top);
        ux = ux < 0 ? -w : w;
        vy = vy < 0 ? -h : h;
        ox = float(ux < 0 ? box.right : box.left);
        oy = float(vy < 0 ? box.bottom : box.top);
        if (w <= 0 || h <= 0) return;
    }

    float minX = std::min({ox, ox + ux, ox + vx, ox + ux + vx}),
          maxX = std::max({ox, ox + ux, ox + vx, ox + ux + vx});
    float minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy}),
          maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
    int x0 = std::max(clip.x0, int(std::floor(minX))), x1 = std::min(clip.x1, int(std::ceil(maxX)));
    int y0 = std::max(clip.y0, int(std::floor(minY))), y1 = std::min(clip.y1, int(std::ceil(maxY)));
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

    if (q.rotation == 0) {
        // Upright: every row samples the same texel columns, and every pixel of a row the
        // same texel row, so both are worked out once (in the same arithmetic as below, so
        // the picture does not change) and the inner loop only fetches and blends.
        const bool plain = cr == 256 && cg == 256 && cb == 256 && ca == 256;
        columns_.resize(size_t(x1 - x0 + 1));
        float s = (float(x0) + 0.5f - ox) * is_x;
        for (int x = x0; x <= x1; ++x, s += is_x) {
            int& column = columns_[size_t(x - x0)];
            column = -1;
            if (s < 0 || s >= 1) continue;
            column = texels ? std::min(int(srcX + s * srcW), sprite->rect.x + sprite->rect.w - 1) : 0;
        }
        // A texel to a pixel, left to right (the logical screen at the art's own scale): each
        // row is then a run of neighbouring texels, copied four at a time where all four are
        // opaque and skipped where all four are empty. The pixel columns the quad only touches
        // at its edges (no texel's centre in them) are left out of the run.
        int lo = 0, hi = int(columns_.size()) - 1;
        while (lo <= hi && columns_[size_t(lo)] < 0) ++lo;
        while (hi >= lo && columns_[size_t(hi)] < 0) --hi;
        bool oneToOne = lo <= hi;
        for (int i = lo + 1; oneToOne && i <= hi; ++i)
            oneToOne = columns_[size_t(i)] == columns_[size_t(lo)] + (i - lo);
        for (int y = y0; y <= y1; ++y) {
            float t = (float(y) + 0.5f - oy) * it_y;
            if (t < 0 || t >= 1) continue;
            const uint8_t* row =
                texels ? &texels[size_t(std::max(int(srcY - t * srcH - 1e-4f), sprite->rect.y)) *
                                 size_t(texW) * 4]
                       : nullptr;
            uint8_t* out = &pixels_[(size_t(y) * size_t(width_) + size_t(x0)) * 4];
            const int n = x1 - x0 + 1;
            if (row && plain && oneToOne) {
                const uint8_t* texel = row + size_t(columns_[size_t(lo)]) * 4;
                out += size_t(lo) * 4;
                const int run = hi - lo + 1;
                int i = 0;
                for (; i + 4 <= run; i += 4, texel += 16, out += 16) {
                    if ((texel[3] & texel[7] & texel[11] & texel[15]) == 255) {
                        std::memcpy(out, texel, 16);
                    } else if ((texel[3] | texel[7] | texel[11] | texel[15]) != 0) {
                        for (int k = 0; k < 16; k += 4)
                            if (texel[k + 3] == 255)
                                std::memcpy(out + k, texel + k, 4);
                            else
                                BlendTexel(texel + k, cr, cg, cb, ca, out + k);
                    }
                }
                for (; i < run; ++i, texel += 4, out += 4)
                    if (texel[3] == 255)
                        std::memcpy(out, texel, 4);
                    else
                        BlendTexel(texel, cr, cg, cb, ca, out);
                continue;
            }
            if (row && plain) {
                // Most of the screen: untinted pixel art, whose texels are opaque or empty.
                for (int i = 0; i < n; ++i, out += 4) {
                    int column = columns_[size_t(i)];
                    if (column < 0) continue;
                    const uint8_t* texel = row + size_t(column) * 4;
                    if (texel[3] == 255)
                        std::memcpy(out, texel, 4);
                    else
                        BlendTexel(texel, cr, cg, cb, ca, out);
                }
                continue;
            }
            for (int i = 0; i < n; ++i, out += 4) {
                int column = columns_[size_t(i)];
                if (column < 0) continue;
                BlendTexel(row ? row + size_t(column) * 4 : nullptr, cr, cg, cb, ca, out);
            }
        }
        return;
    }

    for (int y = y0; y <= y1; ++y) {
        float dy = float(y) + 0.5f - oy;
        float dx0 = float(x0) + 0.5f - ox;
        float s = dx0 * is_x + dy * is_y, t = dx0 * it_x + dy * it_y;
        uint8_t* out = &pixels_[(size_t(y) * size_t(width_) + size_t(x0)) * 4];
        for (int x = x0; x <= x1; ++x, s += is_x, t += it_x, out += 4) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            if (texels) {
                int tx = std::min(int(srcX + s * srcW), sprite->rect.x + sprite->rect.w - 1);
                int ty = std::max(int(srcY - t * srcH - 1e-4f), sprite->rect.y);
                BlendTexel(&texels[(size_t(ty) * size_t(texW) + size_t(tx)) * 4], cr, cg, cb, ca, out);
            } else {
                BlendTexel(nullptr, cr, cg, cb, ca, out);
            }
        }
    }
}

// Tints the texel (none: a solid colour) by the quad's colour, in 256ths, and lays it over
// the pixel by its alpha.
inline void SoftwareRasterizer::BlendTexel(const uint8_t* texel, int cr, int cg, int cb, int ca,
                                           uint8_t* out) {
    int r, g, b, a;
    if (texel) {
        if (texel[3] == 0) return;
        r = (texel[0] * cr) >> 8, g = (texel[1] * cg) >> 8, b = (texel[2] * cb) >> 8;
        a = (texel[3] * ca) >> 8;
    } else {
        r = std::min(cr, 255), g = std::min(cg, 255), b = std::min(cb, 255), a = std::min(ca, 255);
    }
    if (a >= 255) {
        out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = 255;
        return;
    }
    int inv = 255 - a;
    out[0] = uint8_t((r * a + out[0] * inv + 127) / 255);
    out[1] = uint8_t((g * a + out[1] * inv + 127) / 255);
    out[2] = uint8_t((b * a + out[2] * inv + 127) / 255);
    out[3] = uint8_t(a + (out[3] * inv + 127) / 255);
}

bool SoftwareRasterizer::SavePng(const std::filesystem::path& file, std::string& error, int scale) const {
    if (width_ <= 0 || height_ <= 0) {
        error = file.string() + ": nothing has been drawn yet";
        return false;
    }
    scale = std::clamp(scale, 1, 16);
    const std::vector<uint8_t>* image = &pixels_;
    std::vector<uint8_t> scaled;
    if (scale > 1) {
        size_t w = size_t(width_) * size_t(scale);
        scaled.resize(w * size_t(height_) * size_t(scale) * 4);
        for (size_t y = 0; y < size_t(height_) * size_t(scale); ++y)
            for (size_t x = 0; x < w; ++x)
                std::memcpy(&scaled[(y * w + x) * 4],
                            &pixels_[((y / size_t(scale)) * size_t(width_) + x / size_t(scale)) * 4], 4);
        image = &scaled;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->data()), width_ * scale,
                                           height_ * scale, 32, width_ * scale * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = MemorySize;
    rw->seek = NoSeek;
    rw->read = NoRead;
    rw->write = AppendBytes;
    rw->close = CloseMemory;
    int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0 || png.empty()) {
        error = file.string() + ": cannot make the PNG (" + IMG_GetError() + ")";
        return false;
    }
    return WriteWhole(file, png, error);
}

}  // namespace engine
