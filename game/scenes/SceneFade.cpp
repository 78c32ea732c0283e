/*
 * Turns a wait's length into the game time at which the picture must be black; without a
 * RenderSystem in the scene, both functions do nothing.
 */
#include "game/scenes/SceneFade.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace game {

void SceneFade::Ahead(engine::Scene& scene, float seconds) {
    if (auto* render = scene.System<engine::RenderSystem>())
        render->effects().FadeOutBy(scene.time().time + double(seconds), kOutSeconds);
}

void SceneFade::Cancel(engine::Scene& scene) {
    if (auto* render = scene.System<engine::RenderSystem>()) render->effects().Clear();
}

}  // namespace game
