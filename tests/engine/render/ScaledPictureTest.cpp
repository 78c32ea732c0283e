// The rasteriser's picture written into a window's pixels: each pixel a scale × scale block in
// the window's channel order, and after the first time only the runs of a row that changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ScaledPicture.h"
#include "engine/render/SoftwareRasterizer.h"

namespace {

constexpr int kWidth = 40, kHeight = 3;  // two runs a row: pixels 0 to 31 and 32 to 39
constexpr uint32_t kUntouched = 0x12345678;

// A picture of the background colour with, when asked, one red pixel at (x, y) from the top.
void Draw(engine::SoftwareRasterizer& raster, int redX = -1, int redY = -1) {
    engine::DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    list.view.background = {0, 0.5f, 1, 1};  // (0, 128, 255)
    if (redX >= 0)
        list.AddScreen(
            engine::DrawQuad::Solid({float(redX), float(kHeight - 1 - redY)}, {1, 1}, {1, 0, 0, 1}));
    raster.Render(list);
}

// The window's pixels: rows of kWidth × scale pixels and a few more (a pitch wider than the picture).
struct Window {
    explicit Window(int s)
        : scale(s), pitch((kWidth * s + 3) * 4), pixels(size_t(pitch / 4) * kHeight * s, kUntouched) {}
    uint8_t* base() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(pitch / 4) + size_t(x)]; }
    void Mark() { std::fill(pixels.begin(), pixels.end(), kUntouched); }
    int scale, pitch;
    std::vector<uint32_t> pixels;
};

TEST(ScaledPicture, EachPixelBecomesABlockInTheWindowsChannelOrder) {
    const struct {
        uint32_t format;
        uint32_t background, red;
    } formats[] = {{SDL_PIXELFORMAT_RGB888, 0xff0080ffu, 0xffff0000u},
                   {SDL_PIXELFORMAT_ABGR8888, 0xffff8000u, 0xff0000ffu}};
    for (const auto& f : formats)
        for (int scale : {1, 2, 3, 5}) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(f.format)) + ", scale " + std::to_string(scale));
            engine::SoftwareRasterizer raster;
            Draw(raster, 7, 1);
            Window window(scale);
            engine::ScaledPicture picture;
            picture.Write(raster, window.base(), window.pitch, scale,
                          engine::ScaledPicture::RedShift(f.format), true);
            for (int y = 0; y < kHeight * scale; ++y)
                for (int x = 0; x < kWidth * scale; ++x)
                    ASSERT_EQ(window.At(x, y), x / scale == 7 && y / scale == 1 ? f.red : f.background)
                        << "at " << x << ", " << y;
            EXPECT_EQ(window.At(kWidth * scale, 0), kUntouched) << "nothing is written past the picture";
        }
    EXPECT_EQ(engine::ScaledPicture::RedShift(SDL_PIXELFORMAT_RGB565), -1);
}

TEST(ScaledPicture, OnlyTheRunsThatChangedAreWrittenAgain) {
    const int scale = 2;
    const int shift = engine::ScaledPicture::RedShift(SDL_PIXELFORMAT_RGB888);
    engine::SoftwareRasterizer raster;
    engine::ScaledPicture picture;
    Window window(scale);
    Draw(raster);
    picture.Write(raster, window.base(), window.pitch, scale, shift, true);

    // The same picture again: nothing is written.
    window.Mark();
    picture.Write(raster, window.base(), window.pitch, scale, shift, false);
    for (uint32_t p : window.pixels) ASSERT_EQ(p, kUntouched);

    // One pixel changed in the second run of the middle row: that run alone is written.
    Draw(raster, 35, 1);
    picture.Write(raster, window.base(), window.pitch, scale, shift, false);
    for (int y = 0; y < kHeight * scale; ++y)
        for (int x = 0; x < kWidth * scale; ++x) {
            bool inRun = y / scale == 1 && x / scale >= 32;
            uint32_t want = !inRun ? kUntouched : x / scale == 35 ? 0xffff0000u : 0xff0080ffu;
            ASSERT_EQ(window.At(x, y), want) << "at " << x << ", " << y;
        }

    // Asked for whole (the window's pixels were made anew), all of it is written.
    window.Mark();
    picture.Write(raster, window.base(), window.pitch, scale, shift, true);
    EXPECT_EQ(window.At(0, 0), 0xff0080ffu);
    EXPECT_EQ(window.At(35 * scale, 1 * scale), 0xffff0000u);
}

}  // namespace
