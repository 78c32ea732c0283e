/*
 * Builds each frame's draw list from components that register themselves and are held here as
 * plain pointers. OnInput empties the list, OnLate moves the camera rigs, OnRender sets the view
 * from the main camera, adds layers and sprites and applies the screen effects, and OnEndOfFrame
 * sorts. Removing a component only nulls its entry and marks its list dirty; Compact closes the
 * gaps later, so entries don't shift under a loop that is walking them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene, const RenderConfig& config)
    : scene_(scene), config_(config), mainCameraTag_(scene.TagNamed("MainCamera")) {
    // From here on the draw list holds the current logical screen size, which SetScreenSize may
    // change; config_ keeps the project's.
    drawList_.width = config_.width;
    drawList_.height = config_.height;
    OnSceneLoad();
}

void RenderSystem::OnSceneLoad() {
    effects_.Clear();
    if (config_.fadeIn > 0) effects_.FadeIn(config_.fadeIn);
}

void RenderSystem::SetScreenSize(int width, int height) {
    // At least one pixel each way: ViewRect passes a zero-sized screen through unchanged, and
    // Camera::aspect() divides by the height.
    drawList_.width = std::max(1, width);
    drawList_.height = std::max(1, height);
}

Camera* RenderSystem::mainCamera() const {
    return Camera::main(scene_, mainCameraTag_);
}

// Closes the gaps in place and in order; n never passes the entry being read, so nothing is lost.
// [a, null, c] becomes [a, c], and for sprite renderers c's slot_ goes from 2 to 1. Without that
// update Remove would null the wrong entry.
template <class T>
void RenderSystem::Compact(std::vector<T*>& list, bool& dirty) {
    if (!dirty) return;
    uint32_t n = 0;
    for (T* item : list)
        if (item) {
            if constexpr (std::is_same_v<T, SpriteRenderer>) item->slot_ = n;
            list[n++] = item;
        }
    list.resize(n);
    dirty = false;
}

void RenderSystem::Add(SpriteRenderer& renderer) {
    // A set system_ marks a registered renderer, so adding it twice has no effect.
    if (renderer.system_) return;
    renderer.system_ = this;
    renderer.slot_ = uint32_t(renderers_.size());
    renderers_.push_back(&renderer);
    ++rendererCount_;
}

void RenderSystem::Remove(SpriteRenderer& renderer) {
    if (renderer.system_ != this) return;
    // slot_ finds the entry without a search. Erasing it instead would shift the later renderers
    // and leave their slots wrong.
    renderers_[renderer.slot_] = nullptr;
    renderer.system_ = nullptr;
    renderersDirty_ = true;
    --rendererCount_;
}

void RenderSystem::Add(CameraRig& rig) {
    if (rig.system_) return;
    rig.system_ = this;
    rigs_.push_back(&rig);
}

void RenderSystem::Remove(CameraRig& rig) {
    if (rig.system_ != this) return;
    for (auto& r : rigs_)
        if (r == &rig) r = nullptr;
    rig.system_ = nullptr;
    rigsDirty_ = true;
}

void RenderSystem::Add(ParallaxLayer& layer) {
    if (layer.system_) return;
    layer.system_ = this;
    layers_.push_back(&layer);
}

void RenderSystem::Remove(ParallaxLayer& layer) {
    if (layer.system_ != this) return;
    for (auto& l : layers_)
        if (l == &layer) l = nullptr;
    layer.system_ = nullptr;
    layersDirty_ = true;
}

void RenderSystem::OnInput() {
    drawList_.Clear();
}

void RenderSystem::OnLate() {
    float dt = scene_.time().deltaTime;
    // By index: a rig's move may switch another rig off (it is then skipped as null).
    for (size_t i = 0; i < rigs_.size(); ++i)
        if (CameraRig* rig = rigs_[i]) rig->Follow(dt);
    // Compacts only after the loop, since moving entries during it could make the index skip a
    // rig.
    Compact(rigs_, rigsDirty_);
}

void RenderSystem::OnRender() {
    Compact(renderers_, renderersDirty_);
    DrawView& view = drawList_.view;
    if (Camera* cam = mainCamera()) {
        Vector3 p = cam->transform().position();
        view.center = p.xy();
        // A zero or negative orthographicSize becomes 1e-4, so the view's half height stays
        // positive.
        view.halfHeight = std::max(cam->orthographicSize, 1e-4f);
        view.background = cam->backgroundColor;
        view.viewport = cam->pixelRect();
        view.outside = config_.letterbox;
        view.hasCamera = true;
        if (drawing_) DrawRenderers();
    } else {
        // Drops what the last camera set, including hasCamera. A default viewport is empty, so the
        // full screen has to be filled in afterwards.
        view = DrawView{};
        view.viewport = {0, 0, drawList_.width, drawList_.height};
    }
    // Runs with or without a camera, and even with drawing off. It follows both branches because
    // they assign the view and would overwrite a change made to it earlier.
    effects_.Apply(drawList_, scene_.time().unscaledDeltaTime, scene_.time().time);
}

void RenderSystem::DrawRenderers() {
    const DrawView& view = drawList_.view;
    // Uses the viewport's shape, not the screen's, so a view of fixed shape culls at its own
    // edges: halfHeight 1.35 in 480 × 270 pixels gives 2.4.
    float halfW = view.halfHeight * float(view.viewport.width) / float(std::max(1, view.viewport.height));
    float left = view.center.x - halfW, right = view.center.x + halfW;
    float bottom = view.center.y - view.halfHeight, top = view.center.y + view.halfHeight;
    // Layers go in first: sorting keeps the adding order among equals, so a layer lies behind a
    // sprite of the same order.
    DrawLayers(left, right, bottom, top);
    for (SpriteRenderer* r : renderers_) {
        if (!r || !r->sprite || r->color.a <= 0) continue;
        const Transform& t = r->transform();
        Vector3 pos = t.position();
        Vector3 scale = t.lossyScale();
        DrawQuad q = DrawQuad::ForSprite(*r->sprite, pos.xy(), {scale.x, scale.y});
        // Negates whatever sign the scale gave, so a flip on an already mirrored object turns it
        // back.
        if (r->flipX) q.size.x = -q.size.x;
        if (r->flipY) q.size.y = -q.size.y;
        // A circle around the pivot that holds the whole quad, however it is turned.
        float reach = std::fabs(q.size.x) + std::fabs(q.size.y);
        // With the pivot inside the quad, no corner is farther from it than the diagonal, and
        // width plus height is never less than that: a 3 × 4 quad has diagonal 5 and reach 7.
        if (pos.x + reach < left || pos.x - reach > right || pos.y + reach < bottom || pos.y - reach > top)
            continue;
        q.rotation = t.rotation();
        q.color = r->color;
        q.order = r->sortingOrder;
        drawList_.AddWorld(q);
    }
}

void RenderSystem::DrawLayers(float left, float right, float bottom, float top) {
    Compact(layers_, layersDirty_);
    const Vector2 camera = drawList_.view.center;
    for (ParallaxLayer* layer : layers_) {
        if (!layer || !layer->sprite || layer->color.a <= 0) continue;
        Vector3 scale = layer->transform().lossyScale();
        DrawQuad q = DrawQuad::ForSprite(*layer->sprite, layer->DrawnPosition(camera), {scale.x, scale.y});
        q.color = layer->color;
        q.order = layer->sortingOrder;
        float width = std::fabs(q.size.x), height = std::fabs(q.size.y);
        // An axis repeats when asked (repeatX) or when the picture drifts along it.
        bool acrossX = (layer->repeatX || layer->drift.x != 0) && width > 0;
        bool acrossY = layer->drift.y != 0 && height > 0;
        if (!acrossX && !acrossY) {
            drawList_.AddWorld(q);
            continue;
        }
        // Copies every `width` (and `height`) units: from the one that covers the view's left
        // (bottom) edge to the one that covers its right (top) edge.
        const Vector2 base = q.position;
        float leftEdge = base.x - layer->sprite->pivot.x * width;
        float bottomEdge = base.y - layer->sprite->pivot.y * height;
        // With leftEdge 1, width 4 and a view from -5 to 5, firstX is floor(-6 / 4) = -2 and
        // countX is ceil(1 + 2) = 3: copies start at -7, -3 and 1 and end at 5. An axis that
        // doesn't repeat gets first 0 and count 1, so the loops draw it once.
        float firstX = acrossX ? std::floor((left - leftEdge) / width) : 0;
        float firstY = acrossY ? std::floor((bottom - bottomEdge) / height) : 0;
        int countX = acrossX ? int(std::ceil((right - leftEdge) / width - firstX)) : 1;
        int countY = acrossY ? int(std::ceil((top - bottomEdge) / height - firstY)) : 1;
        for (int iy = 0; iy < countY; ++iy)
            for (int ix = 0; ix < countX; ++ix) {
                // Each copy is placed from base, not from the copy before it, so rounding errors
                // don't add up along the row.
                q.position = {base.x + (firstX + float(ix)) * width, base.y + (firstY + float(iy)) * height};
                drawList_.AddWorld(q);
            }
    }
}

void RenderSystem::OnEndOfFrame() {
    if (drawing_) drawList_.Sort();
}

}  // namespace engine
