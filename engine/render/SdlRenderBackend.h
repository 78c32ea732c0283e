#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderConfig.h"
#include "engine/render/ScaledPicture.h"

namespace engine {

class DrawList;
class Texture;
class SoftwareRasterizer;

/// Draws the frame's draw list with an SDL_Renderer: into a target texture of the logical
/// screen's size, which is then scaled up by a whole number into the window with bars
/// around it (SDL's logical size with integer scaling), so pixels stay square and sharp at
/// any window size; or, when the player asks for smooth scaling, filtered up to fill the
/// window as far as its shape allows. Each quad is one SDL_RenderCopyEx (SDL batches them), which every SDL
/// renderer, the software one included, draws texel-exact.
///
/// On SDL's software renderer (a machine without a graphics card) the frame is drawn by the
/// SoftwareRasterizer instead and the finished picture copied to the window once: SDL's
/// software renderer makes and blends each quad through temporary surfaces and converts
/// every texel between pixel formats, which costs several times the frame's own work,
/// while the rasteriser draws straight into one image. The window then shows exactly the
/// headless picture, at every window size.
class SdlRenderBackend {
public:
    /// Takes an existing renderer (the app owns the window and the renderer); `rasterize`
    /// draws with the SoftwareRasterizer and only copies the picture through the renderer.
    SdlRenderBackend(SDL_Renderer* renderer, const RenderConfig& config, bool rasterize = false);
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    /// False (with `error()`) when the screen texture could not be made.
    bool ok() const { return screen_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Draws the list and shows it.
    void Present(const DrawList& list);
    /// Smooth: the picture fills the window as far as its shape allows, filtered between
    /// whole multiples; sharp (the default): whole multiples only, with bars around.
    void SetSmooth(bool smooth);
    bool smooth() const { return smooth_; }

private:
    struct Space {
        float scale, offsetX, offsetY;
    };
    SDL_Texture* Upload(const Texture& texture);
    /// (Re)makes the target texture for a logical screen of this size.
    bool MakeScreen(int width, int height);
    void Append(const DrawList& list, bool world, const Space& space);
    /// Draws the frame quad by quad through the renderer into the screen texture.
    void DrawQuads(const DrawList& list);
    /// Draws the frame with the rasteriser and shows it.
    void PresentRasterized(const DrawList& list);

    SDL_Renderer* renderer_;
    RenderConfig config_;
    bool rasterize_ = false;
    std::unique_ptr<SoftwareRasterizer> raster_;
    uint32_t screenFormat_ = SDL_PIXELFORMAT_RGBA32;
    SDL_Texture* screen_ = nullptr;
    // The rasteriser's picture at the window's whole scale, and the window size whose bars
    // have been painted.
    SDL_Texture* picture_ = nullptr;
    int pictureScale_ = 0, pictureWidth_ = 0, pictureHeight_ = 0;
    int clearedW_ = 0, clearedH_ = 0;
    const void* paintedPixels_ = nullptr;  // the window pixels the bars were painted into
    ScaledPicture writer_;                 // the rasteriser's picture into the window's pixels
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    SDL_Texture* white_ = nullptr;  // a 1x1 white texel: solid rectangles use the same path as sprites
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::string error_;
    bool smooth_ = false;
};

}  // namespace engine
