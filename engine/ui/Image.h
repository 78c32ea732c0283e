#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// A picture stretched over its widget's rectangle, or a plain rectangle of its colour
/// when it has no sprite.
class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    /// Keeps the sprite's proportions, fitted inside the rectangle and centred on it.
    bool preserveAspect = false;
    /// Drawn instead of `sprite` while set: a button's picture for its current state.
    /// Not saved in scene files; `sprite` stays the normal picture.
    const Sprite* overrideSprite = nullptr;

    /// The picture drawn now.
    const Sprite* shownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void Draw(DrawList& list, const RectFrame& frame, int32_t order) const override;
};

}  // namespace engine
