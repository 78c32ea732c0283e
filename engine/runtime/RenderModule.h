#pragma once
#include "engine/runtime/Modules.h"

namespace engine {

class Engine;

/// Registers the render module: the asset loaders for sprite sheets ("hero"), sprites
/// ("hero/run0") and animations (assets/animations/NAME.json), the component classes
/// SpriteRenderer, Camera, CameraRig and Animator, and each scene's RenderSystem and
/// AnimationSystem. Both backends build the same draw list; the window draws it with
/// SdlRenderBackend, headless runs with SoftwareRasterizer when a picture is asked for.
void InstallRender(Engine& engine, Backend backend);

}  // namespace engine
