/*
 * Checks a level description and gathers complaints as text, without stopping at the first one
 * where it can go on. CheckLevel turns the given file into a scene document and a map path, has
 * the engine's reader build a scene description, then instantiates it in the engine's own scene so
 * that components and references can be inspected as real objects. One walk over the object tree
 * sorts the components of interest into lists, and the rules that depend on several of them run
 * afterwards. The helpers only append to a shared list of messages, so the order of calls is the
 * order of the report. Object pointers gathered in the walk are good only until the scene is
 * cleared, which therefore comes last on each path that filled it.
 */
#include "game/level/LevelCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/data/SceneFile.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "game/level/BonusStage.h"
#include "game/level/BonusTrigger.h"
#include "game/level/MovingPlatform.h"
#include "game/level/PlatformCreator.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/CheckpointManager.h"

namespace game {

namespace fs = std::filesystem;
using nlohmann::json;

// Climbs from the file's folder towards the root, so the nearest project.json wins. The path is
// made absolute first, since a bare file name has no parent to climb to. A root's parent is the
// root itself, so the loop needs its own stop there; without it a search that finds nothing would
// never end. An empty path means no folder was found.
fs::path AssetsFolderOf(const fs::path& file) {
    std::error_code ec;
    for (fs::path dir = fs::absolute(file, ec).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_regular_file(dir / "project.json", ec)) return dir;
        if (dir == dir.root_path()) break;
    }
    return {};
}

namespace {

// Parsing runs with exceptions off: malformed text yields a discarded value, which is turned into
// an error naming the file. On failure `error` is set and `doc` must not be used.
bool ReadJson(const fs::path& file, json& doc, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(file, text, error)) return false;
    doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return false;
    }
    return true;
}

// Asks the file system rather than comparing text, so different spellings of one path match. An
// error, such as a file that does not exist, counts as not the same.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

/// The scene that names `map`, or a scene of nothing but the map.
json SceneFor(const fs::path& assets, const fs::path& map, fs::path& sceneFile) {
    // With an error code given, a missing scenes folder makes the loop run zero times instead of
    // throwing, and the map is then checked on its own.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(assets / "scenes", ec)) {
        json doc;
        std::string ignored;
        // A scene that cannot be read is passed over, because it is not the file being checked;
        // its error is dropped.
        if (entry.path().extension() != ".json" || !ReadJson(entry.path(), doc, ignored)) continue;
        auto m = doc.is_object() ? doc.find("map") : doc.end();
        // The first match ends the search. Directory order is unspecified, so if several scenes
        // name one map, which of them is used is not fixed.
        if (m != doc.end() && m->is_string() && SameFile(assets / m->get<std::string>(), map)) {
            sceneFile = entry.path();
            return doc;
        }
    }
    // Messages then name the map as their source. Its path is stored relative to the assets folder
    // because CheckLevel joins it to that folder again.
    sceneFile = map;
    return json{{"map", fs::relative(map, assets, ec).generic_string()}, {"objects", json::array()}};
}

// Searches depth first through nested layers and skips a layer of that name that holds no tiles.
// The result points into the caller's map and is valid only as long as that map is.
const engine::TiledLayer* FindLayer(const std::vector<engine::TiledLayer>& layers, const std::string& name) {
    for (const auto& l : layers) {
        if (l.kind == engine::TiledLayer::Kind::Tiles && l.name == name) return &l;
        if (const auto* inner = FindLayer(l.layers, name)) return inner;
    }
    return nullptr;
}

void CheckStrip(const engine::TiledMap& map, std::vector<std::string>& out) {
    const engine::TiledLayer* strip = FindLayer(map.layers, "SelfCollision");
    if (!strip) {
        out.push_back(map.file.string() +
                      ": no tile layer \"SelfCollision\": the camera needs its ground, a strip "
                      "under its whole path");
        return;
    }
    // A column counts as filled if a tile stands in at least one of its rows. Cells are stored row
    // by row: with a width of 100, row 2 of column 5 is cell 205. Bits outside kGidMask do not
    // make a cell filled.
    auto filled = [&](int c) {
        for (int r = 0; r < strip->height; ++r)
            if (strip->gids[size_t(r) * size_t(strip->width) + size_t(c)] & engine::TiledMap::kGidMask)
                return true;
        return false;
    };
    // Reports each run of empty columns once. If columns 10 to 12 are empty, c stops at 10, end
    // advances to 12, one message names both, and the scan resumes at 13.
    for (int c = 0; c < strip->width;) {
        if (filled(c)) {
            ++c;
            continue;
        }
        int end = c;
        while (end + 1 < strip->width && !filled(end + 1)) ++end;
        out.push_back(map.file.string() + ": layer \"SelfCollision\": the strip breaks at columns " +
                      std::to_string(c) + " to " + std::to_string(end) +
                      "; over a gap the view halts, so draw it on over pits too");
        c = end + 1;
    }
}

std::string Number(float v) {
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream out;
    out << v;
    return out.str();
}

