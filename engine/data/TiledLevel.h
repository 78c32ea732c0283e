#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/ObjectDesc.h"
#include "engine/data/TiledMap.h"

namespace engine {

class Registry;
class LayerTable;
class TemplateLibrary;

/// The objects of the file being read, shared by a scene file and the map it names, so that
/// references cross between them. Implemented by the scene reader.
class NodeTable {
public:
    virtual ~NodeTable() = default;
    /// Numbers `desc` as a node of the file and lets references find it by `path` (the first
    /// object of a path keeps it).
    virtual void Add(ObjectDesc& desc, const std::string& path) = 0;
    /// A context for reading field values; `findNode` knows every node added so far.
    virtual LoadContext Context(const std::string& objectPath) = 0;
};

/// Turns a Tiled map into scene object descriptions (see docs/level-design.md):
/// - tile layers become ground: solid tiles merged column by column into few boxes, slope
///   tiles into polygons of their angle reaching down through the solid tiles below them,
///   one-way tiles into boxes tagged "Platform", decoration drawn only;
/// - object layers place templates (or single components) by their type, with custom
///   properties setting fields; rectangles without a template are trigger zones tagged
///   by their type;
/// - image layers become background pictures.
/// Problems do not stop the reading: each is noted with the file and the place, and the
/// part at fault is left out, so a checker can report them all at once.
class TiledLevel {
public:
    TiledLevel(Registry& registry, const LayerTable& layers, AssetStore& assets, TemplateLibrary& templates,
               std::filesystem::path assetsDir)
        : registry_(registry),
          layers_(layers),
          assets_(assets),
          templates_(templates),
          assetsDir_(std::move(assetsDir)) {}

    /// Adds the map's objects to `roots` (made in map order) and to `nodes`, and reads their
    /// field values.
    void Build(const TiledMap& map, NodeTable& nodes, std::vector<ObjectDesc>& roots);

    /// Problems that make the level unplayable as written (unknown template or field, a
    /// value of the wrong type, a reference to no object).
    const std::vector<std::string>& errors() const { return errors_; }
    /// Problems a level designer should mend but that leave the level playable (a tile
    /// without a collision shape on a ground layer).
    const std::vector<std::string>& warnings() const { return warnings_; }
    /// For each root made, in order, where the map writes it ("FILE: layer \"Things\": object
    /// 12 \"Exit\""), so messages about the made objects can name their place in the map.
    const std::vector<std::string>& places() const { return places_; }

    /// World units per pixel of map: 1 unit is 100 pixels, a 16-pixel tile 0.16 units.
    static constexpr float kUnitsPerPixel = 0.01f;

private:
    /// A map object made into a root object, waiting for its field values.
    struct Placed {
        const TiledObject* object = nullptr;
        ObjectDesc* desc = nullptr;
        Vector3 position;
        const Template* tpl = nullptr;
        const ClassInfo* cls = nullptr;
        bool rectangle = false;
    };
    void Error(std::string text) { errors_.push_back(std::move(text)); }
    void Warn(std::string text) { warnings_.push_back(std::move(text)); }
    std::string Where(const TiledObject& o) const;
    Vector2 World(double px, double py) const;
    std::string AssetName(const std::filesystem::path& file, const char* folder) const;
    /// Adds a component of a registered class with plain values (no references); false when
    /// the class is not registered (an engine module left out).
    bool AddComponent(ObjectDesc& d, const char* cls, const nlohmann::json& fields);

    // Tile layers (TiledGround.cpp).
    void TileLayer(const TiledLayer& layer, Vector2 offset, int order, std::vector<ObjectDesc>& roots);
    void DrawTiles(const TiledLayer& layer, ObjectDesc& root, int order);
    void ImageLayer(const TiledLayer& layer, Vector2 offset, int order, std::vector<ObjectDesc>& roots);

    // Object layers (TiledObjects.cpp; property values in TiledPropertyValues.cpp).
    void PlaceObject(const TiledObject& o, Vector2 offset, std::vector<ObjectDesc>& roots);
    void FillObject(Placed& p, NodeTable& nodes);
    bool PropertyJson(const Placed& p, const TiledProperty& prop, const FieldInfo& field, nlohmann::json& out,
                      std::string& why);

    void Walk(const std::vector<TiledLayer>& layers, Vector2 offset, std::vector<ObjectDesc>& roots,
              int& order, bool& objectsSeen);
    size_t CountRoots(const std::vector<TiledLayer>& layers) const;

    Registry& registry_;
    const LayerTable& layers_;
    AssetStore& assets_;
    TemplateLibrary& templates_;
    std::filesystem::path assetsDir_;
    const TiledMap* map_ = nullptr;
    std::string file_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> places_;
    std::vector<Placed> placed_;
    std::unordered_map<int, const TiledObject*> objectsById_;
    std::unordered_map<int, int> nodesById_;
    std::unordered_map<int, Vector2> offsetsById_;  // each object's layer offset
};

}  // namespace engine
