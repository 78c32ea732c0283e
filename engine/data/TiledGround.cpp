// Tile layers and image layers of a Tiled map: ground shapes, drawn tiles, pictures.
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/LayerTable.h"
#include "engine/core/TextFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TiledLevel.h"

namespace engine {

using nlohmann::json;

namespace {

// Decoration gets no collider. Solid and Platform are tiles whose single shape is the full tile,
// so they can be merged into larger boxes; any other shape, one-way or not, is Shaped and handled
// cell by cell.
enum class CellKind : uint8_t { Empty, Decoration, Solid, Platform, Shaped };

// One grid cell as the collider passes see it. `tile` may be null for a Decoration cell, but not
// for Solid, Platform or Shaped ones, which are set only after its shapes were looked at.
struct Cell {
    CellKind kind = CellKind::Empty;
    int key = 0;  // index of (physics layer, tag)
    const TiledTile* tile = nullptr;
    uint32_t flags = 0;
    bool used = false;  // taken into a slope reaching down
};

// Allows half a pixel for shapes drawn by hand: in a 16 by 16 tile a rectangle at x 0.3 that is
// 15.8 wide still counts as full, one 8 high does not.
bool FullTile(const TiledObject& s, int tw, int th) {
    return s.polygon.empty() && !s.ellipse && !s.point && std::abs(s.x) < 0.5 && std::abs(s.y) < 0.5 &&
           std::abs(s.width - tw) < 0.5 && std::abs(s.height - th) < 0.5;
}

/// A point of a tile's shape after the tile's flips (pixels from the tile's top-left).
TiledPoint Flip(TiledPoint p, uint32_t flags, int tw, int th) {
    // The diagonal flip must come first, as Tiled defines it; rotations depend on this order. In a
    // 16 by 16 tile the point (2, 5) with the diagonal and X flips becomes (5, 2), then (11, 2), a
    // quarter turn clockwise.
    if (flags & TiledMap::kFlipDiagonal) std::swap(p.x, p.y);
    if (flags & TiledMap::kFlipX) p.x = tw - p.x;
    if (flags & TiledMap::kFlipY) p.y = th - p.y;
    return p;
}

std::string PropText(const TiledProperties& props, const char* name) {
    const TiledProperty* p = FindProperty(props, name);
    return p && p->value.is_string() ? p->value.get<std::string>() : std::string();
}

// A property of another type, such as the text "true", counts as missing and gives the fallback.
bool PropBool(const TiledProperties& props, const char* name, bool fallback) {
    const TiledProperty* p = FindProperty(props, name);
    return p && p->value.is_boolean() ? p->value.get<bool>() : fallback;
}

/// Width and height of a PNG from its header, or false.
bool PngSize(const std::filesystem::path& file, int& w, int& h) {
    std::string error;
    int fd = OpenRegularFile(file, error);
    if (fd < 0) return false;
    // Enough for the 8 signature bytes, the length and type of the first chunk, and the width and
    // height that open it at bytes 16 and 20.
    unsigned char b[24];
    ssize_t n = ::read(fd, b, sizeof b);
    ::close(fd);
    if (n != ssize_t(sizeof b)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    // Big-endian, so the bytes 0, 0, 2, 128 make 640. The unsigned casts keep a high top byte from
    // overflowing the shift; such a size turns negative as an int and is refused below.
    w = int(uint32_t(b[16]) << 24 | uint32_t(b[17]) << 16 | uint32_t(b[18]) << 8 | b[19]);
    h = int(uint32_t(b[20]) << 24 | uint32_t(b[21]) << 16 | uint32_t(b[22]) << 8 | b[23]);
    return w > 0 && h > 0;
}

}  // namespace

// Returns false, without a message, only when the registry has no such class. A field that is
// unknown or does not parse is reported and left out, and the component is still added with the
// others.
bool TiledLevel::AddComponent(ObjectDesc& d, const char* clsName, const json& fields) {
    const ClassInfo* cls = registry_.Find(clsName);
    if (!cls) return false;
    ComponentDesc c;
    c.cls = cls;
    LoadContext ctx{assets_, templates_, layers_, file_, d.name, {}, {}, {}};
    // Components made from a map refer to no other objects, so every lookup of one answers that
    // there is none.
    ctx.findNode = [](const std::string&) { return -1; };
    ctx.nodeHas = [](int, std::type_index) { return false; };
    ctx.nodeHasMethod = [](int, std::string_view) { return false; };
    for (auto& [key, value] : fields.items()) {
        const FieldInfo* f = cls->FindField(key);
        std::string why = "no such field";
        auto parsed = f ? f->parse(value, ctx, why) : nullptr;
        if (!parsed) {
            Error(file_ + ": object \"" + d.name + "\": component \"" + clsName + "\": field \"" + key +
                  "\": " + why);
            continue;
        }
        c.fields.emplace_back(f, std::move(parsed));
    }
    d.components.push_back(std::move(c));
    return true;
}

// Sorts the cells into kinds first, then builds colliders in three passes: drawn shapes, solid
// ground, one-way platforms. The shapes must come before the solid ground, because they claim
// solid cells that the ground pass then leaves out. Rows count from the top, while world heights
// grow upwards.
void TiledLevel::TileLayer(const TiledLayer& layer, Vector2 offset, int order,
                           std::vector<ObjectDesc>& roots) {
    const TiledMap& map = *map_;
    const std::string where = file_ + ": layer \"" + layer.name + "\"";
    ObjectDesc& root = roots.emplace_back();
    root.name = layer.name;
    root.position = Vector3(offset.x, offset.y, 0);

    bool collision = PropBool(layer.properties, "collision", true);
    std::string layerDefault = PropText(layer.properties, "layer");
    // The layer's own name is used when it is also a physics layer's name; a "layer" property goes
    // before it, and "Ground" is the last resort.
    if (layerDefault.empty() && layers_.NameToLayer(layer.name) >= 0) layerDefault = layer.name;
    if (layerDefault.empty()) layerDefault = "Ground";
    std::string tagDefault = PropText(layer.properties, "tag");

    // Physics layer and tag of each kind of cell, numbered.
    std::vector<std::pair<int, std::string>> keys;
    // Cells are merged into one collider only when their keys are equal, so the key holds all that
    // an object of the layer can differ in. A tile's own property wins over the layer's; without
    // either, the tag follows from whether the tile is a platform.
    auto keyOf = [&](const TiledTile* tile, bool platform) {
        std::string lname = tile ? PropText(tile->properties, "layer") : std::string();
        if (lname.empty()) lname = layerDefault;
        int index = layers_.NameToLayer(lname);
        if (index < 0) {
            Error(where + ": names the unknown physics layer \"" + lname + "\"");
            // Reading goes on with layer 0 after the report, so that the key still names a valid
            // entry.
            index = 0;
        }
        std::string tag = tile ? PropText(tile->properties, "tag") : std::string();
        if (tag.empty()) tag = tagDefault;
        if (tag.empty()) tag = platform ? "Platform" : "Ground";
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].first == index && keys[i].second == tag) return int(i);
        keys.emplace_back(index, tag);
        return int(keys.size() - 1);
    };