/// Platforms that cannot move and spawners that make nothing or pile platforms up.
void CheckPlatforms(engine::GameObject& o, const std::string& where, std::vector<std::string>& out) {
    if (const MovingPlatform* p = o.GetComponent<MovingPlatform>()) {
        const auto& path = p->localWaypoints;
        // Safe on an empty path: all_of then never calls the lambda, so path[0] is not touched. It
        // yields true there, which is why the size is tested first below.
        bool still =
            std::all_of(path.begin(), path.end(), [&](const engine::Vector3& w) { return w == path[0]; });
        if (path.size() < 2)
            out.push_back(where +
                          ": field \"localWaypoints\": fewer than two waypoints: the platform stands still");
        else if (still)
            out.push_back(
                where +
                ": field \"localWaypoints\": every waypoint is the same point: the platform stands still");
        else if (!(p->speed > 0))
            out.push_back(where + ": field \"speed\" is " + Number(p->speed) + ": the platform never moves");
        // A one-way platform lays 16 rays at the spacing of the count it starts with.
        if (p->oneWayPlatform && p->verticalRayCount != 16)
            out.push_back(where + ": field \"verticalRayCount\" is " + std::to_string(p->verticalRayCount) +
                          ": a one-way platform casts 16 rays at the spacing of this many, so they " +
                          (p->verticalRayCount < 16 ? "reach past its right edge" : "stop short of it") +
                          ": give it 16");
    }
    // Tested apart from the platform above, so an object carrying both components is checked for
    // both. The delay test is written as !(delay > 0) so that NaN fails it as well as zero and
    // negatives.
    if (const PlatformCreator* c = o.GetComponent<PlatformCreator>()) {
        if (!c->platformPrefab)
            out.push_back(where + ": field \"platformPrefab\": no template: the spawner makes nothing");
        else if (!(c->delay > 0))
            out.push_back(where + ": field \"delay\" is " + Number(c->delay) +
                          ": the spawner makes a platform every other frame");
    }
}

/// What a bonus stage needs: a starting platform that moves and is solid, a ground to take
/// over, and no checkpoint placement (it would move the hero off the platform).
void CheckBonusStage(const BonusStage& stage, const std::string& where, bool noPlacement,
                     std::vector<std::string>& out) {
    const engine::GameObject* platform = stage.platform.Get();
    if (!platform)
        out.push_back(where + ": field \"platform\": no starting platform");
    else if (!platform->GetComponent<MovingPlatform>() || !platform->GetComponent<engine::BoxCollider2D>())
        out.push_back(where + ": field \"platform\": \"" + platform->name() +
                      "\" needs a MovingPlatform and a BoxCollider2D");
    if (!stage.groundCollider)
        out.push_back(where + ": field \"groundCollider\": no ground for the hero to land on");
    if (!noPlacement)
        out.push_back(where +
                      ": a CheckpointManager in a bonus stage moves the hero off the platform "
                      "to the saved checkpoint's start; leave it out");
}

}  // namespace

LevelCheck CheckLevel(engine::Engine& engine, const fs::path& file) {
    LevelCheck check;
    // Ends the check with a single reason. It hands back a copy of `check`, so callers return its
    // result directly.
    auto unreadable = [&](std::string why) {
        check.result = LevelCheck::kUnreadable;
        check.problems.push_back(std::move(why));
        return check;
    };
    fs::path assets = engine.assetsDir();
    json doc;
    fs::path sceneFile = file;
    std::string error;
    if (file.extension() == ".json") {
        if (!ReadJson(file, doc, error)) return unreadable(error);
    } else {
        doc = SceneFor(assets, file, sceneFile);
    }
    fs::path mapFile;
    // Stays empty when the scene names no map; the map load and the strip check are then skipped.
    if (doc.is_object() && doc.contains("map") && doc["map"].is_string())
        mapFile = assets / doc["map"].get<std::string>();
    engine::TiledMap map;
    if (!mapFile.empty() && !engine::TiledMap::Load(mapFile, map, error)) return unreadable(error);

    engine::SceneFile reader(engine.registry(), engine.layers(), engine.assets(), engine.templates());
    // Lets the reader collect its complaints in desc.problems; a false return below is still
    // possible and ends the check with that one error.
    reader.keepGoing = true;
    engine::SceneDesc desc;
    if (!reader.ReadSceneJson(doc, sceneFile.string(), desc, error)) {
        check.result = LevelCheck::kProblems;
        check.problems.push_back(error);
        return check;
    }
    check.problems = desc.problems;
    check.problems.insert(check.problems.end(), desc.warnings.begin(), desc.warnings.end());
    // Held back because only the walk further down shows whether this is a bonus stage, which
    // needs no strip.
    std::vector<std::string> stripProblems;
    if (!mapFile.empty()) CheckStrip(map, stripProblems);

    engine::Scene& scene = engine.scene();
    engine.ReplaceScene("level check", desc);
    // Where each made root is written: its place in the map, or the scene file.
    std::vector<engine::GameObject*> roots = scene.Roots();
    // Finds the place of the topmost ancestor, as places are recorded for roots only, by the same
    // index as `roots`. An object deep in a template is thus reported at the spot where its root
    // was placed.
    auto placeOf = [&](engine::GameObject& o) {
        engine::GameObject* root = &o;
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == root)
                return i < desc.places.size() ? desc.places[i]
                                              : sceneFile.string() + ": object \"" + o.name() + "\"";
        return sceneFile.string() + ": object \"" + o.name() + "\"";
    };
    std::vector<Checkpoint*> checkpoints;
    std::vector<CheckpointManager*> managers;
    std::vector<BonusTrigger*> triggers;
    std::vector<BonusStage*> stages;
    // A std::function because the lambda calls itself by name, which a plain `auto` lambda cannot
    // do.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (auto* c : o.GetComponents<Checkpoint>()) checkpoints.push_back(c);
        for (auto* m : o.GetComponents<CheckpointManager>()) managers.push_back(m);
        for (auto* t : o.GetComponents<BonusTrigger>()) triggers.push_back(t);
        for (auto* b : o.GetComponents<BonusStage>()) stages.push_back(b);
        if (o.GetComponent<MovingPlatform>() || o.GetComponent<PlatformCreator>())
            CheckPlatforms(o, placeOf(o), check.problems);
        for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
    };
    for (auto* r : roots) walk(*r);

    const std::string level = (mapFile.empty() ? sceneFile : mapFile).string();
    if (!scene.FindWithTag("Player"))
        check.problems.push_back(level + ": no hero (an object tagged \"Player\")");
    if (!stages.empty()) {
        // A bonus stage is no level: no checkpoints, no camera strip, no fall-out zone.
        CheckBonusStage(*stages[0], placeOf(stages[0]->gameObject()), managers.empty(), check.problems);
        // Destroys the objects, so the collected pointers dangle from here on; the bonus stage's
        // checks must come before it.
        engine.ClearScene();
        check.result = check.problems.empty() ? LevelCheck::kClean : LevelCheck::kProblems;
        return check;
    }
    // Puts the strip's messages after the reader's and before those the walk has added since. With
    // 2 problems and 1 warning they go in at index 3.
    check.problems.insert(
        check.problems.begin() + std::ptrdiff_t(desc.problems.size() + desc.warnings.size()),
        stripProblems.begin(), stripProblems.end());
    if (!scene.FindWithTag("Borders"))
        check.problems.push_back(level +
                                 ": no \"Borders\" zone (a rectangle of type \"Borders\" below the level, "
                                 "where the hero falls out)");
    const CheckpointManager* manager = managers.empty() ? nullptr : managers[0];
    if (!manager) {
        check.problems.push_back(level + ": no hero start: no CheckpointManager with its start positions");
    } else if (manager->childs.empty() || !manager->childs[0]) {
        check.problems.push_back(placeOf(const_cast<CheckpointManager*>(manager)->gameObject()) +
                                 ": field \"childs\": no hero start (childs[0], the start position 0)");
    }
    // A checkpoint number, of a checkpoint or of a bonus trigger, must select a start position.
    auto checkStart = [&](const std::string& where, int no, const char* what) {
        // A negative index means the number selects no start. Number 1 is let through without a
        // message.
        int index = CheckpointManager::StartIndex(no);
        if (index < 0) {
            if (no != 1)
                check.problems.push_back(where + "number " + std::to_string(no) +
                                         " selects no start position (0, 2, 3, 4 do)");
            return;
        }
        // The absent manager has already been reported once; going on would repeat that for each
        // checkpoint.
        if (!manager) return;
        // Both lists must reach the index, and the size is tested before the element is read.
        // Index 3 needs at least four entries in childs, the fourth of them set, and at least four
        // in targetYPos.
        if (size_t(index) >= manager->childs.size() || !manager->childs[size_t(index)] ||
            size_t(index) >= manager->targetYPos.size())
            check.problems.push_back(where + what + std::to_string(no) + " has no start position: the " +
                                     "CheckpointManager needs childs[" + std::to_string(index) +
                                     "] and targetYPos[" + std::to_string(index) + "]");
    };
    for (Checkpoint* cp : checkpoints) {
        std::string where = placeOf(cp->gameObject()) + ": field \"checkPointNo\": ";
        int no = cp->checkPointNo;
        if (cp->exit && no != 0)
            check.problems.push_back(where + "the exit checkpoint has number " + std::to_string(no) +
                                     "; an exit's number is where the next level starts: give it 0");
        // Runs for exits too, so an exit with a wrong number can earn a second message about its
        // start position.
        checkStart(where, no, "checkpoint ");
    }
    for (BonusTrigger* t : triggers)
        checkStart(placeOf(t->gameObject()) + ": field \"checkPointNo\": ", t->checkPointNo,
                   "the bonus stage returns to checkpoint ");
    engine.ClearScene();
    // Warnings from the reader were merged into the list, so a level with nothing but warnings is
    // not clean either.
    check.result = check.problems.empty() ? LevelCheck::kClean : LevelCheck::kProblems;
    return check;
}

}  // namespace game
