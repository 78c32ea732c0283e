/*
 * Reads a Tiled JSON map, with its tilesets and layers, into the structures of TiledMap, checking
 * types and ranges on the way. Load parses the file and hands the document to FromJson, which
 * settles the map's size first, then the tilesets, then the layers, since a tile layer is checked
 * against that size. MapReader does the reading for one file: its methods return false at the
 * first problem and leave one message in the caller's error string. Layers may nest, so Layer
 * calls itself for groups, and all tile layers of a map draw on one shared budget of cells.
 * FindProperty, Tile and TilesetOf are lookups into the finished data.
 */
#include "engine/data/TiledMap.h"

#include <zlib.h>

#include <cmath>
#include <fstream>

#include "engine/core/TextFile.h"

namespace engine {

using nlohmann::json;

// Takes the first property of that name, so a repeated name later in the list is ignored. The
// pointer goes into `props` and holds only as long as that list is not changed.
const TiledProperty* FindProperty(const TiledProperties& props, const std::string& name) {
    for (const auto& p : props)
        if (p.name == name) return &p;
    return nullptr;
}

// Searches by id, because `tiles` holds the entries the tileset file lists and a tile's place
// there need not equal its id. Null means the tile has no entry, not that its id is invalid.
const TiledTile* TiledTileset::Tile(int localId) const {
    for (const auto& t : tiles)
        if (t.id == localId) return &t;
    return nullptr;
}

// Finds the tileset whose range holds a gid: the one with the highest firstGid that is not above
// the id. With tilesets starting at 1 and 101, id 105 belongs to the second and `localId` becomes
// 105 - 101 = 4. The tilesets may stand in any order.
const TiledTileset* TiledMap::TilesetOf(uint32_t gid, int& localId) const {
    // The flip bits have to go before the comparison, or a flipped tile would look like a huge id
    // and land in the last tileset. What is left as 0 is an empty cell.
    uint32_t id = gid & kGidMask;
    if (id == 0) return nullptr;
    const TiledTileset* best = nullptr;
    for (const auto& ts : tilesets)
        if (uint32_t(ts.firstGid) <= id && (!best || ts.firstGid > best->firstGid)) best = &ts;
    if (!best) return nullptr;
    localId = int(id - uint32_t(best->firstGid));
    // An id past the end of its tileset belongs to none. `localId` has already been written by
    // then, so it means something only when the result is not null. A tileCount of 0 skips this
    // check.
    if (best->tileCount > 0 && localId >= best->tileCount) return nullptr;
    return best;
}

namespace {

// Bounds that keep a damaged file from asking for more memory than any level needs.
constexpr long kMaxCells = 1 << 20;  // 60,000 × 17 tiles; a four-minute level has 25,000
// All tile layers together: four layers of the largest size. Past this a map would take
// seconds and gigabytes to load, whatever each layer holds.
constexpr long kMaxTotalCells = 4 * kMaxCells;
// Top-level layers have depth 0 and a group at depth 16 is refused, so at most 16 groups can sit
// inside one another. This bounds the recursion of Layer.
constexpr int kMaxDepth = 16;

/// A whole number from 0 to 2³² − 1: a tile id with its flip bits.
bool IsGid(const json& j) {
    // The value is compared as 64 bits, since a gid with its top bit set does not fit a signed
    // 32-bit int.
    return j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() <= int64_t(0xFFFFFFFFll);
}

/// Reads one file's JSON; every problem is "FILE: where: what".
class MapReader {
public:
    // Keeps a reference to `error`, so that string must outlive the reader. `file` serves twice:
    // it starts each message, and its folder is the base for relative image paths.
    MapReader(std::filesystem::path file, std::string& error) : file_(std::move(file)), error_(error) {}

