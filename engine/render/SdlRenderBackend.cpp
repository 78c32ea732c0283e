#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/PixelSnap.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t ToByte(float v) {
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
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer_, width, height);
    return true;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [serial, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
    if (screen_) SDL_DestroyTexture(screen_);
    if (picture_) SDL_DestroyTexture(picture_);
}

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
    // The picture is made at the window's whole scale, so SDL copies it into the window
    // row by row instead of stretching it pixel by pixel.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return;
    int scale = std::max(1, std::min(outW / list.width, outH / list.height));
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
        // The bars only change when the window does: SDL's software renderer keeps the
        // window's pixels from frame to frame, so they are painted once, not every frame.
        const Color& lb = config_.letterbox;
        SDL_SetRenderDrawColor(renderer_, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b), 255);
        SDL_RenderClear(renderer_);
        clearedW_ = outW;
        clearedH_ = outH;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return;
    // R, G, B bytes into the window's 32-bit order, each pixel `scale` times across, each row
    // `scale` times down (SDL's general converter and stretch cost several times this loop).
    const uint8_t* in = raster_->pixels().data();
    const bool redHigh = screenFormat_ == SDL_PIXELFORMAT_RGB888 || screenFormat_ == SDL_PIXELFORMAT_ARGB8888;
    const int shiftR = redHigh ? 16 : 0, shiftB = redHigh ? 0 : 16;
    auto* base = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < list.height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(scale) * size_t(pitch));
        for (int x = 0; x < list.width; ++x, in += 4) {
            uint32_t p =
                uint32_t(in[0]) << shiftR | uint32_t(in[1]) << 8 | uint32_t(in[2]) << shiftB | 0xff000000u;
            for (int k = 0; k < scale; ++k) *out++ = p;
        }
        const uint8_t* first = base + size_t(y) * size_t(scale) * size_t(pitch);
        for (int k = 1; k < scale; ++k)
            std::memcpy(base + (size_t(y) * size_t(scale) + size_t(k)) * size_t(pitch), first,
                        size_t(pictureWidth_) * 4);
    }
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
