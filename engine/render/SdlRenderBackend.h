#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/RenderConfig.h"

namespace engine {

class DrawList;
class Texture;

/// Draws the frame's draw list with an SDL_Renderer: into a target texture of the logical
/// screen's size, which is then scaled up by a whole number into the window with bars
/// around it (SDL's logical size with integer scaling), so pixels stay square and sharp at
/// any window size; or, when the player asks for smooth scaling, filtered up to fill the
/// window as far as its shape allows. Each quad is one SDL_RenderCopyEx (SDL batches them), which every SDL
/// renderer, the software one included, draws texel-exact.
class SdlRenderBackend {
public:
    /// Takes an existing renderer (the app owns the window and the renderer).
    SdlRenderBackend(SDL_Renderer* renderer, const RenderConfig& config);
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

    SDL_Renderer* renderer_;
    RenderConfig config_;
    SDL_Texture* screen_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    SDL_Texture* white_ = nullptr;  // a 1x1 white texel: solid rectangles use the same path as sprites
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::string error_;
    bool smooth_ = false;
};

}  // namespace engine
