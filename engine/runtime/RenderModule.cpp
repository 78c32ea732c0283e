/*
 * Connects the drawing code to the engine: it teaches the asset store to load sheets, sprites and
 * animation controllers, describes the drawing components to the registry, and adds three systems
 * to the scene. InstallRender runs these steps once, with settings taken from the project file.
 * The loaders build on one another through the store, as a sprite is found by first loading its
 * sheet. The registered names and help texts are data kept beside pointers to the C++ members.
 */
#include "engine/runtime/RenderModule.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/RenderConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/render/TilemapSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// The loaders outlive this function, so they hold the folder paths by value. The store is held by
// reference, which works because it belongs to the engine and the loaders are registered in that
// same store.
void RegisterLoaders(Engine& engine) {
    AssetStore& assets = engine.assets();
    std::filesystem::path sprites = engine.assetsDir() / "sprites";
    std::filesystem::path animations = engine.assetsDir() / "animations";
    assets.RegisterLoader<SpriteSheet>([sprites](const std::string& name, std::string& error) {
        return SpriteSheet::Load(sprites, name, error);
    });
    assets.RegisterLoader<Sprite>(
        [&assets, sprites](const std::string& name, std::string& error) -> std::unique_ptr<Sprite> {
            // A sprite is named "sheet/sprite" and split at the first slash: "hero/run" gives
            // sheet "hero" and sprite "run", and "a/b/c" gives sheet "a" and sprite "b/c". Without
            // a slash, substr(0, npos) keeps the whole name as the sheet and the sprite name is
            // empty.
            size_t slash = name.find('/');
            std::string sheetName = name.substr(0, slash);
            std::string spriteName = slash == std::string::npos ? std::string() : name.substr(slash + 1);
            // The sheet is asked for through the store and not read directly, and `error` is
            // passed along so the reason for a failed sheet reaches whoever wanted the sprite.
            const SpriteSheet* sheet = assets.Load<SpriteSheet>(sheetName, &error);
            if (!sheet) return nullptr;
            const Sprite* sprite = sheet->Find(spriteName);
            if (!sprite) {
                error = "no sprite \"" + spriteName + "\" in sheet \"" + sheetName + "\" (" +
                        (sprites / (sheetName + ".json")).string() + "); it has:";
                // Lists the sheet's sprites so a misspelt name is easy to correct. Names carry the
                // sheet's name and one separator in front, which substr removes: "hero/run" is
                // listed as "run". The entry named just like the sheet must be skipped, because
                // cutting at size + 1 would lie past its end and throw.
                for (const Sprite& s : sheet->sprites())
                    if (s.name != sheetName) error += " " + s.name.substr(sheetName.size() + 1);
                return nullptr;
            }
            // The store gets its own copy of the sprite, so the Sprite asset is an object apart
            // from the one inside the sheet.
            return std::make_unique<Sprite>(*sprite);
        });
    // The controller loader is handed the store as well as its folder, so it can reach other
    // assets while it loads.
    assets.RegisterLoader<AnimatorController>(
        [&assets, animations](const std::string& name, std::string& error) {
            return AnimatorController::Load(animations, name, assets, error);
        });
}