    const int W = layer.width, H = layer.height, tw = map.tileWidth, th = map.tileHeight;
    std::vector<Cell> cells(size_t(W) * size_t(H));
    // The first cell (column, row) of each: columns go past a million, so no packed int key.
    std::map<std::pair<const TiledTileset*, int>, std::pair<int, int>> missingShape;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            uint32_t gid = layer.gids[size_t(r) * size_t(W) + size_t(c)];
            if ((gid & TiledMap::kGidMask) == 0) continue;
            Cell& cell = cells[size_t(r) * size_t(W) + size_t(c)];
            int local = 0;
            const TiledTileset* ts = map.TilesetOf(gid, local);
            if (!ts) {
                Error(where + ": column " + std::to_string(c) + ", row " + std::to_string(r) + ": tile id " +
                      std::to_string(gid & TiledMap::kGidMask) + " belongs to no tileset");
                // The cell stays Empty and so gets no collider.
                continue;
            }
            cell.tile = ts->Tile(local);
            cell.flags = gid & ~TiledMap::kGidMask;
            // Set before the checks, so that each `continue` below leaves a cell without a
            // collider.
            cell.kind = CellKind::Decoration;
            if (!collision || (cell.tile && PropBool(cell.tile->properties, "decoration", false))) continue;
            if (!cell.tile || cell.tile->shapes.empty()) {
                // emplace keeps an entry that is already there, so each tile is warned about once,
                // with its first cell in reading order.
                missingShape.emplace(std::make_pair(ts, local), std::make_pair(c, r));
                continue;
            }
            bool platform = cell.tile->type == "Platform" || PropBool(cell.tile->properties, "oneWay", false);
            cell.key = keyOf(cell.tile, platform);
            // Flips can be ignored here, since a full tile stays full however it is turned.
            if (cell.tile->shapes.size() == 1 && FullTile(cell.tile->shapes[0], tw, th))
                cell.kind = platform ? CellKind::Platform : CellKind::Solid;
            else
                cell.kind = CellKind::Shaped;
        }
    for (const auto& [tile, at] : missingShape)
        Warn(where + ": tile " + std::to_string(tile.second) + " of tileset \"" + tile.first->name +
             "\" (first at column " + std::to_string(at.first) + ", row " + std::to_string(at.second) +
             ") has no collision shape; draw one in Tiled's collision editor or give the tile the property "
             "\"decoration\"");

    const float u = kUnitsPerPixel;
    // Bottom-left corner of a cell, in the layer root's space.
    auto corner = [&](int c, int r) {
        // With 10 rows of 16 pixels, row 9 starts at 0 and row 7 at 32 pixels. Row r - 1 gives the
        // top edge of row r, even for r = 0. The 64-bit product keeps far columns from overflowing
        // an int.
        return Vector2(float(int64_t(c) * tw) * u, float(int64_t(H - r - 1) * th) * u);
    };
    int shapeNo = 0;
    auto child = [&](int key) -> ObjectDesc& {
        // The reference returned lasts only until the next child is added, as the vector may move
        // its elements.
        ObjectDesc& d = root.children.emplace_back();
        d.name = layer.name + " " + std::to_string(shapeNo++);
        d.layer = keys[size_t(key)].first;
        d.tag = keys[size_t(key)].second;
        return d;
    };
    auto box = [&](int key, Vector2 lo, Vector2 hi) {
        ObjectDesc& d = child(key);
        // Colliders stand at their centre, so the corners are turned into a middle point and a
        // size.
        d.position = Vector3((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0);
        AddComponent(d, "BoxCollider2D", json{{"size", {hi.x - lo.x, hi.y - lo.y}}});
    };

    // Slopes and other drawn shapes first: a slope whose foot spans its tile reaches down
    // through the solid tiles under it, so a hit on it reads the ground's whole thickness.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            Cell& cell = cells[size_t(r) * size_t(W) + size_t(c)];
            if (cell.kind != CellKind::Shaped) continue;
            Vector2 base = corner(c, r);
            for (const TiledObject& s : cell.tile->shapes) {
                if (s.ellipse || s.point || s.isPolyline) {
                    Warn(where + ": tile " + std::to_string(cell.tile->id) +
                         ": an ellipse, point or line as collision shape is left out; use rectangles and "
                         "polygons");
                    continue;
                }
                if (s.polygon.empty()) {
                    // A flip can swap the two corners, so low and high are picked anew afterwards.
                    // In a 16 pixel tile a rectangle over the upper half (y 0 to 8) ends up at
                    // heights 8 to 16; flipped in Y, at 0 to 8.
                    TiledPoint a = Flip({s.x, s.y}, cell.flags, tw, th),
                               b = Flip({s.x + s.width, s.y + s.height}, cell.flags, tw, th);
                    Vector2 lo(float(std::min(a.x, b.x)) * u, float(th - std::max(a.y, b.y)) * u);
                    Vector2 hi(float(std::max(a.x, b.x)) * u, float(th - std::min(a.y, b.y)) * u);
                    box(cell.key, base + lo, base + hi);
                    continue;
                }
                std::vector<TiledPoint> pts;
                // Polygon points are relative to the shape's own position, which is added before
                // the flip because flips work on the whole tile.
                for (const auto& p : s.polygon)
                    pts.push_back(Flip({s.x + p.x, s.y + p.y}, cell.flags, tw, th));
                // The foot: the edge between the tile's two bottom corners, if the outline has it.
                auto isCorner = [&](const TiledPoint& q, double x) {
                    return std::abs(q.y - th) < 0.5 && std::abs(q.x - x) < 0.5;
                };
                // The value past the last point means that no foot was found.
                size_t foot = pts.size();
                for (size_t i = 0; i < pts.size(); ++i) {
                    const TiledPoint &a = pts[i], &b = pts[(i + 1) % pts.size()];
                    // Either direction counts, as the outline may be drawn both ways round and a
                    // flip reverses it.
                    if ((isCorner(a, 0) && isCorner(b, tw)) || (isCorner(a, tw) && isCorner(b, 0))) foot = i;
                }
                int depth = 0;
                // The two points added below bring such an outline to eight at most.
                if (foot < pts.size() && pts.size() <= 6)
                    while (r + depth + 1 < H) {
                        Cell& below = cells[size_t(r + depth + 1) * size_t(W) + size_t(c)];
                        // Stops at the first cell that is not free solid ground of the same
                        // physics layer and tag, so the slope never takes over ground that should
                        // act differently.
                        if (below.kind != CellKind::Solid || below.used || below.key != cell.key) break;
                        // Keeps the solid pass from laying a box over ground that the slope
                        // already covers.
                        below.used = true;
                        ++depth;
                    }
                if (depth > 0) {
                    double lowY = th + double(depth) * th;
                    // Copied before the insert, which may move the points. The triangle (0,16),
                    // (16,16), (16,0) with depth 2 has its foot at index 0 and becomes (0,16),
                    // (0,48), (16,48), (16,16), (16,0). For a foot on the closing edge the new
                    // points go at the end.
                    TiledPoint a = pts[foot], b = pts[(foot + 1) % pts.size()];
                    pts.insert(pts.begin() + std::ptrdiff_t(foot + 1), {{a.x, lowY}, {b.x, lowY}});
                }
                json points = json::array();
                // Turned to grow upwards from the cell's bottom edge; points in the tiles below
                // come out negative, such as 16 - 48 = -32 pixels.
                for (auto q : pts) points.push_back({float(q.x) * u, float(th - q.y) * u});
                ObjectDesc& d = child(cell.key);
                d.position = Vector3(base.x, base.y, 0);
                AddComponent(d, "PolygonCollider2D", json{{"points", points}});
            }
        }

    // Solid tiles: runs down each column, then equal runs of neighbouring columns joined, so
    // every box is as tall as the ground is thick where it stands.
    using Run = std::tuple<int, int, int>;  // (top row, bottom row, key)
    // `open` holds the runs that reach the column before, `next` those of the current column.
    std::map<Run, int> open, next;          // run → first column
    auto close = [&](const Run& run, int first, int last) {
        auto [top, bottom, key] = run;
        // Columns 2 to 4 and rows 5 to 7 of a map 10 rows high, with 16 pixel tiles, give the
        // corners (32, 32) and (80, 80) in pixels.
        box(key, corner(first, bottom), corner(last + 1, top - 1));
    };
    for (int c = 0; c < W; ++c) {
        next.clear();
        for (int r = 0; r < H;) {
            const Cell& cell = cells[size_t(r) * size_t(W) + size_t(c)];
            if (cell.kind != CellKind::Solid || cell.used) {
                ++r;
                continue;
            }
            int end = r;
            while (end + 1 < H) {
                const Cell& below = cells[size_t(end + 1) * size_t(W) + size_t(c)];
                if (below.kind != CellKind::Solid || below.used || below.key != cell.key) break;
                ++end;
            }
            Run run{r, end, cell.key};
            // Only a run with the same top, bottom and key carries on a box, which then keeps its
            // first column. Taking it out of `open` leaves there just the runs that ended.
            auto it = open.find(run);
            next[run] = it == open.end() ? c : it->second;
            if (it != open.end()) open.erase(it);
            r = end + 1;
        }
        // Ground in rows 5 to 7 over columns 0 to 2 and rows 4 to 7 in column 3 does not match, so
        // a box over columns 0 to 2 is closed here and a new one starts at 3.
        for (const auto& [run, first] : open) close(run, first, c - 1);
        std::swap(open, next);
    }
    // Runs that reach the right edge have no further column to close them.
    for (const auto& [run, first] : open) close(run, first, W - 1);

    // One-way platforms: runs along each row, one tile thick.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W;) {
            const Cell& cell = cells[size_t(r) * size_t(W) + size_t(c)];
            if (cell.kind != CellKind::Platform) {
                ++c;
                continue;
            }
            int end = c;
            // Rows are not joined with each other, so platforms stacked on top of one another each
            // keep their own box.
            while (end + 1 < W && cells[size_t(r) * size_t(W) + size_t(end + 1)].kind == CellKind::Platform &&
                   cells[size_t(r) * size_t(W) + size_t(end + 1)].key == cell.key)
                ++end;
            box(cell.key, corner(c, r), corner(end + 1, r - 1));
            c = end + 1;
        }

    // Only the drawing depends on this; a hidden layer still has its colliders.
    if (layer.visible && PropBool(layer.properties, "drawn", true)) DrawTiles(layer, root, order);
}

