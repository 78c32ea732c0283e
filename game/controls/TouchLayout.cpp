/*
 * Turns the stored touch settings into layout values and shapes the touch area of the buttons. The
 * size functions work on the kSizes table, Mirror flips a rectangle in place, and GiveReach first
 * measures all buttons on screen and then pads each image according to its neighbours. Nothing is
 * kept between calls, so GiveReach has to run again after buttons move or change size.
 */
#include "game/controls/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/ButtonPosition.h"
#include "game/progress/SettingsKeys.h"

namespace game {

bool TouchLayout::LeftHanded(const engine::Settings& settings) {
    return settings.GetInt(keys::leftHanded) == 1;
}

// Accepts just the values in kSizes: a stored 125 comes back as 125, a stored 90 as 100.
int32_t TouchLayout::SizePercent(const engine::Settings& settings) {
    int32_t stored = settings.GetInt(keys::buttonSize);
    for (int32_t size : kSizes)
        if (size == stored) return size;
    return 100;
}

// The loop stops one short of the end, so 125 and any value not in the table both fall through to
// 75.
int32_t TouchLayout::NextSize(int32_t percent) {
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i)
        if (kSizes[i] == percent) return kSizes[i + 1];
    return kSizes[0];
}

const char* TouchLayout::SizeName(int32_t percent) {
    return percent < 100 ? "SMALL" : percent > 100 ? "LARGE" : "MEDIUM";
}

// Anchors 0.8 to 1 become 0 to 0.2, pivot 1 becomes 0 and position -20 becomes 20. The old minimum
// is saved first because it is overwritten before the new maximum is worked out from it.
void TouchLayout::Mirror(engine::RectTransform& rect) {
    float minX = rect.anchorMin.x;
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - minX;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

namespace {

struct Box {
    engine::Vector2 lo, hi;                // screen pixels
    float pixelsPerUnitX, pixelsPerUnitY;  // screen pixels per canvas unit
};

}  // namespace

// Both passes use the same index, so a null or frameless button still gets a box to keep boxes[i]
// in step with buttons[i].
void TouchLayout::GiveReach(std::span<ButtonPosition* const> buttons) {
    std::vector<Box> boxes;
    for (ButtonPosition* b : buttons) {
        engine::RectTransform* rect = b ? b->rectTransform.Get() : nullptr;
        auto frame = rect ? rect->Frame() : std::nullopt;
        if (!frame) {
            boxes.push_back({{0, 0}, {-1, -1}, 1, 1});  // never faces anything
            continue;
        }
        boxes.push_back(
            {frame->ScreenMin(), frame->ScreenMax(), std::fabs(frame->scale.x), std::fabs(frame->scale.y)});
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Image* image = buttons[i] ? buttons[i]->image.Get() : nullptr;
        if (!image) continue;
        const Box& me = boxes[i];
        const float reach = buttons[i]->reach;
        float left = reach, right = reach, bottom = reach, top = reach;
        for (size_t j = 0; j < buttons.size(); ++j) {
            const Box& other = boxes[j];
            if (j == i || other.hi.x < other.lo.x) continue;
            // Gaps in canvas units; a side faces the other when their spans overlap across it
            // once both have their reach.
            float pad = 2 * reach;
            bool rowsMeet = other.lo.y - pad * me.pixelsPerUnitY < me.hi.y &&
                            other.hi.y + pad * me.pixelsPerUnitY > me.lo.y;
            bool columnsMeet = other.lo.x - pad * me.pixelsPerUnitX < me.hi.x &&
                               other.hi.x + pad * me.pixelsPerUnitX > me.lo.x;
            // Both gaps are halved so that two neighbours meet in the middle. With reach 20 and 2
            // pixels per unit, a gap of 60 pixels is 30 units and leaves 15; a gap of 100 pixels
            // would allow 25, so 20 stays. Pictures that overlap in x limit neither left nor
            // right.
            if (rowsMeet && other.lo.x >= me.hi.x)
                right = std::min(right, (other.lo.x - me.hi.x) / me.pixelsPerUnitX / 2);
            if (rowsMeet && other.hi.x <= me.lo.x)
                left = std::min(left, (me.lo.x - other.hi.x) / me.pixelsPerUnitX / 2);
            if (columnsMeet && other.lo.y >= me.hi.y)
                top = std::min(top, (other.lo.y - me.hi.y) / me.pixelsPerUnitY / 2);
            if (columnsMeet && other.hi.y <= me.lo.y)
                bottom = std::min(bottom, (me.lo.y - other.hi.y) / me.pixelsPerUnitY / 2);
        }
        image->raycastPadding = {std::max(left, 0.0f), std::max(right, 0.0f), std::max(bottom, 0.0f),
                                 std::max(top, 0.0f)};
    }
}

}  // namespace game