    // Returns false so that callers can write `return Fail(...)`. It replaces an earlier message:
    // where a caller fails again after a helper did, the caller's wording is the one that stays.
    bool Fail(const std::string& where, const std::string& what) {
        error_ = file_.string() + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    // A missing key is fine unless `required`: `out` then keeps the value it had, so callers set
    // defaults beforehand. Int, Text and Bool treat a missing key the same way. Numbers beyond a
    // billion either way are refused with the same message as a non-number.
    bool Number(const json& j, const char* key, double& out, const std::string& where,
                bool required = false) {
        auto it = j.find(key);
        if (it == j.end()) return !required || Fail(where, std::string("\"") + key + "\" is missing");
        if (!it->is_number() || !std::isfinite(it->get<double>()) || std::abs(it->get<double>()) > 1e9)
            return Fail(where, std::string("\"") + key + "\" must be a number");
        out = it->get<double>();
        return true;
    }
    // Both limits are inclusive, and negative values are refused unless the caller lowers `lo`. A
    // number written as 2.0 is a float to the JSON library and is refused too.
    bool Int(const json& j, const char* key, int& out, const std::string& where, bool required = false,
             int lo = 0, int hi = 1 << 28) {
        auto it = j.find(key);
        if (it == j.end()) return !required || Fail(where, std::string("\"") + key + "\" is missing");
        // The range is tested on the 64-bit value, before the cast to int below could cut it down
        // to something that looks valid.
        if (!it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi)
            return Fail(where, std::string("\"") + key + "\" must be a whole number from " +
                                   std::to_string(lo) + " to " + std::to_string(hi));
        out = int(it->get<int64_t>());
        return true;
    }
    bool Text(const json& j, const char* key, std::string& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be text");
        out = it->get<std::string>();
        return true;
    }
    bool Bool(const json& j, const char* key, bool& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }

    // Appends to `out` and checks each value against its declared type, so later code can rely on
    // the pairing. An unknown type name is refused, since no branch of the test accepts it.
    bool Properties(const json& j, TiledProperties& out, const std::string& where) {
        auto it = j.find("properties");
        if (it == j.end()) return true;
        if (!it->is_array()) return Fail(where, "\"properties\" must be a list");
        for (const auto& p : *it) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
                return Fail(where, "a property needs a \"name\" and a \"value\"");
            TiledProperty prop;
            prop.name = p["name"].get<std::string>();
            // A property without a "type" counts as text, so a number or a boolean in it fails the
            // check below.
            prop.type = "string";
            if (!Text(p, "type", prop.type, where + ": property \"" + prop.name + "\"")) return false;
            prop.value = p["value"];
            const std::string pw = where + ": property \"" + prop.name + "\"";
            // A "float" may be written as 3, but an "int" may not be written as 3.0. An "object"
            // value is the whole-number id of another object; whether that object exists is not
            // looked at here. A "class" value passes in whatever form it has.
            bool ok = (prop.type == "bool" && prop.value.is_boolean()) ||
                      ((prop.type == "int" || prop.type == "object") && prop.value.is_number_integer()) ||
                      (prop.type == "float" && prop.value.is_number()) ||
                      ((prop.type == "string" || prop.type == "color" || prop.type == "file") &&
                       prop.value.is_string()) ||
                      prop.type == "class";
            if (!ok) return Fail(pw, "a value that is not of its type \"" + prop.type + "\"");
            out.push_back(std::move(prop));
        }
        return true;
    }

    // Reads an object of an object layer and also a collision shape of a tile; `layer` is the text
    // that says where it stands. That text grows as more is known, first by the id and then by the
    // name, so later messages point more exactly.
    bool Object(const json& j, TiledObject& o, const std::string& layer) {
        std::string where = layer;
        if (!j.is_object()) return Fail(where, "an object must be a JSON object");
        if (!Int(j, "id", o.id, where, false, 0, 1 << 30)) return false;
        where = layer + ": object " + std::to_string(o.id);
        o.layerName = layer;
        if (j.contains("template"))
            return Fail(where, "object templates are not read by the game; detach the template in Tiled");
        if (!Text(j, "name", o.name, where) || !Text(j, "type", o.type, where)) return false;
        // The object's type may stand under "type" or "class"; "class" is looked at only when
        // "type" gave nothing.
        if (o.type.empty() && !Text(j, "class", o.type, where)) return false;
        if (!o.name.empty()) where = layer + ": object " + std::to_string(o.id) + " \"" + o.name + "\"";
        if (!Number(j, "x", o.x, where) || !Number(j, "y", o.y, where) ||
            !Number(j, "width", o.width, where) || !Number(j, "height", o.height, where) ||
            !Number(j, "rotation", o.rotation, where) || !Bool(j, "visible", o.visible, where) ||
            !Bool(j, "point", o.point, where) || !Bool(j, "ellipse", o.ellipse, where))
            return false;
        if (auto g = j.find("gid"); g != j.end()) {
            if (!IsGid(*g)) return Fail(where, "\"gid\" must be a tile id");
            // The flip bits stay in the stored gid; TilesetOf masks them off itself.
            o.gid = uint32_t(g->get<uint64_t>());
        }
        for (const char* key : {"polygon", "polyline"}) {
            auto it = j.find(key);
            if (it == j.end()) continue;
            if (!it->is_array() || it->size() > 4096)
                return Fail(where, std::string("\"") + key + "\" must be a list of points");
            o.isPolyline = std::string(key) == "polyline";
            for (const auto& p : *it) {
                TiledPoint pt;
                // x and y are required here, because a point with a missing coordinate would
                // otherwise silently keep its default and bend the shape.
                if (!p.is_object() || !Number(p, "x", pt.x, where, true) ||
                    !Number(p, "y", pt.y, where, true))
                    return Fail(where, std::string("\"") + key + "\" must be a list of {x, y}");
                o.polygon.push_back(pt);
            }
        }
        return Properties(j, o.properties, where);
    }

    // Fills `l.gids` with width × height ids, whichever of the accepted encodings holds them. The
    // size and the budget are settled before the data is touched, so an oversized layer is refused
    // before memory is taken for its cells.
    bool Tiles(const json& j, TiledLayer& l, const std::string& where, int mapW, int mapH) {
        if (j.contains("chunks"))
            return Fail(where, "an infinite map's chunks; switch \"Infinite\" off in the map's properties");
        if (!Int(j, "width", l.width, where, true, 0, 1 << 20) ||
            !Int(j, "height", l.height, where, true, 0, 1 << 20))
            return false;
        // `gids` is a flat list without coordinates, so its width has to be known for an index to
        // mean a place; here that is always the map's own width.
        if (l.width != mapW || l.height != mapH)
            return Fail(where, "a tile layer of another size than its map");
        long cells = long(l.width) * long(l.height);
        if (cells > kMaxCells) return Fail(where, "more tiles than a level can hold");
        // The budget covers all tile layers of the map, those inside groups included. Layers of
        // 60,000 × 17 take 1,020,000 cells each: four leave 114,304 of the 4,194,304, and a fifth
        // is refused.
        if (cells > tilesLeft_)
            return Fail(where, "the tile layers hold more than " + std::to_string(kMaxTotalCells) +
                                   " tiles in all, more than a level can hold; merge or remove layers");
        tilesLeft_ -= cells;
        // Without an "encoding" the data is a plain JSON list of ids. "compression" matters only
        // for base64.
        std::string encoding = "csv", compression;
        if (!Text(j, "encoding", encoding, where) || !Text(j, "compression", compression, where))
            return false;
        auto data = j.find("data");
        if (data == j.end()) return Fail(where, "\"data\" is missing");
        if (encoding == "csv") {
            if (!data->is_array() || long(data->size()) != cells)
                return Fail(where, "\"data\" must list width × height tile ids");
            l.gids.reserve(size_t(cells));
            for (const auto& g : *data) {
                if (!IsGid(g)) return Fail(where, "\"data\" holds something that is not a tile id");
                l.gids.push_back(uint32_t(g.get<uint64_t>()));
            }
            return true;
        }
        if (encoding != "base64") return Fail(where, "unknown encoding \"" + encoding + "\"");
        if (!data->is_string()) return Fail(where, "base64 \"data\" must be text");
        std::string bytes;
        if (!Base64(data->get<std::string>(), bytes)) return Fail(where, "\"data\" is not valid base64");
        if (compression == "zlib" || compression == "gzip") {
            std::string raw;
            // Four bytes per cell is the size expected after unpacking, and it limits how much
            // Inflate may write.
            if (!Inflate(bytes, size_t(cells) * 4, raw))
                return Fail(where, "the compressed \"data\" is damaged");
            bytes = std::move(raw);
        } else if (!compression.empty()) {
            return Fail(where, "compression \"" + compression +
                                   "\" is not read by the game; choose CSV, base64, zlib or gzip");
        }
        // Catches what the decoders let through: truncated base64 or a stream that unpacks to too
        // few bytes. The loop below reads four bytes per cell and depends on this.
        if (bytes.size() != size_t(cells) * 4)
            return Fail(where, "\"data\" does not hold width × height tile ids");
        l.gids.resize(size_t(cells));
        for (size_t i = 0; i < l.gids.size(); ++i) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
            // Ids are stored lowest byte first, and putting them together by shifts gives the same
            // result on any processor. The bytes 05 00 00 80 become 0x80000005. The unsigned casts
            // keep a high byte from shifting into the sign bit of an int.
            l.gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        }
        return true;
    }

    // Reads one layer, and for a group the layers inside it. `parent` is the path so far, so a
    // message can read: layer "Back"/layer "Trees". Map size and depth are passed down because
    // nested tile layers must match the same map.
    bool Layer(const json& j, TiledLayer& l, const std::string& parent, int mapW, int mapH, int depth) {
        if (!j.is_object()) return Fail(parent, "a layer must be a JSON object");
        std::string type;
        if (!Text(j, "name", l.name, parent) || !Text(j, "type", type, parent)) return false;
        std::string where = (parent.empty() ? "" : parent + "/") + "layer \"" + l.name + "\"";
        // These settings are read before the type is looked at, so all kinds of layer carry them,
        // groups too.
        if (!Int(j, "id", l.id, where, false, 0, 1 << 30) || !Bool(j, "visible", l.visible, where) ||
            !Number(j, "opacity", l.opacity, where) || !Number(j, "offsetx", l.offsetX, where) ||
            !Number(j, "offsety", l.offsetY, where) || !Number(j, "parallaxx", l.parallaxX, where) ||
            !Number(j, "parallaxy", l.parallaxY, where) || !Properties(j, l.properties, where))
            return false;
        if (type == "tilelayer") {
            l.kind = TiledLayer::Kind::Tiles;
            return Tiles(j, l, where, mapW, mapH);
        }
        if (type == "objectgroup") {
            l.kind = TiledLayer::Kind::Objects;
            auto objs = j.find("objects");
            // An object layer without a list is simply empty, as is a group without "layers"
            // further down.
            if (objs == j.end()) return true;
            if (!objs->is_array() || objs->size() > 100000) return Fail(where, "\"objects\" must be a list");
            l.objects.resize(objs->size());
            for (size_t i = 0; i < objs->size(); ++i)
                if (!Object((*objs)[i], l.objects[i], where)) return false;
            return true;
        }
        if (type == "imagelayer") {
            l.kind = TiledLayer::Kind::Image;
            std::string image;
            if (!Text(j, "image", image, where)) return false;
            // Image paths are relative to the file that names them. Normalising folds
            // "maps/../art/sky.png" into "art/sky.png" from the text alone, without looking at the
            // disk. With no image given, `l.image` stays empty.
            if (!image.empty()) l.image = (file_.parent_path() / image).lexically_normal();
            return true;
        }
        if (type == "group") {
            l.kind = TiledLayer::Kind::Group;
            if (depth >= kMaxDepth) return Fail(where, "groups nested too deep");
            auto inner = j.find("layers");
            if (inner == j.end()) return true;
            if (!inner->is_array()) return Fail(where, "\"layers\" must be a list");
            l.layers.resize(inner->size());
            // The same reader goes down into the group, so its tile layers use up the same
            // `tilesLeft_`.
            for (size_t i = 0; i < inner->size(); ++i)
                if (!Layer((*inner)[i], l.layers[i], where, mapW, mapH, depth + 1)) return false;
            return true;
        }
        return Fail(where, "unknown layer type \"" + type + "\"");
    }

    // Reads the body of a tileset, whether it is a file of its own or written inside the map.
    // "firstgid" is not read here: it belongs to the map's entry, and FromJson has already stored
    // it in `ts`.
    bool Tileset(const json& j, TiledTileset& ts) {
        std::string where = "tileset";
        if (!j.is_object()) return Fail("", "a tileset must be a JSON object");
        if (!Text(j, "name", ts.name, where)) return false;
        where = "tileset \"" + ts.name + "\"";
        // Tile sizes start at 1, so code that divides by them never meets a zero. The tile count
        // is required because TilesetOf uses it to reject ids past the end.
        if (!Int(j, "tilewidth", ts.tileWidth, where, true, 1, 4096) ||
            !Int(j, "tileheight", ts.tileHeight, where, true, 1, 4096) ||
            !Int(j, "tilecount", ts.tileCount, where, true, 0, 1 << 20) ||
            !Int(j, "columns", ts.columns, where, false, 0, 1 << 16) ||
            !Int(j, "margin", ts.margin, where, false, 0, 4096) ||
            !Int(j, "spacing", ts.spacing, where, false, 0, 4096) ||
            !Int(j, "imagewidth", ts.imageWidth, where, false, 0, 1 << 16) ||
            !Int(j, "imageheight", ts.imageHeight, where, false, 0, 1 << 16) ||
            !Properties(j, ts.properties, where))
            return false;
        std::string image;
        if (!Text(j, "image", image, where)) return false;
        // For an external tileset `file_` is the tileset's own file, so its picture is found from
        // there and not from the map's folder.
        if (!image.empty()) ts.image = (file_.parent_path() / image).lexically_normal();
        auto tiles = j.find("tiles");
        if (tiles == j.end()) return true;
        if (!tiles->is_array() || tiles->size() > size_t(1 << 20))
            return Fail(where, "\"tiles\" must be a list");
        for (const auto& t : *tiles) {
            TiledTile tile;
            if (!t.is_object() || !Int(t, "id", tile.id, where, true, 0, 1 << 20))
                return Fail(where, "a tile needs an \"id\"");
            std::string tw = where + ": tile " + std::to_string(tile.id);
            if (t.contains("image"))
                return Fail(tw, "a tileset of single images; the game reads one-picture tilesets");
            if (!Text(t, "type", tile.type, tw)) return false;
            if (tile.type.empty() && !Text(t, "class", tile.type, tw)) return false;
            if (!Properties(t, tile.properties, tw)) return false;
            if (auto og = t.find("objectgroup"); og != t.end()) {
                if (!og->is_object()) return Fail(tw, "\"objectgroup\" must be an object");
                if (auto objs = og->find("objects"); objs != og->end()) {
                    if (!objs->is_array() || objs->size() > 64) return Fail(tw, "too many collision shapes");
                    // Shapes go through the same reader as map objects and so follow the same
                    // rules, with the tile named as their place in messages.
                    for (const auto& o : *objs) {
                        TiledObject shape;
                        if (!Object(o, shape, tw)) return false;
                        tile.shapes.push_back(std::move(shape));
                    }
                }
            }
            ts.tiles.push_back(std::move(tile));
        }
        return true;
    }

    // Collects six bits per character and writes a byte whenever eight are ready. For "TWFu", T
    // (19) and W (22) give 12 bits, whose upper eight are 77, 'M'; the other four wait for F. The
    // result is appended, so `out` should start empty.
    static bool Base64(const std::string& in, std::string& out) {
        auto value = [](char c) -> int {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        };
        uint32_t acc = 0;
        int bits = 0;
        for (char c : in) {
            // Padding and line breaks carry no data and are skipped wherever they stand. A wrong
            // length is not noticed here; Tiles finds it by the byte count.
            if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
            int v = value(c);
            if (v < 0) return false;
            // Bits already written drift off the top of `acc`, which is harmless for an unsigned
            // value: only the lowest `bits` bits still count.
            acc = (acc << 6) | uint32_t(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out.push_back(char((acc >> bits) & 0xFF));
            }
        }
        return true;
    }

    // Unpacks in a single call into a buffer of fixed size, so a small input cannot grow past what
    // the layer needs. A stream that is cut short or does not fit gives false.
    static bool Inflate(const std::string& in, size_t expected, std::string& out) {
        z_stream zs{};
        // 15 + 32: a zlib or a gzip stream, whichever the header says.
        if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
        // The spare byte lets a stream that is one byte too long finish, so that the caller sees
        // the wrong size. For 10 cells the buffer has 41 bytes and a correct stream fills 40.
        out.resize(expected + 1);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        zs.avail_in = uInt(in.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = uInt(out.size());
        int rc = inflate(&zs, Z_FINISH);
        size_t produced = out.size() - zs.avail_out;
        // Comes before the result is checked, so that zlib's memory is released on failure as
        // well.
        inflateEnd(&zs);
        if (rc != Z_STREAM_END) return false;
        out.resize(produced);
        return true;
    }

private:
    std::filesystem::path file_;
    std::string& error_;
    // Counts down over the life of the reader, so a map's layers must all be read through one
    // MapReader for the total to hold.
    long tilesLeft_ = kMaxTotalCells;
};

bool ReadJsonFile(const std::filesystem::path& path, json& doc, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return false;
    // The last argument turns exceptions off; a syntax error then comes back as a discarded value,
    // tested next.
    doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

// `path` is passed on because tileset and image names are resolved against its folder. If the file
// cannot be read or parsed, `out` is left as it was; from FromJson on, it is overwritten.
bool TiledMap::Load(const std::filesystem::path& path, TiledMap& out, std::string& error) {
    json doc;
    if (!ReadJsonFile(path, doc, error)) return false;
    return FromJson(doc, path, out, error);
}

bool TiledMap::FromJson(const json& doc, const std::filesystem::path& path, TiledMap& out,
                        std::string& error) {
    // Starting from an empty map keeps layers or tilesets of an earlier read from mixing in. After
    // a failure `out` may be partly filled, so it is usable only when the result is true.
    out = TiledMap{};
    out.file = path;
    MapReader r(path, error);
    // A document that is not an object takes the end iterator too, so both cases end in the same
    // message.
    auto type = doc.is_object() ? doc.find("type") : doc.end();
    if (type == doc.end() || !type->is_string() || type->get<std::string>() != "map")
        return r.Fail("", "not a Tiled map (a JSON object with \"type\": \"map\")");
    std::string orientation = "orthogonal";
    bool infinite = false;
    if (!r.Text(doc, "orientation", orientation, "") || !r.Bool(doc, "infinite", infinite, "")) return false;
    if (orientation != "orthogonal")
        return r.Fail("", "a map of orientation \"" + orientation + "\"; levels are orthogonal");
    // Checked before the sizes and layers, so the designer is told which switch to change instead
    // of meeting a later complaint about chunks.
    if (infinite) return r.Fail("", "an infinite map; switch \"Infinite\" off in the map's properties");
    if (!r.Int(doc, "width", out.width, "", true, 1, 1 << 20) ||
        !r.Int(doc, "height", out.height, "", true, 1, 1 << 20) ||
        !r.Int(doc, "tilewidth", out.tileWidth, "", true, 1, 4096) ||
        !r.Int(doc, "tileheight", out.tileHeight, "", true, 1, 4096) ||
        !r.Properties(doc, out.properties, "map"))
        return false;
    if (long(out.width) * long(out.height) > kMaxCells) return r.Fail("", "more tiles than a level can hold");
    if (auto sets = doc.find("tilesets"); sets != doc.end()) {
        if (!sets->is_array() || sets->size() > 256) return r.Fail("", "\"tilesets\" must be a list");
        for (const auto& s : *sets) {
            TiledTileset ts;
            // "firstgid" starts at 1 because id 0 stands for an empty cell.
            if (!s.is_object() || !r.Int(s, "firstgid", ts.firstGid, "tilesets", true, 1, int(kGidMask)))
                return r.Fail("tilesets", "each entry needs a \"firstgid\"");
            if (auto src = s.find("source"); src != s.end()) {
                if (!src->is_string()) return r.Fail("tilesets", "\"source\" must be a file name");
                // The tileset's name is relative to the map's folder. The extension test after it
                // is exact, so ".TSJ" is refused as well.
                std::filesystem::path tsFile =
                    (path.parent_path() / src->get<std::string>()).lexically_normal();
                if (tsFile.extension() != ".tsj" && tsFile.extension() != ".json")
                    return r.Fail("tilesets", "tileset \"" + src->get<std::string>() +
                                                  "\" is not a JSON tileset; save it as .tsj in Tiled");
                json tsDoc;
                std::error_code ec;
                std::string why;
                // The error code overload reports a failed lookup as false instead of throwing,
                // and a missing file gets a message of its own.
                if (!std::filesystem::is_regular_file(tsFile, ec))
                    return r.Fail("tilesets", "tileset \"" + src->get<std::string>() + "\": no such file " +
                                                  tsFile.string());
                // The reason goes into `why`, not `error`, so that the message can name both the
                // map and the tileset it refers to.
                if (!ReadJsonFile(tsFile, tsDoc, why))
                    return r.Fail("tilesets", "tileset \"" + src->get<std::string>() + "\": " + why);
                // A second reader makes messages and image paths start from the tileset's file,
                // while writing to the same `error`.
                MapReader tr(tsFile, error);
                ts.file = tsFile;
                if (!tr.Tileset(tsDoc, ts)) return false;
            } else {
                // An embedded tileset has the map itself as its file.
                ts.file = path;
                if (!r.Tileset(s, ts)) return false;
            }
            out.tilesets.push_back(std::move(ts));
        }
    }
    auto layers = doc.find("layers");
    // Unlike "tilesets", the list of layers is required, though it may be empty. The limit of 1024
    // counts top-level layers only.
    if (layers == doc.end() || !layers->is_array() || layers->size() > 1024)
        return r.Fail("", "\"layers\" must be a list");
    out.layers.resize(layers->size());
    // Layers keep the order of the file, and reading stops at the first one that fails.
    for (size_t i = 0; i < layers->size(); ++i)
        if (!r.Layer((*layers)[i], out.layers[i], "", out.width, out.height, 0)) return false;
    return true;
}

}  // namespace engine
