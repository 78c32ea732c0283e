#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace engine {

struct SceneDesc;

/// The scene's loading calls, for the engine's own tools that fill a scene from a description
/// they read themselves (the scene-file fuzz target) instead of through Engine::LoadScene.
/// Game code never includes this: it loads scenes by name through the engine.
class SceneInternals {
public:
    /// Clears the scene and makes the objects of `desc` in it, as a scene load does.
    static void Load(Scene& scene, const std::string& name, const SceneDesc& desc) {
        scene.Clear();
        scene.SetName(name);
        scene.Populate(desc);
    }
    static void Clear(Scene& scene) { scene.Clear(); }
};

}  // namespace engine
