#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerQueue.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Scene;
class GameObject;
class Canvas;
class Selectable;
class PixelFont;
class Registry;
class DrawList;

/// The scene's user interface: its canvases, the layout of their widgets on the screen,
/// the pointer events of the frame and the drawing of the widgets over the world.
/// Behaviours and the app reach it as `scene.System<UiSystem>()`.
///
/// In the UI phase it takes the frame's ordered pointer changes from the scene's Input (the
/// window's mouse and fingers), then every event of `pointers()` (what tests and tools
/// push), in order, and hands each to the widgets (button handlers run there); in the Render phase it draws
/// every active canvas into the renderer's draw list as screen quads, canvases by sorting order, widgets in
/// the order of the hierarchy. Layout is worked out from the rectangles each time it is
/// needed, so a change shows at once; nothing is cached between frames.
class UiSystem final : public SceneSystem {
public:
    /// `registry` names the component methods widget events call (UiBinding).
    UiSystem(Scene& scene, const PixelFont* font, const Registry& registry);
    ~UiSystem() override;

    /// Where tests and tools put pointer events for the next UI phase (the window's pointers
    /// come through the Input system).
    PointerQueue& pointers() { return queue_; }
    const PointerRouter& router() const { return *router_; }

    /// The screen the canvases cover, in logical pixels: the renderer's logical screen
    /// unless a size was set here (tests lay out for other screens this way).
    Vector2 screenSize() const;
    /// A zero size follows the renderer again.
    void SetScreenSize(Vector2 size) { screenOverride_ = size; }

    /// Where a widget's rectangle lies now; empty when it is not under an active canvas.
    std::optional<RectFrame> FrameOf(const GameObject& object) const;
    /// The frame a widget is laid out in (its parent's, or the canvas's for a top widget).
    std::optional<RectFrame> ParentFrameOf(const GameObject& object) const;
    /// The object of the topmost visible graphic that catches pointers at a screen point.
    GameObject* Raycast(Vector2 screen) const;

    /// The widget last pressed (shown in its selected state), or null.
    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object) { selected_ = ObjectRef(object); }

    /// Keyboard and pad focus of the menus.
    FocusNavigator& navigator() { return *navigator_; }
    const Canvas* RootCanvasOf(const GameObject& object) const;
    const Registry& registry() const { return registry_; }

    /// The engine's pixel font (texts without a font of their own use it).
    const PixelFont* font() const { return font_; }

    // --- Registration, used by the components themselves. ---
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Selectable& selectable);
    void Remove(Selectable& selectable);

    void OnUi() override;
    void OnRender() override;
    void OnEndOfFrame() override;

    /// Draws every canvas into `list` (the Render phase does this with the renderer's list).
    void Draw(DrawList& list);

private:
    template <class Visit>
    void Walk(GameObject& object, const RectFrame& frame, const Visit& visit) const;
    GameObject* HitWalk(GameObject& object, const RectFrame& frame, Vector2 screen) const;
    void SortCanvases();

    Scene& scene_;
    const PixelFont* font_;
    const Registry& registry_;
    PointerQueue queue_;
    std::vector<PointerEvent> taking_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<FocusNavigator> navigator_;
    std::vector<Canvas*> canvases_;         // by sorting order once sorted; removed ones null until compacted
    std::vector<Selectable*> selectables_;  // removed ones null until compacted
    bool canvasesDirty_ = false;
    bool selectablesDirty_ = false;
    Vector2 screenOverride_;
    ObjectRef selected_;
};

}  // namespace engine
