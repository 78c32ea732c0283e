// Hostile level files: a map as wide as a map may be, tile layers that together hold more
// than any level needs, a named pipe where a scene or map should be, and a project file that
// is missing or damaged. Each is refused or reported with the file named, quickly and once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/data/TiledMap.h"
#include "tests/engine/data/ProjectFolder.h"
#include "tests/support/SceneRunner.h"

using engine::TiledMap;
using nlohmann::json;

namespace {

std::filesystem::path Tiled() {
    return testing_support::SourceDir() / "tests/fixtures/tiled";
}

/// The fixture project of Tiled levels copied into a folder of its own, to add files to.
struct TiledCopy {
    testing_support::TempFolder folder;
    TiledCopy() { std::filesystem::copy(Tiled(), folder.path(), std::filesystem::copy_options::recursive); }
    const std::filesystem::path& path() const { return folder.path(); }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path() / file) << text;
    }
};

std::string Base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int k = 3; k >= 0; --k) out += digits[(v >> (6 * k)) & 63];
    }
    if (i < bytes.size()) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

/// An empty tile layer of w × h, zlib-compressed as Tiled writes it.
json PackedLayer(const std::string& name, int w, int h) {
    std::string raw(size_t(w) * size_t(h) * 4, '\0');
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    packed.resize(size);
    return {{"type", "tilelayer"},   {"name", name},         {"width", w},
            {"height", h},           {"encoding", "base64"}, {"compression", "zlib"},
            {"data", Base64(packed)}};
}

json MapOf(int w, int h, json layers) {
    return {{"type", "map"},
            {"orientation", "orthogonal"},
            {"width", w},
            {"height", h},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "ground.tsj"}}})},
            {"layers", std::move(layers)}};
}

TEST(HostileMap, AMapPastTwentyThousandColumnsNamesTheRightColumn) {
    // Tile 6 of the fixture tileset has no collision shape: the ground reports where it
    // first stands, far past the column where a packed 32-bit key would overflow.
    const int width = 30000, column = 25000;
    json data = json::array();
    for (int c = 0; c < width; ++c) data.push_back(c == column ? 7 : 0);
    json layer = {{"type", "tilelayer"}, {"name", "Ground"}, {"width", width}, {"height", 1}, {"data", data}};
    TiledCopy project;
    project.Write("levels/Wide.tmj", MapOf(width, 1, json::array({layer})).dump());
    project.Write("scenes/Wide.json", R"({"map": "levels/Wide.tmj", "objects": []})");
    testing_support::SceneRunner runner(project.path());
    ASSERT_TRUE(runner.Load("Wide"));
    EXPECT_TRUE(runner.engine().log().Contains("(first at column 25000, row 0) has no collision shape"));
}

TEST(HostileMap, TileLayersPastTheBudgetOfAllLayersTogetherAreRefused) {
    const int side = 1024;  // a layer of the largest size
    json layers = json::array();
    for (int i = 1; i <= 4; ++i) layers.push_back(PackedLayer("Layer " + std::to_string(i), side, side));
    TiledMap map;
    std::string error;
    EXPECT_TRUE(TiledMap::FromJson(MapOf(side, side, layers), Tiled() / "levels/Big.tmj", map, error))
        << error;

    layers.push_back(PackedLayer("Layer 5", side, side));
    EXPECT_FALSE(TiledMap::FromJson(MapOf(side, side, layers), Tiled() / "levels/Big.tmj", map, error));
    EXPECT_NE(error.find("Big.tmj: layer \"Layer 5\": the tile layers hold more than 4194304 tiles in all"),
              std::string::npos)
        << error;
}

TEST(HostileMap, ANamedPipeWhereAFileShouldBeIsRefusedAtOnce) {
    TiledCopy project;
    ASSERT_EQ(::mkfifo((project.path() / "scenes/Pipe.json").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((project.path() / "levels/Pipe.tmj").c_str(), 0644), 0);
    project.Write("scenes/PipeMap.json", R"({"map": "levels/Pipe.tmj", "objects": []})");
    std::string text, error;
    EXPECT_FALSE(engine::ReadTextFile(project.path() / "scenes/Pipe.json", text, error));
    EXPECT_NE(error.find("Pipe.json: cannot be opened (it is not a regular file)"), std::string::npos)
        << error;

    testing_support::SceneRunner runner(project.path());
    EXPECT_FALSE(runner.engine().LoadScene("Pipe"));
    EXPECT_FALSE(runner.engine().LoadScene("PipeMap"));
    EXPECT_TRUE(runner.engine().log().ContainsError("Pipe.tmj: cannot be opened (it is not a regular file)"));
    // The refusal of a scene names the scene first, then its map.
    EXPECT_TRUE(runner.engine().log().ContainsError("scenes/PipeMap.json: map " +
                                                    (project.path() / "levels/Pipe.tmj").string()));
}

TEST(HostileMap, AMissingOrDamagedProjectFileIsNamedOnceAndTheFaultsItCausesAreCut) {
    // Fifty objects on a layer only the project names: without the project, each is a fault.
    json objects = json::array();
    for (int i = 0; i < 50; ++i)
        objects.push_back({{"name", "Thing " + std::to_string(i)}, {"layer", "Special"}});
    const std::string scene = json{{"objects", objects}}.dump();
    for (const char* project : {"", "{ damaged"}) {
        SCOPED_TRACE(project);
        std::map<std::string, std::string> files{{"scenes/Things.json", scene}};
        if (*project) files["project.json"] = project;
        data_tests::ProjectFolder folder(files);
        testing_support::SceneRunner runner(folder.path());
        runner.engine().LoadScene("Things");
        runner.engine().LoadScene("Things");
        int named = 0, lines = 0;
        for (const auto& line : runner.engine().log().Lines()) {
            named += line.text.find("project.json") != std::string::npos;
            lines += line.level == engine::Log::Level::Error;
        }
        EXPECT_EQ(named, 1) << "the project file is named once";
        EXPECT_LT(lines, 50) << "not a line for every object";
    }
}

}  // namespace
