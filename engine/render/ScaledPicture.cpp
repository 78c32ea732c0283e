#include "engine/render/ScaledPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/SoftwareRasterizer.h"

namespace engine {

int ScaledPicture::RedShift(uint32_t format) {
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return 16;
    if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) return 0;
    return -1;
}

namespace {

// One row of the rasteriser's R, G, B, A bytes as 32-bit pixels with red at `shift` (16 or
// 0), each `scale` times across. Fixed scales let the compiler unroll the copies.
template <int kScale>
void ExpandRow(const uint8_t* in, int width, int shift, uint32_t* out, int scale) {
    const int n = kScale > 0 ? kScale : scale;
    for (int x = 0; x < width; ++x, in += 4) {
        uint32_t v;
        std::memcpy(&v, in, 4);
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
        v = SDL_Swap32(v);  // red in the low byte, as on a little-endian machine
#endif
        uint32_t p = shift ? ((v & 0xffu) << 16) | (v & 0xff00u) | ((v >> 16) & 0xffu) : v;
        p |= 0xff000000u;
        for (int k = 0; k < n; ++k) *out++ = p;
    }
}

// Copies a finished row into the window. The window's pixels are only written, never read
// back here, and a frame of them is larger than the caches: stores that go straight to
// memory spare reading each line in before it is overwritten.
void StoreRow(uint8_t* to, const uint32_t* from, size_t bytes) {
#ifdef __SSE2__
    if ((reinterpret_cast<uintptr_t>(to) & 15) == 0 && bytes % 16 == 0) {
        auto* out = reinterpret_cast<__m128i*>(to);
        const auto* in = reinterpret_cast<const __m128i*>(from);
        for (size_t i = 0; i < bytes / 16; ++i) _mm_stream_si128(out + i, _mm_load_si128(in + i));
        return;
    }
#endif
    std::memcpy(to, from, bytes);
}

}  // namespace

void ScaledPicture::Write(const SoftwareRasterizer& raster, uint8_t* base, int pitch, int scale, int redShift,
                          bool whole) {
    const int width = raster.width(), height = raster.height();
    const uint8_t* in = raster.pixels().data();
    const size_t rowBytes = size_t(width) * 4, size = rowBytes * size_t(height);
    // What the window shows already, as the rasteriser drew it: runs of a row that are the
    // same this frame (the sky while the view scrolls sideways, the HUD, a still view) are
    // left as they are, and the window's pixels written only where the picture changed.
    if (shown_.size() != size) {
        shown_.assign(size, 0);
        whole = true;
    }
    constexpr int kRun = 32;  // pixels of the rasteriser's row compared at once
    if (row_.size() < size_t(kRun * scale) + 4) row_.resize(size_t(kRun * scale) + 4);
    uint32_t* row = row_.data();  // 16-byte aligned within row_
    while (reinterpret_cast<uintptr_t>(row) & 15) ++row;
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = in + size_t(y) * rowBytes;
        uint8_t* seen = shown_.data() + size_t(y) * rowBytes;
        for (int x = 0; x < width; x += kRun) {
            const int n = std::min(kRun, width - x);
            const size_t bytes = size_t(n) * 4, at = size_t(x) * 4;
            if (!whole && std::memcmp(src + at, seen + at, bytes) == 0) continue;
            std::memcpy(seen + at, src + at, bytes);
            switch (scale) {
                case 1:
                    ExpandRow<1>(src + at, n, redShift, row, 1);
                    break;
                case 2:
                    ExpandRow<2>(src + at, n, redShift, row, 2);
                    break;
                case 3:
                    ExpandRow<3>(src + at, n, redShift, row, 3);
                    break;
                default:
                    ExpandRow<0>(src + at, n, redShift, row, scale);
                    break;
            }
            // The run `scale` times down.
            uint8_t* to = base + size_t(y) * size_t(scale) * size_t(pitch) + at * size_t(scale);
            for (int k = 0; k < scale; ++k)
                StoreRow(to + size_t(k) * size_t(pitch), row, bytes * size_t(scale));
        }
    }
#ifdef __SSE2__
    _mm_sfence();  // the stores above are seen before the window is shown
#endif
}

}  // namespace engine
