#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderConfig.h"
#include "engine/render/ScreenEffects.h"

namespace engine {

class SpriteRenderer;
class Camera;
class CameraRig;
class ParallaxLayer;

/// The scene's renderer: it keeps the enabled sprite renderers, cameras and camera rigs of
/// the scene (each registers itself when enabled, so no frame walks the object tree), moves
/// the rigs in the Late phase and builds the frame's draw list in the Render phase.
///
/// Other systems reach it as `scene.System<RenderSystem>()`: the canvas adds its widgets to
/// `drawList()` as screen quads from its own OnRender, and reads `screenWidth()` /
/// `screenHeight()` for the size of the logical screen.
class RenderSystem final : public SceneSystem {
public:
    RenderSystem(Scene& scene, const RenderConfig& config);

    /// The frame's pictures; complete and sorted once Engine::Frame has returned.
    DrawList& drawList() { return drawList_; }
    const DrawList& drawList() const { return drawList_; }
    const RenderConfig& config() const { return config_; }
    /// False: frames set the view and the screen effects go on (their own shade or flash may
    /// still be listed) but put no sprites, tiles, backdrops or canvas in the draw list: a
    /// headless run draws only the frame it writes. True by default.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }
    /// The logical screen in pixels; screen points of the camera, the pointer and the
    /// canvas are in these pixels, (0, 0) at the bottom-left.
    int screenWidth() const { return drawList_.width; }
    int screenHeight() const { return drawList_.height; }
    /// Changes the logical screen (the window took another shape; RenderConfig::ScreenFor
    /// gives the size). Takes effect for everything that asks from now on.
    void SetScreenSize(int width, int height);

    /// Shake, flash and fade of the picture, applied to each frame's draw list; a scene that
    /// starts fades in from black when the project asks for it (RenderConfig::fadeIn).
    ScreenEffects& effects() { return effects_; }

    /// The camera of the object tagged "MainCamera" (active, with an enabled Camera), or null.
    Camera* mainCamera() const;

    void OnInput() override;
    void OnLate() override;
    void OnRender() override;
    void OnEndOfFrame() override;
    /// Each scene starts from black when the project fades scenes in; nothing of the last
    /// scene's shake or flash carries over.
    void OnSceneLoad() override;
    /// Late and Render run after the game's own systems, so the camera sees where things went.
    int Order() const override { return 100; }

    // --- Registration, used by the components themselves. ---
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(CameraRig& rig);
    void Remove(CameraRig& rig);
    void Add(ParallaxLayer& layer);
    void Remove(ParallaxLayer& layer);
    /// Renderers currently drawn when visible (for tests and statistics).
    size_t rendererCount() const { return rendererCount_; }

private:
    template <class T>
    static void Compact(std::vector<T*>& list, bool& dirty);
    void DrawRenderers();
    void DrawLayers(float left, float right, float bottom, float top);

    Scene& scene_;
    RenderConfig config_;
    Scene::Tag mainCameraTag_;
    bool drawing_ = true;
    DrawList drawList_;
    ScreenEffects effects_;
    std::vector<SpriteRenderer*> renderers_;  // in enabling order; removed entries are null until compacted
    std::vector<CameraRig*> rigs_;
    std::vector<ParallaxLayer*> layers_;  // a handful per scene; removed entries are null until compacted
    size_t rendererCount_ = 0;
    bool renderersDirty_ = false;
    bool rigsDirty_ = false;
    bool layersDirty_ = false;
};

}  // namespace engine
