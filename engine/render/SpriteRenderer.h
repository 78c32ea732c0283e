#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;
class RenderSystem;

/// Draws a sprite at its object's place: position, rotation and scale from the transform
/// (a negative scale mirrors it), tinted by `color`, in front of lower `sortingOrder`s.
/// Switched off (or on an inactive object) it draws nothing.
class SpriteRenderer : public Component {
public:
    /// The picture; null draws nothing.
    const Sprite* sprite = nullptr;
    /// Multiplies the sprite's colours; alpha 0 is invisible, 1 opaque.
    Color color;
    /// Mirrors the picture left-right / up-down about the sprite's pivot.
    bool flipX = false;
    bool flipY = false;
    /// Higher orders draw in front; equal orders in the order the renderers were switched on.
    int32_t sortingOrder = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    uint32_t slot_ = 0;  // place in the render system's list while registered
};

}  // namespace engine
