#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

/// A Tiled custom property as Tiled 1.8 writes it: `type` is "bool", "int", "float",
/// "string", "color", "file", "object" or "class"; `value` holds it as JSON.
struct TiledProperty {
    std::string name;
    std::string type;
    nlohmann::json value;
};

using TiledProperties = std::vector<TiledProperty>;
const TiledProperty* FindProperty(const TiledProperties& props, const std::string& name);

/// A point of an outline, in pixels relative to its object (y down, as Tiled draws).
struct TiledPoint {
    double x = 0, y = 0;
};

/// One object of an object layer, or one collision shape of a tile. Pixels, y down.
struct TiledObject {
    int id = 0;
    std::string name;
    /// The object's type, its class in the Tiled editor ("type" or "class" in the file).
    std::string type;
    double x = 0, y = 0, width = 0, height = 0;
    /// Degrees, clockwise, about (x, y).
    double rotation = 0;
    bool visible = true;
    /// A tile object (non-zero): its global tile id with the flip bits.
    uint32_t gid = 0;
    bool point = false, ellipse = false;
    /// Set for polygons and polylines (relative to x, y).
    std::vector<TiledPoint> polygon;
    bool isPolyline = false;
    TiledProperties properties;
    /// Where in the file it was written ("layer \"Things\"") for messages.
    std::string layerName;
};

/// A tile of a tileset with something to say: its type, properties and collision shapes.
struct TiledTile {
    int id = 0;
    std::string type;
    TiledProperties properties;
    std::vector<TiledObject> shapes;
};

struct TiledTileset {
    int firstGid = 1;
    /// The file it came from (.tsj), or the map's file for an embedded one.
    std::filesystem::path file;
    std::string name;
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0, margin = 0, spacing = 0;
    /// The tileset picture, resolved against the tileset's folder; empty for none.
    std::filesystem::path image;
    int imageWidth = 0, imageHeight = 0;
    TiledProperties properties;
    /// Only tiles with a type, properties or shapes, in file order.
    std::vector<TiledTile> tiles;
    /// The entry of a local tile id, or null.
    const TiledTile* Tile(int localId) const;
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Image, Group } kind = Kind::Tiles;
    int id = 0;
    std::string name;
    bool visible = true;
    double opacity = 1, offsetX = 0, offsetY = 0, parallaxX = 1, parallaxY = 1;
    TiledProperties properties;
    /// Tiles: width × height global ids, row by row from the top, flip bits included.
    int width = 0, height = 0;
    std::vector<uint32_t> gids;
    std::vector<TiledObject> objects;
    /// Image layers: the picture, resolved against the map's folder.
    std::filesystem::path image;
    std::vector<TiledLayer> layers;  // groups
};

/// A Tiled 1.8 map (.tmj) with its external tilesets (.tsj), read and checked. Only what
/// the game uses is kept; what the game cannot show (infinite maps, other orientations,
/// object templates) is refused with a message naming the file and the place.
struct TiledMap {
    std::filesystem::path file;
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;

    static constexpr uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u,
                              kGidMask = 0x0FFFFFFFu;
    /// The tileset of a global id (flip bits ignored) and its local id; null for 0 or an id
    /// of no tileset.
    const TiledTileset* TilesetOf(uint32_t gid, int& localId) const;

    /// Reads `path` and the tilesets it names. False with `error` set ("FILE: where: what").
    static bool Load(const std::filesystem::path& path, TiledMap& out, std::string& error);
    /// Reads a parsed map; tilesets are read from files next to `path`.
    static bool FromJson(const nlohmann::json& doc, const std::filesystem::path& path, TiledMap& out,
                         std::string& error);
};

}  // namespace engine
