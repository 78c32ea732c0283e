#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"

namespace engine {

/// An orthographic camera looking along +z from its object's position: it shows a
/// rectangle of the world `orthographicSize` × 2 units high, as wide as the logical screen's
/// shape makes it, centred on the object's x and y. The object's rotation and scale are
/// not applied. The scene's main camera is the one on the object tagged "MainCamera".
///
/// Points: viewport points run from (0, 0) at the view's bottom-left to (1, 1) at its
/// top-right; screen points are logical screen pixels from (0, 0) at the screen's
/// bottom-left to (width, height) at its top-right (with a view of fixed shape, the view's
/// own corners lie inside the screen, at pixelRect()). The z of a viewport or screen point is the distance in
/// front of the camera, so z = nearClipPlane gives world points on the near plane.
class Camera : public Component {
public:
    /// Half the view's height, world units.
    float orthographicSize = 1.35f;
    /// Distance in front of the camera where the view begins, world units.
    float nearClipPlane = 0.3f;
    /// Distance where it ends, world units.
    float farClipPlane = 1000.0f;
    /// Fills the view behind every sprite.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Width over height of the view. 0: the screen's own shape (a wider screen shows more
    /// of the world). Above 0: the view keeps this shape, as large as fits the screen and
    /// centred in it, with bars beside it on a wider screen and above and below it on a
    /// taller one, so every screen shows the same part of the world (a level at 16/9 with
    /// orthographicSize 1.35 always shows 4.8 × 2.7 units).
    float viewAspect = 0;

    /// The main camera of `scene` (active, enabled, tagged "MainCamera"), or null.
    static Camera* main(const Scene& scene);
    /// The same through the scene's handle of the tag "MainCamera" (Scene::TagNamed), for
    /// asking each frame.
    static Camera* main(const Scene& scene, Scene::Tag mainCamera);

    /// Width over height of the view.
    float aspect() const;
    /// The logical screen in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Where the view lies on the logical screen, in whole pixels.
    ScreenRect pixelRect() const;
    /// The view's rectangle on a screen of `width` × `height` pixels for a given shape
    /// (0: the whole screen).
    static ScreenRect ViewRect(int width, int height, float viewAspect);
    /// Half the view's width, world units.
    float halfWidth() const { return orthographicSize * aspect(); }

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
};

}  // namespace engine
