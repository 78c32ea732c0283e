/*
 * Builds a sheet's sprite list from an image and an optional JSON description. The constructor
 * adds the whole image, and Load then applies the file's defaults, grid cells and named rectangles
 * through Add, in that order. Add replaces a sprite of the same name, so an entry in "sprites"
 * wins over a grid cell. At the first bad entry Load sets the error and returns null, dropping the
 * half-built sheet.
 */
#include "engine/render/SpriteSheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

using nlohmann::json;

bool ReadPair(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Only JSON integers pass, so 24.0 is refused. A negative x or y gets through here and is caught
// by Add, which knows the image's size.
bool ReadRect(const json& j, PixelRect& out) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& v : j)
        if (!v.is_number_integer()) return false;
    out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
    return out.w > 0 && out.h > 0;
}

// Reads the per-sprite overrides of pivot and pixels per unit; the sheet's values otherwise.
bool ReadLook(const json& j, Vector2& pivot, float& ppu, std::string& error) {
    // An absent key leaves the caller's value untouched, so callers fill pivot and ppu with the
    // defaults before the call.
    if (auto p = j.find("pivot"); p != j.end() && !ReadPair(*p, pivot)) {
        error = "\"pivot\" must be [x, y] (fractions of the sprite, 0 to 1)";
        return false;
    }
    if (auto p = j.find("pixelsPerUnit"); p != j.end()) {
        // Zero must be refused because Sprite divides by this value to get its world size.
        if (!p->is_number() || p->get<float>() <= 0) {
            error = "\"pixelsPerUnit\" must be a number above 0";
            return false;
        }
        ppu = p->get<float>();
    }
    return true;
}

}  // namespace

SpriteSheet::SpriteSheet(std::string name, std::unique_ptr<Texture> texture)
    : name_(std::move(name)), texture_(std::move(texture)) {
    // Uses the member texture_, since the parameter has already been moved from.
    Add("", {0, 0, texture_->width(), texture_->height()}, {0.5f, 0.5f}, 100);
}

// In the sheet "hero", "run0" is looked up as "hero/run0". The result points into sprites_, so an
// Add that grows the vector can invalidate it.
const Sprite* SpriteSheet::Find(std::string_view spriteName) const {
    std::string full = spriteName.empty() ? name_ : name_ + "/" + std::string(spriteName);
    for (const Sprite& s : sprites_)
        if (s.name == full) return &s;
    return nullptr;
}

bool SpriteSheet::Add(std::string_view spriteName, PixelRect rect, Vector2 pivot, float pixelsPerUnit) {
    // The right and bottom edges may touch the image's: in a 48-pixel-wide image, x = 24 with w =
    // 24 fits and x = 25 does not.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > texture_->width() ||
        rect.y + rect.h > texture_->height())
        return false;
    std::string full = spriteName.empty() ? name_ : name_ + "/" + std::string(spriteName);
    Sprite s;
    s.name = full;
    s.texture = texture_.get();
    s.rect = rect;
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit;
    for (Sprite& existing : sprites_)
        if (existing.name == full) {
            // Overwriting in place keeps the sprite's address and its position in the list.
            existing = s;
            return true;
        }
    sprites_.push_back(std::move(s));
    return true;
}