void TiledLevel::DrawTiles(const TiledLayer& layer, ObjectDesc& root, int order) {
    const TiledMap& map = *map_;
    const std::string where = file_ + ": layer \"" + layer.name + "\"";
    // One renderer per tileset the layer uses.
    for (const TiledTileset& ts : map.tilesets) {
        int local = 0;
        bool any = false;
        // The tile number found on the way is not needed here; only the tileset counts.
        for (uint32_t gid : layer.gids) any = any || map.TilesetOf(gid, local) == &ts;
        if (!any) continue;
        json cells = json::array();
        for (uint32_t gid : layer.gids) {
            if (map.TilesetOf(gid, local) != &ts)
                cells.push_back(-1);
            else
                cells.push_back(int32_t(((gid & ~TiledMap::kGidMask) >> 29) << 24) | local);
        }
        std::string sheet = AssetName(ts.image, "sprites");
        if (sheet.empty()) {
            Error(where + ": tileset \"" + ts.name + "\": its picture " + ts.image.string() +
                  " must lie in the assets' sprites folder");
            // Only this tileset goes undrawn; the others of the layer are still tried.
            continue;
        }
        const TiledProperty* so = FindProperty(layer.properties, "sortingOrder");
        json fields{{"sheet", sheet},
                    {"tileWidth", ts.tileWidth},
                    {"tileHeight", ts.tileHeight},
                    {"margin", ts.margin},
                    {"spacing", ts.spacing},
                    {"columns", std::max(ts.columns, 1)},
                    {"width", layer.width},
                    {"cells", std::move(cells)},
                    {"sortingOrder", so && so->value.is_number_integer() ? so->value.get<int>() : order},
                    {"color", {1, 1, 1, std::clamp(layer.opacity, 0.0, 1.0)}}};
        AddComponent(root, "TilemapRenderer", fields);
    }
}

