// The window's backend draws the same pixels as the software rasteriser. SDL's software
// renderer on a plain surface stands in for the window, so no display is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "tests/support/SceneRunner.h"

namespace {

// The list drawn by the window's backend on SDL's software renderer into a new surface of the
// list's size (the caller frees it), or null with the reason as a test failure.
SDL_Surface* DrawnThroughSdl(const engine::DrawList& list, const engine::RenderConfig& config) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ADD_FAILURE() << SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        ADD_FAILURE() << SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    bool ok = false;
    {
        engine::SdlRenderBackend backend(renderer, config);
        ok = backend.ok();
        if (ok)
            backend.Present(list);
        else
            ADD_FAILURE() << backend.error();
    }
    SDL_DestroyRenderer(renderer);
    if (!ok) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Draws the scene's last frame both ways and counts the pixels that differ by more than
// rounding; `screenWidth` > 0 gives the logical screen another shape first.
void ExpectSamePicture(const char* scene, int screenWidth = 0) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    auto* rs = runner.scene().System<engine::RenderSystem>();
    if (screenWidth > 0) rs->SetScreenSize(screenWidth, 270);
    ASSERT_TRUE(runner.Load(scene));
    // Each renderer resamples a turned picture its own way; upright ones must match.
    runner.Find("Banana")->transform().SetRotation(0);
    runner.Frames(30);
    const engine::DrawList& list = rs->drawList();

    SDL_Surface* surface = DrawnThroughSdl(list, rs->config());
    ASSERT_NE(surface, nullptr);
    engine::SoftwareRasterizer raster;
    raster.Render(list);

    // Half-transparent pixels may round one step apart; anything more is a different picture.
    int differing = 0, far = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < list.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < list.width; ++x) {
            uint32_t want = raster.Pixel(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(row[x * 4 + c]) - int(want >> (8 * c) & 0xff)));
            differing += worst > 0;
            far += worst > 3;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    EXPECT_EQ(far, 0) << differing << " pixels differ slightly";
}

TEST(SdlRenderBackend, DrawsTheDemoLikeTheSoftwareRasterizer) {
    ExpectSamePicture("Demo");
}

// A phone's 600 x 270: the view of fixed shape between its bars, the HUD over everything.
TEST(SdlRenderBackend, DrawsAViewOfFixedShapeOnAWideScreenLikeTheSoftwareRasterizer) {
    ExpectSamePicture("DemoLevel", 600);
}

// A window between whole multiples (700 x 400 for a 480 x 270 screen): sharp scaling shows
// the picture once over with bars around it; smooth scaling fills the window's width.
TEST(SdlRenderBackend, SmoothScalingFillsAWindowBetweenWholeMultiplesAndSharpKeepsBars) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    auto* rs = runner.scene().System<engine::RenderSystem>();
    ASSERT_TRUE(runner.Load("Demo"));
    runner.Frames(30);
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "sharp");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 700, 400, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            engine::SdlRenderBackend backend(renderer, rs->config());
            backend.SetSmooth(smooth);
            backend.Present(rs->drawList());
        }
        // A pixel 30 from the left on the middle row: a bar when sharp (the picture is
        // 480 wide, from 110), the picture when smooth.
        SDL_LockSurface(surface);
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + 200 * surface->pitch;
        int brightness = row[30 * 4] + row[30 * 4 + 1] + row[30 * 4 + 2];
        SDL_UnlockSurface(surface);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        if (smooth)
            EXPECT_GT(brightness, 60) << "the picture reaches the edge";
        else
            EXPECT_EQ(brightness, 0) << "the letterbox bar";
    }
}

}  // namespace

// Tiles side by side at a scale between whole multiples (18.5 pixels a unit) meet without a
// pixel of background between them, in both backends: each edge lands on a whole pixel,
// the same pixel for the two tiles that share it.
TEST(SdlRenderBackend, TilesMeetWithoutSeamsBetweenWholeScales) {
    engine::DrawList list;
    list.width = 111;
    list.height = 37;
    list.view.hasCamera = true;
    list.view.viewport = {0, 0, 111, 37};
    list.view.halfHeight = 1;
    list.view.center = {0.013f, 0.007f};
    list.view.background = {0, 0, 0, 1};
    for (int i = -3; i < 3; ++i) {
        engine::DrawQuad tile = engine::DrawQuad::Solid({float(i), -1}, {1, 2}, {1, 1, 1, 1});
        list.AddWorld(tile);
    }
    engine::SoftwareRasterizer raster;
    raster.Render(list);
    SDL_Surface* surface = DrawnThroughSdl(list, engine::RenderConfig{});
    ASSERT_NE(surface, nullptr);
    int rasterGaps = 0, sdlGaps = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < list.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < list.width; ++x) {
            rasterGaps += (raster.Pixel(x, y) & 0xffffff) != 0xffffff;
            sdlGaps += row[x * 4] != 255;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    EXPECT_EQ(rasterGaps, 0);
    EXPECT_EQ(sdlGaps, 0);
}
