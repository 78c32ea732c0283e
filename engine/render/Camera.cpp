#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main(const Scene& scene) {
    // The tag index makes this a lookup, not a scan of the scene.
    GameObject* o = scene.FindWithTag("MainCamera");
    Camera* c = o ? o->GetComponent<Camera>() : nullptr;
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

int Camera::pixelWidth() const {
    auto* rs = scene().System<RenderSystem>();
    return rs ? rs->screenWidth() : RenderConfig{}.width;
}

int Camera::pixelHeight() const {
    auto* rs = scene().System<RenderSystem>();
    return rs ? rs->screenHeight() : RenderConfig{}.height;
}

float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 eye = transform().position();
    float hh = orthographicSize;
    float hw = hh * aspect();
    return {eye.x + (v.x * 2 - 1) * hw, eye.y + (v.y * 2 - 1) * hh, eye.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 eye = transform().position();
    float hh = orthographicSize;
    float hw = hh * aspect();
    return {(w.x - eye.x) / (2 * hw) + 0.5f, (w.y - eye.y) / (2 * hh) + 0.5f, w.z - eye.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

}  // namespace engine
