#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

/// One rectangle to draw: a sprite's picture, or a solid colour when `sprite` is null.
///
/// Geometry: the quad's pivot point sits at `position`; the quad spans `size` around it
/// (the pivot divides it as `pivot` says) and turns by `rotation` about it. A negative
/// size component mirrors the quad about its pivot, as a negative scale does.
/// World quads are in world units, seen through the frame's camera; screen quads are in
/// logical pixels of the game's screen, (0, 0) at its bottom-left corner, y up, drawn over
/// every world quad.
struct DrawQuad {
    /// Null: a solid rectangle of `color`.
    const Sprite* sprite = nullptr;
    /// Where the pivot goes (world units or logical pixels).
    Vector2 position;
    /// Full width and height (world units or logical pixels); negative mirrors.
    Vector2 size{1, 1};
    /// Where the pivot lies in the quad, as a fraction: (0, 0) bottom-left, (0.5, 0.5) centre.
    Vector2 pivot{0.5f, 0.5f};
    /// Degrees counter-clockwise about the pivot.
    float rotation = 0;
    /// Multiplies the sprite's colours; alpha 0 is invisible, 1 opaque.
    Color color;
    /// Lower draws first (further back); equal orders keep the order they were added in.
    int32_t order = 0;
    /// The part of the sprite's rectangle shown, as fractions from its bottom-left corner
    /// (a bar that fills up shows uvMax.x < 1 with a matching narrower size).
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};

    /// A sprite at its own size times `scale` (world units when used as a world quad).
    static DrawQuad ForSprite(const Sprite& sprite, Vector2 position, Vector2 scale = {1, 1});
    /// A solid colour rectangle with its bottom-left corner at `corner`.
    static DrawQuad Solid(Vector2 corner, Vector2 size, Color color, int32_t order = 0);
};

/// A rectangle of the logical screen in whole pixels, (x, y) its bottom-left corner.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

/// What the camera shows this frame: the world rectangle drawn into `viewport`.
struct DrawView {
    /// World point at the viewport's centre.
    Vector2 center;
    /// Half the view's height in world units (the camera's orthographic size).
    float halfHeight = 1;
    /// Fills the viewport before any world quad is drawn.
    Color background{0, 0, 0, 1};
    /// Where on the screen the world shows; world quads are cut off at its edges. The
    /// whole screen unless the camera keeps its own shape (Camera::viewAspect).
    ScreenRect viewport;
    /// Fills the screen outside the viewport (the bars beside a view of fixed shape).
    Color outside{0, 0, 0, 1};
    /// False when the scene has no camera: only screen quads and the background show.
    bool hasCamera = false;
};

/// The frame's pictures, built anew each frame and handed to a backend to draw: the
/// window's SDL renderer, or the software rasteriser for headless screenshots.
///
/// Timing: the render system clears the list in the frame's Input phase, adds every
/// visible sprite renderer in the Render phase, and sorts it at the end of the frame, so
/// any scene system (the canvas, a debug overlay) may add quads in its own OnRender. The
/// list keeps its capacity from frame to frame: adding allocates nothing once it has grown.
class DrawList {
public:
    void Clear();
    void AddWorld(const DrawQuad& quad);
    void AddScreen(const DrawQuad& quad);
    /// Sorts both lists by order, keeping the adding order among equals.
    void Sort();

    /// In drawing order once sorted.
    const std::vector<DrawQuad>& world() const { return world_; }
    const std::vector<DrawQuad>& screen() const { return screen_; }

    DrawView view;
    /// The logical screen in pixels (project.json "render": {"width", "height"}).
    int width = 480;
    int height = 270;

private:
    // Sorting by (order, sequence) keeps equal orders in adding order without the buffer
    // a stable sort would allocate.
    struct Keyed {
        int64_t key;
        uint32_t index;
    };
    static void SortList(std::vector<DrawQuad>& list, std::vector<Keyed>& keys,
                         std::vector<DrawQuad>& scratch);
    std::vector<DrawQuad> world_;
    std::vector<DrawQuad> screen_;
    std::vector<Keyed> keys_;
    std::vector<DrawQuad> scratch_;
};

}  // namespace engine
