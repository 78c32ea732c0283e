/*
 * Converts points between world, viewport and screen space for an orthographic view, and finds the
 * scene's main camera. The conversions rest on pixelRect(), which fits the view's shape into the
 * render system's current logical screen. Nothing is cached, so a changed screen size or
 * viewAspect counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

Camera* CameraOf(GameObject* o) {
    Camera* c = o ? o->GetComponent<Camera>() : nullptr;
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

Camera* Camera::main(const Scene& scene) {
    // The tag index makes this a lookup, not a scan of the scene.
    return CameraOf(scene.FindWithTag("MainCamera"));
}

Camera* Camera::main(const Scene& scene, Scene::Tag mainCamera) {
    return CameraOf(scene.FindWithTag(mainCamera));
}

int Camera::pixelWidth() const {
    auto* rs = scene().System<RenderSystem>();
    return rs ? rs->screenWidth() : RenderConfig{}.width;
}

int Camera::pixelHeight() const {
    auto* rs = scene().System<RenderSystem>();
    return rs ? rs->screenHeight() : RenderConfig{}.height;
}

ScreenRect Camera::ViewRect(int width, int height, float viewAspect) {
    // The negated test also sends a NaN shape to the whole screen, along with zero and negative
    // ones.
    if (!(viewAspect > 0) || width <= 0 || height <= 0) return {0, 0, width, height};
    int w = width, h = height;
    // At 16/9, a 600 × 270 screen gives a view 480 wide at x = 60, and a 480 × 300 screen one 270
    // high at y = 15.
    if (float(width) > float(height) * viewAspect)
        w = std::max(1, int(std::lround(float(height) * viewAspect)));
    else
        h = std::max(1, int(std::lround(float(width) / viewAspect)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

ScreenRect Camera::pixelRect() const {
    return ViewRect(pixelWidth(), pixelHeight(), viewAspect);
}

float Camera::aspect() const {
    ScreenRect r = pixelRect();
    return float(r.width) / float(r.height);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 eye = transform().position();
    float hh = orthographicSize;
    float hw = hh * aspect();
    // Stretches 0..1 to -1..1 around the eye: with orthographicSize 1.35 and aspect 16/9, v.x = 1
    // lies 2.4 units to its right.
    return {eye.x + (v.x * 2 - 1) * hw, eye.y + (v.y * 2 - 1) * hh, eye.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 eye = transform().position();
    float hh = orthographicSize;
    float hw = hh * aspect();
    return {(w.x - eye.x) / (2 * hw) + 0.5f, (w.y - eye.y) / (2 * hh) + 0.5f, w.z - eye.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    ScreenRect r = pixelRect();
    // Nothing is clamped: a point in the bars beside the view comes out below 0 or above 1.
    return {(s.x - float(r.x)) / float(r.width), (s.y - float(r.y)) / float(r.height), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    ScreenRect r = pixelRect();
    return {float(r.x) + v.x * float(r.width), float(r.y) + v.y * float(r.height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

}  // namespace engine