// Each Field call ties a quoted name to a member and a help text. The quoted names stand apart
// from the C++ ones: renaming a member leaves them unchanged, while editing a string changes the
// name the registry knows. Keep the help texts in step with what the component does, as they state
// units and special values such as null or 0.
void RegisterClasses(Registry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite, "picture drawn at the object's place; null draws nothing")
        .Field("color", &SpriteRenderer::color, "multiplies the sprite's colours; alpha 0 is invisible")
        .Field("flipX", &SpriteRenderer::flipX, "mirrors the picture left-right about its pivot")
        .Field("flipY", &SpriteRenderer::flipY, "mirrors the picture up-down about its pivot")
        .Field("sortingOrder", &SpriteRenderer::sortingOrder, "higher orders draw in front");
    // orthographicSize is half a height: 5 shows 10 world units from bottom to top, and with a
    // viewAspect of 1.5 the view is 15 units wide.
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize, "half the view's height, world units")
        .Field("nearClipPlane", &Camera::nearClipPlane,
               "distance in front of the camera where the view begins, world units")
        .Field("farClipPlane", &Camera::farClipPlane, "distance where the view ends, world units")
        .Field("backgroundColor", &Camera::backgroundColor, "fills the view behind every sprite")
        .Field("viewAspect", &Camera::viewAspect,
               "width over height the view keeps on any screen (bars beside it); 0 follows the screen");
    // The offset is added to the target's place, so a target at (3, 2, 0) with an offset of (0, 1,
    // -10) puts the camera's goal at (3, 3, -10).
    registry.Register<CameraRig>("CameraRig")
        .Field("target", &CameraRig::target, "object followed; null stays put")
        .Field("offset", &CameraRig::offset,
               "added to the target's position, world units (z keeps the camera in front)")
        .Field("smoothTime", &CameraRig::smoothTime, "seconds to catch up with the target; 0 follows exactly")
        .Field("snapOnStart", &CameraRig::snapOnStart, "jumps onto the target when the scene starts");
    // A factor is the share of camera movement seen on screen: at factorX 0.25, a camera that
    // moves 10 units makes the picture slide by 2.5. The movement is measured from `origin`, where
    // the picture stands exactly where it was placed.
    registry.Register<ParallaxLayer>("ParallaxLayer")
        .Field("sprite", &ParallaxLayer::sprite, "the background picture")
        .Field("color", &ParallaxLayer::color, "multiplies the picture's colours")
        .Field("factorX", &ParallaxLayer::factorX,
               "share of the camera's sideways movement shown: 1 like the world, 0 fixed on screen")
        .Field("factorY", &ParallaxLayer::factorY, "the same for up-down movement")
        .Field("origin", &ParallaxLayer::origin,
               "camera position at which the picture stands where it is placed")
        .Field("repeatX", &ParallaxLayer::repeatX, "repeat the picture sideways to fill the view")
        .Field("drift", &ParallaxLayer::drift,
               "units a second the picture moves by itself (snow, ash, fireflies); it repeats along a "
               "drifting axis")
        .Field("sortingOrder", &ParallaxLayer::sortingOrder, "draw order; backgrounds use low orders");
    // `columns` counts tiles in the picture and `width` counts cells in the grid; they are
    // independent. With a width of 10, cells[23] is the fourth cell of the third row from the top,
    // and 40 cells make 4 rows, as the grid has no height field of its own.
    registry.Register<TilemapRenderer>("TilemapRenderer")
        .Field("sheet", &TilemapRenderer::sheet, "the whole tileset picture, a sheet's name")
        .Field("tileWidth", &TilemapRenderer::tileWidth, "tile width in the picture, pixels")
        .Field("tileHeight", &TilemapRenderer::tileHeight, "tile height in the picture, pixels")
        .Field("margin", &TilemapRenderer::margin, "pixels around the picture's tiles")
        .Field("spacing", &TilemapRenderer::spacing, "pixels between the picture's tiles")
        .Field("columns", &TilemapRenderer::columns, "tiles per row of the picture")
        .Field("width", &TilemapRenderer::width, "cells per row of the grid")
        .Field("cells", &TilemapRenderer::cells, "tile numbers row by row from the top, -1 for none")
        .Field("pixelsPerUnit", &TilemapRenderer::pixelsPerUnit, "picture pixels per world unit")
        .Field("sortingOrder", &TilemapRenderer::sortingOrder, "higher draws in front")
        .Field("color", &TilemapRenderer::color, "multiplies the tiles' colours");
    registry.Register<Animator>("Animator")
        .Field("controller", &Animator::controller,
               "animation state machine (file in animations/); null leaves the sprite alone")
        .Field("speed", &Animator::speed, "playback speed: 1 normal, 0 frozen, at most 100");
}

}  // namespace

// Needs an engine whose project file has been read, which its constructor does. Call it before
// loading scenes that use these components or assets, since their classes and loaders become known
// here.
void InstallRender(Engine& engine, Backend backend) {
    (void)backend;  // both backends draw the same list; only who shows it differs
    RegisterLoaders(engine);
    RegisterClasses(engine.registry());
    // Read once at install time, so later changes to the project data don't reach the renderer
    // through this copy.
    RenderConfig config = RenderConfig::FromProject(engine.project(), engine.log());
    // The lambda runs before AddSystemInstaller returns and adds the systems to the one scene that
    // lives as long as the engine. A second call of InstallRender would add them again.
    engine.AddSystemInstaller([config](Scene& scene) {
        scene.AddSystem(std::make_unique<RenderSystem>(scene, config));
        scene.AddSystem(std::make_unique<AnimationSystem>(scene));
        scene.AddSystem(std::make_unique<TilemapSystem>(scene));
    });
}

}  // namespace engine
