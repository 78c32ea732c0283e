/*
 * Registers the renderer with its scene's RenderSystem on enable, when there is one, and removes
 * it on disable.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    if (auto* system = scene().System<RenderSystem>()) system->Add(*this);
}

void SpriteRenderer::OnDisable() {
    if (system_) system_->Remove(*this);
}

}  // namespace engine
