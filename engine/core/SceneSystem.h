#pragma once

namespace engine {

class Scene;

/// A per-scene service with its own place in the frame: the physics world, the input state,
/// the canvas, the renderer. Engine modules add one to every scene; behaviours reach it
/// through Scene::System<T>(), never through a global.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// Frame phase 1: key states, axes, pointer and touch events of this frame.
    virtual void OnInput() {}
    /// Frame phase 2: pointer events reach the widgets; button handlers run.
    virtual void OnUi() {}
    /// Frame phase 3, once per fixed step of `step` seconds.
    virtual void OnFixedStep(float step) { (void)step; }
    /// Frame phase 7, after the behaviours' LateUpdate.
    virtual void OnLate() {}
    /// Frame phase 8.
    virtual void OnRender() {}
    /// Frame phase 9, after destroyed objects are gone.
    virtual void OnEndOfFrame() {}
    /// A scene load has emptied the scene; the new scene's objects are made next. A system
    /// that keeps copies of outside state (a file) drops them here, so each scene sees the
    /// state as it stands when it loads.
    virtual void OnSceneLoad() {}
    /// Sorts systems of one phase; lower runs first.
    virtual int Order() const { return 0; }
};

}  // namespace engine
