// Reading Tiled's JSON: compressed layers read as their CSV twins; what the game cannot use is
// refused with the map and the place named, never by a crash.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/TiledMap.h"
#include "tests/support/TestEnv.h"

using engine::TiledMap;
using nlohmann::json;

namespace {

// Feeds maps to the TiledMap reader both from a file and as JSON built in memory, and checks the
// tile ids it yields or the error text it returns. The path passed along with in-memory JSON need
// not be an existing map: it gives the folder for tileset files and the name that errors begin
// with. The refusal cases share one small map that is first shown to load, then damaged by a
// single patch per case.
std::filesystem::path Levels() {
    return testing_support::SourceDir() / "tests/fixtures/tiled/levels";
}

TEST(TiledMap, CompressedLayersReadAsTheirCsvTwins) {
    TiledMap csv, packed;
    std::string error;
    ASSERT_TRUE(TiledMap::Load(Levels() / "Level.tmj", csv, error)) << error;
    // The same map with layers in base64, zlib and gzip (the fuzz seed made from it), read
    // as if it lay beside its tileset.
    json doc = json::parse(std::ifstream(testing_support::SourceDir() / "fuzz/corpus/tiled/compressed.tmj"));
    ASSERT_TRUE(TiledMap::FromJson(doc, Levels() / "Compressed.tmj", packed, error)) << error;
    // Stops the test when the counts differ, since the loop below indexes both lists by the first
    // one's size.
    ASSERT_EQ(csv.layers.size(), packed.layers.size());
    for (size_t i = 0; i < csv.layers.size(); ++i) EXPECT_EQ(csv.layers[i].gids, packed.layers[i].gids) << i;
    int local = 0;
    // With the flip bit masked off the gid is 3, and taking away the tileset's first gid of 1
    // leaves local id 2. Left in, the bit would make the id far too large for the tileset.
    const auto* ts = csv.TilesetOf(3 | TiledMap::kFlipX, local);
    ASSERT_NE(ts, nullptr) << "flip bits are not part of the id";
    EXPECT_EQ(local, 2);
    EXPECT_EQ(ts->name, "ground");
}

struct Refused {
    // Also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    json change;  // merged into a small sound map
    const char* fragment;
};

class TiledMapRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(TiledMapRefuses, WithTheMapAndThePlaceNamed) {
    json doc = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", 2},
        {"height", 1},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"tilesets", json::array({{{"firstgid", 1}, {"source", "ground.tsj"}}})},
        {"layers",
         json::array(
             {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", 2}, {"height", 1}, {"data", {1, 0}}}})}};
    TiledMap map;
    std::string error;
    // Proves the map sound before the change, so the refusal below can only come from the patch.
    ASSERT_TRUE(TiledMap::FromJson(doc, Levels() / "Small.tmj", map, error)) << error;
    // A merge patch merges objects key by key but replaces arrays whole, so a case that touches
    // "layers" or "tilesets" must supply the complete array.
    doc.merge_patch(GetParam().change);
    EXPECT_FALSE(TiledMap::FromJson(doc, Levels() / "Small.tmj", map, error));
    // rfind with start 0 can match only at the beginning, so this asks that the error starts with
    // the map's path.
    EXPECT_EQ(error.rfind((Levels() / "Small.tmj").string(), 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
}

// Builds a patch holding one whole layer, because patching "layers" replaces the array. The given
// fields override a sound 2 × 1 layer: with data {1}, one id stands where two are needed.
json Layer(json fields) {
    json layer = {{"type", "tilelayer"}, {"name", "Ground"}, {"width", 2}, {"height", 1}, {"data", {1, 0}}};
    layer.merge_patch(fields);
    return json{{"layers", json::array({layer})}};
}

// Each case changes one thing and names the part of the message that tells its cause, so a map
// refused for some other reason still fails the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledMapRefuses,
    ::testing::Values(
        Refused{"TypeNotText", {{"type", 13}}, "not a Tiled map"},
        Refused{"Infinite", {{"infinite", true}}, "switch \"Infinite\" off"},
        Refused{"Isometric", {{"orientation", "isometric"}}, "orthogonal"},
        Refused{
            "XmlTileset", {{"tilesets", {{{"firstgid", 1}, {"source", "ground.tsx"}}}}}, "save it as .tsj"},
        Refused{"MissingTileset",
                {{"tilesets", {{{"firstgid", 1}, {"source", "nowhere.tsj"}}}}},
                "tileset \"nowhere.tsj\": no such file"},
        Refused{"Zstd", Layer({{"encoding", "base64"}, {"compression", "zstd"}, {"data", "AAAA"}}),
                "compression \"zstd\""},
        Refused{"ShortData", Layer({{"data", {1}}}), "width × height"},
        Refused{"DamagedZlib", Layer({{"encoding", "base64"}, {"compression", "zlib"}, {"data", "AAAAAAAA"}}),
                "damaged"},
        Refused{"ObjectTemplate",
                {{"layers",
                  {{{"type", "objectgroup"},
                    {"name", "Things"},
                    {"objects", {{{"id", 3}, {"template", "pig.tx"}}}}}}}},
                "object 3: object templates"},
        Refused{"PropertyOfTheWrongType",
                {{"properties", {{{"name", "speed"}, {"type", "int"}, {"value", "fast"}}}}},
                "property \"speed\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