void TiledLevel::ImageLayer(const TiledLayer& layer, Vector2 offset, int order,
                            std::vector<ObjectDesc>& roots) {
    const std::string where = file_ + ": layer \"" + layer.name + "\"";
    ObjectDesc& d = roots.emplace_back();
    d.name = layer.name;
    // Tiled measures down from the map's top edge, the world up from its bottom, so pictures are
    // placed from this height.
    float top = float(map_->height * map_->tileHeight) * kUnitsPerPixel;
    // A string property "sprite" draws a picture of a sheet ("stage1_sky/hills_far") with its
    // pivot at the layer's offset; otherwise the layer's own PNG is drawn, placed by its centre
    // (a sprite without a sheet file is placed by its centre) from the layer's top-left corner.
    std::string sprite = PropText(layer.properties, "sprite");
    if (!sprite.empty()) {
        d.position = Vector3(offset.x, top + offset.y, 0);
    } else {
        // A layer without a picture keeps its object, with no component on it.
        if (layer.image.empty()) return;
        sprite = AssetName(layer.image, "sprites");
        int w = 0, h = 0;
        if (sprite.empty() || !PngSize(layer.image, w, h)) {
            Error(where + ": its picture " + layer.image.string() +
                  " must be a PNG in the assets' sprites folder");
            return;
        }
        // A picture of 320 by 180 pixels has its centre 160 to the right of the layer's corner and
        // 90 below it.
        d.position = Vector3(offset.x + float(w) * 0.5f * kUnitsPerPixel,
                             top + offset.y - float(h) * 0.5f * kUnitsPerPixel, 0);
    }
    const TiledProperty* so = FindProperty(layer.properties, "sortingOrder");
    int sortingOrder = so && so->value.is_number_integer() ? so->value.get<int>() : order;
    json color = {1, 1, 1, std::clamp(layer.opacity, 0.0, 1.0)};
    bool repeatX = PropBool(layer.properties, "repeatX", false);
    // Text properties "x, y" (world units): "origin", and "drift" in units a second.
    auto pair = [&](const char* name) -> json {
        std::string text = PropText(layer.properties, name);
        if (text.empty()) return {0, 0};
        float x = 0, y = 0;
        char comma = 0;
        std::istringstream in(text);
        // Spaces around the comma are skipped and text after the second number is not looked at;
        // "1; 2" fails on the separator. Each way out gives a list of two numbers, so the result
        // can be indexed without a check.
        if (in >> x >> comma >> y && comma == ',') return {x, y};
        Error(where + ": property \"" + name + "\" must be two numbers \"x, y\", not \"" + text + "\"");
        return {0, 0};
    };
    // Read ahead of the choice below, which depends on it. "origin" is read only for a parallax
    // layer, so a bad one on a plain picture is not reported.
    json drift = pair("drift");
    bool drifts = drift[0].get<float>() != 0 || drift[1].get<float>() != 0;
    // With factors of exactly 1, no repeat and no drift, the picture stands still in the world,
    // and a plain sprite does.
    if (layer.parallaxX == 1 && layer.parallaxY == 1 && !repeatX && !drifts) {
        AddComponent(d, "SpriteRenderer",
                     json{{"sprite", sprite}, {"sortingOrder", sortingOrder}, {"color", color}});
        return;
    }
    // A layer that scrolls slower than the view (Tiled's parallax factors), repeats sideways
    // or drifts is a parallax background: it stands at its place while the main camera is at
    // the layer's "origin" (default 0, 0).
    AddComponent(d, "ParallaxLayer",
                 json{{"sprite", sprite},
                      {"factorX", layer.parallaxX},
                      {"factorY", layer.parallaxY},
                      {"origin", pair("origin")},
                      {"repeatX", repeatX},
                      {"drift", drift},
                      {"sortingOrder", sortingOrder},
                      {"color", color}});
}

}  // namespace engine
