/*
 * Holds decoded images as tightly packed RGBA bytes. Load has SDL_image decode the file, converts
 * the result to one layout and copies it out, so the texture keeps no SDL surface.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

namespace {
// Atomic, so textures made on different threads still get different serials.
std::atomic<uint64_t> nextSerial{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), serial_(nextSerial++) {
    // Pads with zeros or cuts the data to the exact size, which Pixel relies on when it indexes
    // after checking just x and y.
    rgba_.resize(size_t(width_) * size_t(height_) * 4, 0);
}

uint32_t Texture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::unique_ptr<Texture> Texture::Load(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = file.string() + ": cannot read the image (" + IMG_GetError() + ")";
        return nullptr;
    }
    // One pixel layout for every image, whatever the file held (palette, RGB, grey).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = file.string() + ": cannot convert the image to RGBA (" + SDL_GetError() + ")";
        return nullptr;
    }
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be longer than its w * 4 bytes of pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_unique<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine
