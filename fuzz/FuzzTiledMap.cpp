// Feeds arbitrary bytes to the Tiled map loader as a level's .tmj, with a real headless engine
// whose assets are the small project in fuzz/fixtures (its tileset levels/ground.tsj and
// picture, layers, templates), so that tile ids, layer names, templates and fields resolve for
// real. A refused map must say why, naming the map file; every problem of an accepted map
// must name it too; what the map makes is populated and two frames run over it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"
#include "engine/data/TiledLevel.h"
#include "engine/data/TiledMap.h"
#include "engine/runtime/Engine.h"
#include "fuzz/FuzzHarness.h"
#include "game/Register.h"

namespace {

namespace fs = std::filesystem;

const bool kShow = fuzz::Showing();

/// The nodes of the map alone (a scene file would add its own objects beside them).
class Nodes final : public engine::NodeTable {
public:
    explicit Nodes(engine::Engine& e) : engine_(e) {}
    void Add(engine::ObjectDesc& d, const std::string& path) override {
        d.node = int(nodes_.size());
        nodes_.push_back(&d);
        paths_.emplace(path, d.node);
    }
    engine::LoadContext Context(const std::string& objectPath) override {
        engine::LoadContext ctx{
            engine_.assets(), engine_.templates(), engine_.layers(), "map", objectPath, {}, {}, {}};
        ctx.findNode = [this](const std::string& p) {
            auto it = paths_.find(p);
            return it == paths_.end() ? -1 : it->second;
        };
        ctx.nodeHas = [this](int node, std::type_index type) {
            const engine::ObjectDesc* d = nodes_[size_t(node)];
            for (const auto& c : d->components)
                if (c.cls && c.cls->IsA(type)) return true;
            if (d->instanceOf)
                for (const auto& c : d->instanceOf->root.components)
                    if (c.cls && c.cls->IsA(type)) return true;
            return false;
        };
        ctx.nodeHasMethod = [](int, std::string_view) { return false; };
        return ctx;
    }
    int count() const { return int(nodes_.size()); }

private:
    engine::Engine& engine_;
    std::vector<engine::ObjectDesc*> nodes_;
    std::unordered_map<std::string, int> paths_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::FuzzEngine("map");
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    const fs::path file = fs::path(FRUITRUN_FUZZ_ASSETS) / "levels" / "Input.tmj";
    engine::TiledMap map;
    std::string error;
    bool read = engine::TiledMap::FromJson(doc, file, map, error);
    if (kShow) std::fprintf(stderr, "map: %s\n", read ? "accepted" : error.c_str());
    if (!read) {
        // The tileset is the fixture's own and sound: every refusal is about the input.
        if (!fuzz::NamesFile(error, file.string())) std::abort();
        return 0;
    }
    engine::TiledLevel level(engine.registry(), engine.layers(), engine.assets(), engine.templates(),
                             FRUITRUN_FUZZ_ASSETS);
    Nodes nodes(engine);
    engine::SceneDesc scene;
    scene.name = "Input";
    level.Build(map, nodes, scene.roots);
    scene.nodeCount = nodes.count();
    for (const auto& list : {level.errors(), level.warnings()})
        for (const auto& problem : list) {
            if (kShow) std::fprintf(stderr, "  problem: %s\n", problem.c_str());
            if (!fuzz::NamesFile(problem, file.string())) std::abort();
        }
    if (level.places().size() != scene.roots.size()) std::abort();
    engine.ReplaceScene(scene.name, scene);
    engine.RunFrames(2);
    fuzz::ShowLog(engine);
    engine.ClearScene();
    engine.RunFrames(1);
    engine.log().Clear();
    game::ResetSharedState();
    return 0;
}
