#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA image in memory: 8 bits per channel, straight (not premultiplied) alpha, rows
/// from the top of the image down. Sprite sheets load one from a PNG; code may make one
/// from pixels (tests, generated placeholders, a font atlas). The software rasteriser reads
/// the pixels directly; the window backend uploads each texture once, on first use, and
/// keys its copy by `serial()`, so a texture must live as long as it is drawn.
class Texture {
public:
    /// `rgba` holds width × height × 4 bytes.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    /// Reads a PNG (or any format SDL_image knows); null with `error` naming the file.
    static std::unique_ptr<Texture> Load(const std::filesystem::path& file, std::string& error);

    /// Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    /// width × height × 4 bytes, R, G, B, A.
    const uint8_t* pixels() const { return rgba_.data(); }
    /// The pixel at (x, y), y counted from the top row; as 0xAABBGGRR (R in the low byte).
    uint32_t Pixel(int x, int y) const;
    /// Unique for the process: backends key their uploaded copies by it.
    uint64_t serial() const { return serial_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
    uint64_t serial_ = 0;
};

}  // namespace engine
