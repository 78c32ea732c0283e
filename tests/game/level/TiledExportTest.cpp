// Levels are files Tiled writes: saved again by Tiled (Debian's tiled, headless), every
// shipped level loads into the same scene, object for object.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TilemapRenderer.h"
#include "tests/support/SceneRunner.h"

namespace fs = std::filesystem;

namespace {

/// Every object of the scene with what the game takes from the map: place, tag, layer,
/// components, collider bounds, drawn cells.
std::string Fingerprint(engine::Scene& scene) {
    std::ostringstream out;
    // Writes a number in whole ten-thousandths, so 1.25 becomes 12500 and float noise far below
    // that step seldom shows in the comparison.
    auto num = [&](float v) { out << std::lround(double(v) * 10000) << ' '; };
    // A std::function rather than auto, because the lambda calls itself for the children. Each
    // object is written before its children, under the path of its parents, so a renamed, moved or
    // reordered object changes the text.
    std::function<void(engine::GameObject&, const std::string&)> walk = [&](engine::GameObject& o,
                                                                            const std::string& parent) {
        std::string path = parent + "/" + o.name();
        out << path << " [" << o.tag() << "] " << o.layer() << ' ' << o.activeSelf() << ' ';
        engine::Vector3 p = o.transform().position();
        num(p.x), num(p.y), num(o.transform().rotation());
        // Components are written in the order they are attached, so a different order counts as a
        // difference too. One without class info is written as "?".
        for (const auto& c : o.components()) {
            out << (c->classInfo() ? c->classInfo()->name : "?") << ' ';
            if (auto* col = dynamic_cast<engine::Collider2D*>(c.get())) {
                auto b = col->bounds();
                num(b.min().x), num(b.min().y), num(b.max().x), num(b.max().y);
                out << col->isTrigger() << ' ';
            }
            if (auto* map = dynamic_cast<engine::TilemapRenderer*>(c.get())) {
                // Unsigned: the hash wraps by design, which a signed sum may not.
                uint64_t sum = 0;
                // The sum depends on the order of the cells: 1, 2 gives 1 * 31 + 2 = 33, while 2,
                // 1 gives 63. Leading zeros leave it unchanged, so the number of cells is written
                // beside it.
                for (int32_t cell : map->cells) sum = sum * 31 + uint32_t(cell);
                out << map->cells.size() << ':' << sum << ':' << map->sortingOrder << ' ';
            }
        }
        out << '\n';
        for (engine::Transform* child : o.transform().children()) walk(child->gameObject(), path);
    };
    // Roots get an empty parent, so every path begins with a slash.
    for (auto* root : scene.Roots()) walk(*root, "");
    return out.str();
}

// Runs Tiled through the shell and returns the status of std::system, 0 when the export succeeded.
// The offscreen platform lets it run without a display. `runtime` must exist already, as the shell
// opens tiled.log in it; each run overwrites the log, which therefore holds only the latest
// output.
int Tiled(const std::string& args, const fs::path& runtime) {
    std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + runtime.string() + "' tiled " + args +
                      " > '" + (runtime / "tiled.log").string() + "' 2>&1";
    return std::system(cmd.c_str());
}

// A private runtime folder quiets Tiled's warning about a missing XDG_RUNTIME_DIR.
fs::path TiledRuntime(const fs::path& temp) {
    fs::path runtime = temp / "runtime";
    fs::create_directories(runtime);
    // Replaces the folder's mode with access for the owner alone, which is what XDG_RUNTIME_DIR is
    // required to have.
    fs::permissions(runtime, fs::perms::owner_all);
    return runtime;
}

// Has Tiled save every tileset and map of `folder` over itself; returns the maps' names.
std::vector<std::string> SaveAgainWithTiled(const fs::path& folder, const fs::path& runtime) {
    std::vector<std::string> maps;
    // Looks at this folder only, not at those below it, and in no fixed order, so callers must not
    // rely on the order of the names.
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string file = "'" + entry.path().string() + "'";
        if (entry.path().extension() == ".tsj") {
            // Source and target are the same path, so a scene loaded from this folder afterwards
            // reads what Tiled wrote. The check is an EXPECT because gtest's fatal assertions need
            // a function returning void; after a failure the remaining files are still saved.
            EXPECT_EQ(Tiled("--export-tileset json " + file + " " + file, runtime), 0) << entry.path();
        } else if (entry.path().extension() == ".tmj") {
            EXPECT_EQ(Tiled("--export-map json " + file + " " + file, runtime), 0) << entry.path();
            // The stem is the name without its extension: "Level.tmj" gives "Level", which is also
            // the name its scene is loaded by.
            maps.push_back(entry.path().stem().string());
        }
    }
    return maps;
}

std::string FingerprintOfScene(const fs::path& assets, const std::string& scene) {
    // Each call has its own runner on the given assets folder, so the two sides of a comparison
    // share no scene; only the text outlives it.
    testing_support::SceneRunner runner{assets};
    EXPECT_TRUE(runner.Load(scene));
    return Fingerprint(runner.scene());
}

TEST(TiledExport, ShippedLevelsSavedAgainByTiledLoadTheSame) {
    // An ASSERT, so that a machine without Tiled fails here with the hint below instead of in
    // every export.
    ASSERT_EQ(std::system("command -v tiled > /dev/null"), 0)
        << "Debian's tiled is needed (scripts/install-deps installs it)";
    testing_support::TempFolder temp;
    fs::path runtime = TiledRuntime(temp.path());
    fs::path original = testing_support::SourceDir() / "tests/fixtures/tiled";
    fs::path copy = temp.path() / "tiled";
    // Tiled overwrites what it is given, so it works on a copy, and the untouched source serves as
    // the "before" side.
    fs::copy(original, copy, fs::copy_options::recursive);

    ASSERT_FALSE(SaveAgainWithTiled(copy / "levels", runtime).empty());
    std::string before = FingerprintOfScene(original, "Level");
    std::string after = FingerprintOfScene(copy, "Level");
    // Two scenes that both loaded nearly empty would compare equal; the least size rules that out.
    EXPECT_GT(before.size(), 1000u);
    EXPECT_EQ(before, after);
}

TEST(TiledExport, TheGamesLevelsAndTilesetsSavedAgainByTiledLoadTheSame) {
    ASSERT_EQ(std::system("command -v tiled > /dev/null"), 0)
        << "Debian's tiled is needed (scripts/install-deps installs it)";
    testing_support::TempFolder temp;
    fs::path runtime = TiledRuntime(temp.path());
    fs::path original = testing_support::SourceDir() / "assets";
    fs::path copy = temp.path() / "assets";
    fs::copy(original, copy, fs::copy_options::recursive);

    // The returned names are not needed here, since only the maps of the levels folder are loaded
    // as scenes.
    SaveAgainWithTiled(copy / "tilesets", runtime);
    // A level's scene is named after its map.
    std::vector<std::string> scenes = SaveAgainWithTiled(copy / "levels", runtime);
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        // Names the level in a failure, as the fingerprints are compared inside a loop.
        SCOPED_TRACE(scene);
        std::string before = FingerprintOfScene(original, scene);
        std::string after = FingerprintOfScene(copy, scene);
        EXPECT_GT(before.size(), 10000u);
        EXPECT_EQ(before, after);
    }
}

}  // namespace
