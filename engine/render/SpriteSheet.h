#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// A PNG and the sprites cut from it, described by a JSON file of the same name beside it
/// (assets/sprites/hero.json + hero.png):
///
///     {"pixelsPerUnit": 100, "pivot": [0.5, 0],
///      "sprites": {"idle": {"rect": [0, 0, 24, 28]}, "jump": {"rect": [24, 0, 24, 28], "pivot": [0.5,
///      0.1]}}, "grid": {"cell": [24, 28], "names": ["run0", "run1", null, "run3"]}}
///
/// "rect" is [x, y, width, height] in pixels from the image's top-left corner; "grid" cuts
/// cells left to right, top to bottom, naming them in that order (null skips a cell).
/// "pivot" and "pixelsPerUnit" are the sheet's defaults, each sprite may set its own.
/// Without a JSON file the whole PNG is one sprite with a centred pivot.
/// The sprite named "" is always the whole image.
class SpriteSheet {
public:
    /// Reads `folder`/`name`.json and `folder`/`name`.png; null with `error` naming the file
    /// and the entry at fault.
    static std::unique_ptr<SpriteSheet> Load(const std::filesystem::path& folder, const std::string& name,
                                             std::string& error);
    /// Makes a sheet of one texture in code (tests, generated placeholders).
    SpriteSheet(std::string name, std::unique_ptr<Texture> texture);

    const std::string& name() const { return name_; }
    const Texture& texture() const { return *texture_; }
    /// A sprite by its name in this sheet ("run0"), or null.
    const Sprite* Find(std::string_view spriteName) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }
    /// Adds a sprite cut from this sheet's texture; false when the rectangle leaves the image.
    bool Add(std::string_view spriteName, PixelRect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::string name_;
    std::unique_ptr<Texture> texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace engine