std::unique_ptr<SpriteSheet> SpriteSheet::Load(const std::filesystem::path& folder, const std::string& name,
                                               std::string& error) {
    // Checked before the name becomes part of a path. A slash is refused since it separates sheet
    // from sprite in a full name.
    if (!AssetStore::SafeName(name) || name.find('/') != std::string::npos) {
        error = "\"" + AssetStore::Shown(name) + "\" is not a sprite sheet name";
        return nullptr;
    }
    std::filesystem::path png = folder / (name + ".png");
    std::filesystem::path desc = folder / (name + ".json");
    std::string why;
    auto texture = Texture::Load(png, why);
    if (!texture) {
        error = "sprite sheet \"" + name + "\": " + why;
        return nullptr;
    }
    auto sheet = std::make_unique<SpriteSheet>(name, std::move(texture));
    std::error_code ec;
    if (!std::filesystem::exists(desc, ec)) return sheet;

    std::string text;
    if (!ReadTextFile(desc, text, error)) return nullptr;
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // below.
    json doc = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& where, const std::string& what) {
        error = desc.string() + ": " + where + (where.empty() ? "" : ": ") + what;
        return nullptr;
    };
    if (doc.is_discarded()) return fail("", "not valid JSON");
    if (!doc.is_object()) return fail("", "must be a JSON object");
    // Refusing unknown keys makes a misspelt one an error instead of a setting that silently does
    // nothing; "comment" is accepted and ignored.
    for (auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "pixelsPerUnit" && key != "pivot" && key != "sprites" && key != "grid" && key != "comment")
            return fail("", "unknown key \"" + key + "\" (the keys are pixelsPerUnit, pivot, sprites, grid)");
    }
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100;
    if (!ReadLook(doc, pivot, ppu, why)) return fail("", why);
    // Replaces the constructor's whole-image sprite, which had the built-in pivot and scale, with
    // one using the file's.
    sheet->Add("", {0, 0, sheet->texture().width(), sheet->texture().height()}, pivot, ppu);

    if (auto grid = doc.find("grid"); grid != doc.end()) {
        if (!grid->is_object()) return fail("grid", "must be an object with \"cell\" and \"names\"");
        Vector2 cell;
        auto c = grid->find("cell");
        if (c == grid->end() || !ReadPair(*c, cell) || cell.x < 1 || cell.y < 1)
            return fail("grid", "\"cell\" must be [width, height] in pixels");
        auto names = grid->find("names");
        if (names == grid->end() || !names->is_array())
            return fail("grid", "\"names\" must be a list of sprite names");
        // Fractions are cut off, so 24.5 becomes 24; the check above for at least 1 keeps the
        // divisor below from being 0. Leftover width makes no column: 100 pixels hold 4 columns of
        // 24.
        int cw = int(cell.x), ch = int(cell.y);
        int columns = sheet->texture().width() / cw;
        Vector2 gridPivot = pivot;
        float gridPpu = ppu;
        if (!ReadLook(*grid, gridPivot, gridPpu, why)) return fail("grid", why);
        for (size_t i = 0; i < names->size(); ++i) {
            const json& n = (*names)[i];
            if (n.is_null()) continue;
            if (!n.is_string() || n.get<std::string>().empty())
                return fail("grid: names[" + std::to_string(i) + "]", "must be a sprite name or null");
            // With 4 columns and cells of 24 by 28, index 5 is column 1 of row 1, so its corner is
            // (24, 28).
            PixelRect r{int(i % size_t(columns)) * cw, int(i / size_t(columns)) * ch, cw, ch};
            if (columns == 0 || !sheet->Add(n.get<std::string>(), r, gridPivot, gridPpu))
                return fail("grid: \"" + n.get<std::string>() + "\"",
                            "cell " + std::to_string(i) + " lies outside the image");
        }
    }
    if (auto sprites = doc.find("sprites"); sprites != doc.end()) {
        if (!sprites->is_object())
            return fail("sprites", "must be an object of name: {\"rect\": [x, y, w, h]}");
        for (auto& [spriteName, s] : sprites->items()) {
            std::string where = "sprites: \"" + spriteName + "\"";
            if (!s.is_object()) return fail(where, "must be an object with \"rect\"");
            PixelRect r;
            auto rect = s.find("rect");
            if (rect == s.end() || !ReadRect(*rect, r))
                return fail(where, "\"rect\" must be [x, y, width, height] in whole pixels");
            // Fresh copies for each sprite, so one sprite's overrides do not carry over to the
            // next.
            Vector2 p = pivot;
            float u = ppu;
            if (!ReadLook(s, p, u, why)) return fail(where, why);
            // An empty name would make Add replace the whole-image sprite.
            if (spriteName.empty()) return fail(where, "a sprite needs a name (\"\" is the whole image)");
            if (!sheet->Add(spriteName, r, p, u))
                return fail(where, "the rectangle lies outside the " +
                                       std::to_string(sheet->texture().width()) + "x" +
                                       std::to_string(sheet->texture().height()) + " image");
        }
    }
    return sheet;
}

}  // namespace engine
