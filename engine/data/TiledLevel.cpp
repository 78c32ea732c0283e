/*
 * Turns a parsed Tiled map into object descriptions in stages. Build indexes the map's objects by
 * id and reserves room, Walk goes through the layers in drawing order and adds the roots, and only
 * then are nodes numbered and the placed objects filled in. The stages share map_, file_ and the
 * id tables, so Build must set these before the other methods run.
 */
#include "engine/data/TiledLevel.h"

#include <cmath>

#include "engine/core/LayerTable.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateLibrary.h"

namespace engine {

using nlohmann::json;

// Tiled's y runs down from the top, the world's runs up from the map's bottom edge: in a map 320
// pixels high, y 300 lies 20 pixels up.
Vector2 TiledLevel::World(double px, double py) const {
    double top = double(map_->height) * double(map_->tileHeight);
    return {float(px) * kUnitsPerPixel, float(top - py) * kUnitsPerPixel};
}

std::string TiledLevel::Where(const TiledObject& o) const {
    std::string s = file_ + ": " + o.layerName + ": object " + std::to_string(o.id);
    if (!o.name.empty()) s += " \"" + o.name + "\"";
    return s;
}

// Gives the path below the folder without extension, as "stage1/hills" for stage1/hills.png, or
// empty when the file lies outside it.
std::string TiledLevel::AssetName(const std::filesystem::path& file, const char* folder) const {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::weakly_canonical(assetsDir_ / folder, ec);
    std::filesystem::path full = std::filesystem::weakly_canonical(file, ec);
    std::filesystem::path rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return {};
    rel.replace_extension();
    return rel.generic_string();
}

// Must stay in step with what Walk adds, since Build reserves by this count.
size_t TiledLevel::CountRoots(const std::vector<TiledLayer>& layers) const {
    size_t n = 0;
    for (const auto& l : layers) {
        if (l.kind == TiledLayer::Kind::Group)
            n += CountRoots(l.layers);
        else if (l.kind == TiledLayer::Kind::Objects)
            n += l.objects.size();
        else
            ++n;
    }
    return n;
}

// order and objectsSeen are shared with nested groups, so numbering runs on through them. Two tile
// layers, an object layer and another tile layer get -100, -99, -98 and 103.
void TiledLevel::Walk(const std::vector<TiledLayer>& layers, Vector2 offset, std::vector<ObjectDesc>& roots,
                      int& order, bool& objectsSeen) {
    for (const auto& l : layers) {
        Vector2 at = offset + Vector2(float(l.offsetX) * kUnitsPerPixel, -float(l.offsetY) * kUnitsPerPixel);
        // Layers drawn before the first object layer lie behind the placed objects, the
        // others in front of them.
        int drawOrder = (objectsSeen ? 100 : -100) + order++;
        switch (l.kind) {
            case TiledLayer::Kind::Tiles:
                places_.push_back(file_ + ": layer \"" + l.name + "\"");
                TileLayer(l, at, drawOrder, roots);
                break;
            case TiledLayer::Kind::Image:
                places_.push_back(file_ + ": layer \"" + l.name + "\"");
                ImageLayer(l, at, drawOrder, roots);
                break;
            case TiledLayer::Kind::Objects:
                objectsSeen = true;
                for (const auto& o : l.objects) {
                    places_.push_back(Where(o));
                    PlaceObject(o, at, roots);
                }
                break;
            case TiledLayer::Kind::Group:
                Walk(l.layers, at, roots, order, objectsSeen);
                break;
        }
    }
}

namespace {

// Numbers a parent before its children.
void NumberNodes(ObjectDesc& d, const std::string& parentPath, NodeTable& nodes) {
    std::string path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
    nodes.Add(d, path);
    for (auto& c : d.children) NumberNodes(c, path, nodes);
}

// On a repeated id the first object stays. The pointers lead into the map, which must outlive
// their use.
void CollectIds(const std::vector<TiledLayer>& layers, std::unordered_map<int, const TiledObject*>& out) {
    for (const auto& l : layers) {
        for (const auto& o : l.objects) out.emplace(o.id, &o);
        CollectIds(l.layers, out);
    }
}

}  // namespace

void TiledLevel::Build(const TiledMap& map, NodeTable& nodes, std::vector<ObjectDesc>& roots) {
    map_ = &map;
    file_ = map.file.string();
    objectsById_.clear();
    CollectIds(map.layers, objectsById_);
    // Descriptions are pointed at while the file is read: the list must not move.
    roots.reserve(roots.size() + CountRoots(map.layers));
    // Roots already in the list are not numbered again.
    size_t first = roots.size();
    int order = 0;
    bool objectsSeen = false;
    Walk(map.layers, {0, 0}, roots, order, objectsSeen);
    for (size_t i = first; i < roots.size(); ++i) NumberNodes(roots[i], "", nodes);
    // All ids are entered before the first object is filled, so one can refer to another placed
    // later.
    for (auto& p : placed_) nodesById_[p.object->id] = p.desc->node;
    for (auto& p : placed_) FillObject(p, nodes);
}

}  // namespace engine
