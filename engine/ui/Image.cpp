/*
 * Turns an image's laid-out frame into one screen quad that carries the shown sprite, the tinted
 * colour and the draw order. A frame without width or height adds nothing, which also keeps the
 * divisions by its size away from zero.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectFrame.h"

namespace engine {

void Image::Draw(DrawList& list, const RectFrame& frame, int32_t order) const {
    if (frame.size.x == 0 || frame.size.y == 0) return;
    DrawQuad q;
    q.sprite = shownSprite();
    q.color = DrawColor();
    q.order = order;
    q.pivot = {-frame.min.x / frame.size.x, -frame.min.y / frame.size.y};
    Vector2 size = frame.size;
    Vector2 centreShift;
    if (preserveAspect && q.sprite && q.sprite->rect.w > 0 && q.sprite->rect.h > 0) {
        float aspect = float(q.sprite->rect.w) / float(q.sprite->rect.h);
        // In a 200 by 100 rectangle a square picture gives 2 > 1, so it becomes 100 by 100; a 4:1
        // picture gives 2 < 4 and becomes 200 by 50.
        Vector2 fitted = std::fabs(size.x / size.y) > aspect ? Vector2{size.y * aspect, size.y}
                                                             : Vector2{size.x, size.x / aspect};
        // Centred in the rectangle: the pivot keeps its fraction of the fitted picture.
        Vector2 centre = frame.min + size * 0.5f;
        Vector2 fittedMin = centre - fitted * 0.5f;
        centreShift = fittedMin + Vector2{fitted.x * q.pivot.x, fitted.y * q.pivot.y};
        size = fitted;
    }
    q.position = frame.ToScreen(centreShift);
    q.size = {size.x * frame.scale.x, size.y * frame.scale.y};
    list.AddScreen(q);
}

}  // namespace engine
