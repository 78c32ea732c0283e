#include "engine/render/SdlRenderBackend.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t ToByte(float v) { return uint8_t(std::lround(math::Clamp01(v) * 255.0f)); }

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const RenderConfig& config)
    : renderer_(renderer), config_(config) {
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, config_.width,
                                config_.height);
    if (!screen_) {
        error_ = std::string("cannot make the screen texture: ") + SDL_GetError();
        return;
    }
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    SDL_RenderSetLogicalSize(renderer_, config_.width, config_.height);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    uint8_t texel[4] = {255, 255, 255, 255};
    if (white_) {
        SDL_UpdateTexture(white_, nullptr, texel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    vertices_.reserve(4 * 1024);
    indices_.reserve(6 * 1024);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [serial, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
    if (screen_) SDL_DestroyTexture(screen_);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.serial());
    if (it != textures_.end()) return it->second;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (t) {
        SDL_UpdateTexture(t, nullptr, texture.pixels(), texture.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    textures_.emplace(texture.serial(), t);
    return t;
}

void SdlRenderBackend::Flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderBackend::Append(const DrawList& list, bool world, const Space& space) {
    for (const DrawQuad& q : world ? list.world() : list.screen()) {
        if (q.color.a <= 0) continue;
        SDL_Texture* texture = white_;
        float u0 = 0, u1 = 1, v0 = 1, v1 = 0;  // texture coordinates of the bottom-left and top-right corners
        if (q.sprite && q.sprite->texture) {
            texture = Upload(*q.sprite->texture);
            float tw = float(q.sprite->texture->width()), th = float(q.sprite->texture->height());
            const PixelRect& r = q.sprite->rect;
            u0 = (float(r.x) + q.uvMin.x * float(r.w)) / tw;
            u1 = (float(r.x) + q.uvMax.x * float(r.w)) / tw;
            v0 = (float(r.y + r.h) - q.uvMin.y * float(r.h)) / th;
            v1 = (float(r.y + r.h) - q.uvMax.y * float(r.h)) / th;
        }
        if (!texture) continue;
        if (texture != batchTexture_) {
            Flush();
            batchTexture_ = texture;
        }
        float rad = q.rotation * math::kDeg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        float ux = cs * q.size.x * space.scale, uy = -sn * q.size.x * space.scale;
        float vx = -sn * q.size.y * space.scale, vy = -cs * q.size.y * space.scale;
        float px = q.position.x * space.scale + space.offsetX, py = space.offsetY - q.position.y * space.scale;
        float ox = px - q.pivot.x * ux - q.pivot.y * vx, oy = py - q.pivot.x * uy - q.pivot.y * vy;
    if (q.rotation == 0) {
        // Upright pixel art starts on a whole pixel, so each texel covers whole screen pixels
        // (a centred pivot on an odd-sized sprite would otherwise split every texel in two).
        // Half way rounds right and up on screen (image rows count downwards).
        ox = std::floor(ox + 0.5f);
        oy = std::ceil(oy - 0.5f);
    }
        SDL_Color c{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
        int base = int(vertices_.size());
        vertices_.push_back({{ox, oy}, c, {u0, v0}});
        vertices_.push_back({{ox + ux, oy + uy}, c, {u1, v0}});
        vertices_.push_back({{ox + ux + vx, oy + uy + vy}, c, {u1, v1}});
        vertices_.push_back({{ox + vx, oy + vy}, c, {u0, v1}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
}

void SdlRenderBackend::Present(const DrawList& list) {
    if (!screen_) return;
    SDL_SetRenderTarget(renderer_, screen_);
    const Color& bg = list.view.background;
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);
    batchTexture_ = nullptr;
    float w = float(config_.width), h = float(config_.height);
    if (list.view.hasCamera) {
        float scale = h / (2 * list.view.halfHeight);
        // The view moves in whole screen pixels, so still sprites keep their shape while it glides.
        Append(list, true, {scale, std::floor(w * 0.5f - list.view.center.x * scale + 0.5f),
                            std::floor(h * 0.5f + list.view.center.y * scale + 0.5f)});
    }
    Append(list, false, {1, 0, h});
    Flush();

    SDL_SetRenderTarget(renderer_, nullptr);
    const Color& lb = config_.letterbox;
    SDL_SetRenderDrawColor(renderer_, ToByte(lb.r), ToByte(lb.g), ToByte(lb.b), 255);
    SDL_RenderClear(renderer_);
    SDL_Rect whole{0, 0, config_.width, config_.height};
    SDL_RenderCopy(renderer_, screen_, nullptr, &whole);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
