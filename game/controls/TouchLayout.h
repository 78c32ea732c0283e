#pragma once
#include <cstdint>
#include <span>

namespace engine {
class RectTransform;
class Settings;
}  // namespace engine

namespace game {

class ButtonPosition;

/// The player's choices for the touch buttons beside where each one stands: a left-handed
/// layout (every button mirrored across the screen, so jump and throw sit under the left
/// thumb) and the buttons' size (small, medium as the scenes draw them, large), both kept in
/// the stored settings by the settings screen; and the reach of each button past its
/// picture.
class TouchLayout {
public:
    /// The sizes in percent of the scenes' own size, smallest first.
    static constexpr int32_t kSizes[] = {75, 100, 125};

    static bool LeftHanded(const engine::Settings& settings);
    /// The stored size in percent; 100 for an absent or unknown value.
    static int32_t SizePercent(const engine::Settings& settings);
    /// The size after `percent`: small, medium, large, then small again.
    static int32_t NextSize(int32_t percent);
    /// "SMALL", "MEDIUM" or "LARGE".
    static const char* SizeName(int32_t percent);

    /// Mirrors a rectangle across its parent: anchors, pivot and position (twice: as it was).
    static void Mirror(engine::RectTransform& rect);
    /// Gives each button of `buttons` its reach: its `reach` past each side of its picture,
    /// or half the gap where another button's picture faces that side nearer than twice that.
    static void GiveReach(std::span<ButtonPosition* const> buttons);
};

}  // namespace game
