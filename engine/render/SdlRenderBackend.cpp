#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/PixelSnap.h"
#include "engine/render/ScaledPicture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t ToByte(float v) {
    // Clamping first keeps the result within a byte; rounding turns 0.5 into 128, not 127.
    return uint8_t(std::lround(math::Clamp01(v) * 255.0f));
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const RenderConfig& config, bool rasterize)
    : renderer_(renderer), config_(config), rasterize_(rasterize) {
    if (rasterize_) {
        raster_ = std::make_unique<SoftwareRasterizer>();
        // The picture is kept in the window's own format, so the copy to the window is a
        // plain stretch with no conversion of each pixel.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        uint32_t format = window ? SDL_GetWindowPixelFormat(window) : uint32_t(SDL_PIXELFORMAT_UNKNOWN);
        screenFormat_ = SDL_PIXELFORMAT_ABGR8888;
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ||
            format == SDL_PIXELFORMAT_BGR888)
            screenFormat_ = format;
    }
    if (!MakeScreen(config_.width, config_.height)) return;
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    uint8_t texel[4] = {255, 255, 255, 255};
    if (white_) {
        SDL_UpdateTexture(white_, nullptr, texel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

bool SdlRenderBackend::MakeScreen(int width, int height) {
    if (screen_) SDL_DestroyTexture(screen_);
    screen_ =
        SDL_CreateTexture(renderer_, screenFormat_,
                          rasterize_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, width, height);
    if (!screen_) {
        error_ = std::string("cannot make the screen texture: ") + SDL_GetError();
        return false;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    SDL_SetTextureScaleMode(screen_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer_, width, height);
    return true;
}

void SdlRenderBackend::SetSmooth(bool smooth) {
    smooth_ = smooth;
    SDL_RenderSetIntegerScale(renderer_, smooth ? SDL_FALSE : SDL_TRUE);
    if (screen_) SDL_SetTextureScaleMode(screen_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [serial, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
    if (screen_) SDL_DestroyTexture(screen_);
    if (picture_) SDL_DestroyTexture(picture_);
}

// Pixels are copied once per serial, so later changes to them under the same serial do not show.
SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.serial());
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    if (t) {
        SDL_UpdateTexture(t, nullptr, texture.pixels(), texture.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    // A failed creation is stored as null too: it is not tried again each frame, and Append skips
    // the quad.
    textures_.emplace(texture.serial(), t);
    return t;
}

void SdlRenderBackend::Append(const DrawList& list, bool world, const Space& space) {
    for (const DrawQuad& q : world ? list.world() : list.screen()) {
        if (q.color.a <= 0 || q.size.x == 0 || q.size.y == 0) continue;
        SDL_Texture* texture = white_;
        SDL_Rect src{0, 0, 1, 1};
        if (q.sprite && q.sprite->texture) {
            texture = Upload(*q.sprite->texture);
            const PixelRect& r = q.sprite->rect;
            // Whole texels: pixel art shows no fractions of a texel. uv runs up, rows run down.
            int x0 = r.x + int(std::lround(q.uvMin.x * float(r.w))),
                x1 = r.x + int(std::lround(q.uvMax.x * float(r.w)));
            int y0 = r.y + r.h - int(std::lround(q.uvMax.y * float(r.h)));
            int y1 = r.y + r.h - int(std::lround(q.uvMin.y * float(r.h)));
            src = {x0, y0, x1 - x0, y1 - y0};
            if (src.w <= 0 || src.h <= 0) continue;
        }
        if (!texture) continue;
        // The quad before it turns, in screen pixels (y down): a mirrored side lies on the
        // pivot's other side.
        float w = std::fabs(q.size.x) * space.scale, h = std::fabs(q.size.y) * space.scale;
        float px = q.position.x * space.scale + space.offsetX,
              py = space.offsetY - q.position.y * space.scale;
        float fx = q.size.x < 0 ? 1 - q.pivot.x : q.pivot.x;
        float fy = q.size.y < 0 ? 1 - q.pivot.y : q.pivot.y;
        float left = px - fx * w, bottom = py + fy * h;
        if (q.rotation == 0) {
            // As the software rasteriser does: upright quads cover whole pixels edge by edge,
            // so neighbours meet without a seam (SDL's software renderer would also cut a
            // fractional width down to whole pixels, opening a gap after every tile).
            PixelBox box = PixelBox::Snap(left, left + w, bottom - h, bottom);
            left = float(box.left);
            bottom = float(box.bottom);
            w = float(box.right - box.left);
            h = float(box.bottom - box.top);
            if (w <= 0 || h <= 0) continue;
        }
        SDL_FRect dst{left, bottom - h, w, h};
        SDL_FPoint pivot{px - dst.x, py - dst.y};
        int flip = (q.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (q.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(q.color.a));
        // SDL turns clockwise on a screen whose y runs down; ours turn counter-clockwise.
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, -double(q.rotation), &pivot,
                          SDL_RendererFlip(flip));
    }
}

void SdlRenderBackend::Present(const DrawList& list) {
    // The logical screen follows the window's shape (RenderConfig::fillWindow).
    if ((list.width != screenWidth_ || list.height != screenHeight_) && !MakeScreen(list.width, list.height))
        return;
    if (!screen_) return;
    if (rasterize_) {
        PresentRasterized(list);
        return;
    }
    DrawQuads(list);
    const Color& lb = config_.letterbox;
    SDL_SetRenderDrawColor(renderer_, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b), 255);
    SDL_RenderClear(renderer_);
    SDL_Rect whole{0, 0, screenWidth_, screenHeight_};
    SDL_RenderCopy(renderer_, screen_, nullptr, &whole);
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::PresentRasterized(const DrawList& list) {
    raster_->Render(list);
    if (smooth_) {
        // Smooth scaling fills the window as far as its shape allows, filtered between whole
        // multiples: SDL stretches the picture of the logical size from the screen texture.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(screen_, nullptr, &pixels, &pitch) != 0) return;
        writer_.Write(*raster_, static_cast<uint8_t*>(pixels), pitch, 1,
                      ScaledPicture::RedShift(screenFormat_), true);
        SDL_UnlockTexture(screen_);
        const Color& lb = config_.letterbox;
        SDL_SetRenderDrawColor(renderer_, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b), 255);
        SDL_RenderClear(renderer_);
        SDL_Rect whole{0, 0, list.width, list.height};
        SDL_RenderCopy(renderer_, screen_, nullptr, &whole);
        SDL_RenderPresent(renderer_);
        // Back to sharp scaling, the window is painted whole again.
        paintedPixels_ = nullptr;
        clearedW_ = clearedH_ = 0;
        return;
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return;
    // The largest whole scale that fits, centred: the viewport SDL's integer logical size
    // gives, so the pointer lands where the picture shows.
    const int scale = std::max(1, std::min(outW / list.width, outH / list.height));
    const int left = std::max(0, (outW - list.width * scale) / 2),
              top = std::max(0, (outH - list.height * scale) / 2);
    // Where it can, the picture goes straight into the window's own pixels: SDL's software
    // renderer draws into them too and shows them as they are, so a copy through a texture
    // would only move every pixel once more.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (surface && surface->w == outW && surface->h == outH && surface->format->BytesPerPixel == 4 &&
        ScaledPicture::RedShift(surface->format->format) >= 0 && list.width * scale <= outW &&
        list.height * scale <= outH) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        bool whole = false;
        if (surface->pixels != paintedPixels_ || outW != clearedW_ || outH != clearedH_ ||
            scale != pictureScale_) {
            // The bars only change with the window (or when SDL makes its pixels anew):
            // they are painted then, not every frame.
            const Color& lb = config_.letterbox;
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGB(surface->format, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b)));
            paintedPixels_ = surface->pixels;
            clearedW_ = outW;
            clearedH_ = outH;
            pictureScale_ = scale;
            whole = true;
        }
        auto* base =
            static_cast<uint8_t*>(surface->pixels) + size_t(top) * size_t(surface->pitch) + size_t(left) * 4;
        writer_.Write(*raster_, base, surface->pitch, scale, ScaledPicture::RedShift(surface->format->format),
                      whole);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_RenderPresent(renderer_);
        return;
    }
    // Otherwise the picture is made at the window's whole scale in a texture, which SDL then
    // copies into the window row by row instead of stretching it pixel by pixel.
    if (!picture_ || scale != pictureScale_ || list.width * scale != pictureWidth_ ||
        list.height * scale != pictureHeight_) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, screenFormat_, SDL_TEXTUREACCESS_STREAMING,
                                     list.width * scale, list.height * scale);
        if (!picture_) return;
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        pictureScale_ = scale;
        pictureWidth_ = list.width * scale;
        pictureHeight_ = list.height * scale;
    }
    if (outW != clearedW_ || outH != clearedH_) {
        // SDL's software renderer keeps the window's pixels from frame to frame, so the bars
        // are painted once, not every frame.
        const Color& lb = config_.letterbox;
        SDL_SetRenderDrawColor(renderer_, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b), 255);
        SDL_RenderClear(renderer_);
        clearedW_ = outW;
        clearedH_ = outH;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return;
    // A locked texture's pixels are not kept from the last frame: all of them are written.
    writer_.Write(*raster_, static_cast<uint8_t*>(pixels), pitch, scale,
                  ScaledPicture::RedShift(screenFormat_), true);
    SDL_UnlockTexture(picture_);
    SDL_Rect whole{0, 0, list.width, list.height};
    SDL_RenderCopy(renderer_, picture_, nullptr, &whole);
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::DrawQuads(const DrawList& list) {
    SDL_SetRenderTarget(renderer_, screen_);
    const DrawView& view = list.view;
    const Color& out = view.hasCamera ? view.outside : view.background;
    SDL_SetRenderDrawColor(renderer_, ToByte(out.r), ToByte(out.g), ToByte(out.b), 255);
    SDL_RenderClear(renderer_);
    float h = float(list.height);
    if (view.hasCamera) {
        const ScreenRect& vp = view.viewport;
        // Target rows run down from the top of the screen.
        SDL_Rect inside{vp.x, list.height - vp.y - vp.height, vp.width, vp.height};
        const Color& bg = view.background;
        SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderFillRect(renderer_, &inside);
        SDL_RenderSetClipRect(renderer_, &inside);
        float scale = float(vp.height) / (2 * view.halfHeight);
        float cx = float(vp.x) + float(vp.width) * 0.5f, cy = h - float(vp.y) - float(vp.height) * 0.5f;
        // The view moves in whole screen pixels, so still sprites keep their shape while it glides.
        Append(list, true,
               {scale, std::floor(cx - view.center.x * scale + 0.5f),
                std::floor(cy + view.center.y * scale + 0.5f)});
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    Append(list, false, {1, 0, h});
    SDL_SetRenderTarget(renderer_, nullptr);
}

}  // namespace engine
