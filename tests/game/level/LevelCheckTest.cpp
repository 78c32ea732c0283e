// The level checker: each kind of problem in a level of its own, found and named with its
// file, object and field; a sound level passes; an unreadable one is told apart.
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"
#include "game/level/LevelCheck.h"
#include "tests/support/SceneRunner.h"

namespace {

// Serves both as the asset root of every SceneRunner here and as the start of the paths handed to
// Check, which is why Check gets full paths while runner.Load gets a bare scene name.
std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/tiled";
}

// Builds a new runner for each call, so no level checked earlier can affect the result. The runner
// is gone once this returns; only the LevelCheck value is kept.
game::LevelCheck Check(const std::filesystem::path& file) {
    testing_support::SceneRunner runner{Assets()};
    return game::CheckLevel(runner.engine(), file);
}

// Puts one problem on each line for the failure messages; with no problems it gives an empty
// string.
std::string Joined(const game::LevelCheck& c) {
    std::string s;
    for (const auto& p : c.problems) s += p + "\n";
    return s;
}

TEST(LevelCheck, ASoundLevelPassesAsMapAndAsScene) {
    for (const char* file : {"levels/Level.tmj", "scenes/Level.json"}) {
        game::LevelCheck c = Check(Assets() / file);
        EXPECT_EQ(c.result, game::LevelCheck::kClean) << file << ":\n" << Joined(c);
    }
}

TEST(LevelCheck, AFileThatCannotBeReadIsTheirOwnKind) {
    game::LevelCheck c = Check(Assets() / "levels/broken/Unreadable.tmj");
    EXPECT_EQ(c.result, game::LevelCheck::kUnreadable);
    // Must be an ASSERT: with an empty list the next line would index past the end.
    ASSERT_EQ(c.problems.size(), 1u);
    EXPECT_NE(c.problems[0].find("Unreadable.tmj: not valid JSON"), std::string::npos) << c.problems[0];
    // Only the result is compared for this second file; the wording of its problem is left open.
    EXPECT_EQ(Check(Assets() / "levels/broken/Nowhere.tmj").result, game::LevelCheck::kUnreadable);
}

// The file is named without its extension because the same text becomes the test's name, where
// gtest accepts only letters, digits and underscores and wants no duplicates.
struct BrokenLevel {
    const char* file;
    std::vector<const char*> fragments;  // all in one problem line
};

class LevelCheckFinds : public ::testing::TestWithParam<BrokenLevel> {};

// Passes as soon as one problem line holds the file name and all the fragments. Fragments
// scattered over several lines do not count, so the object, the field and the complaint must be
// reported together. Further problem lines do no harm.
TEST_P(LevelCheckFinds, EachKindOfProblemWithItsPlace) {
    const BrokenLevel& b = GetParam();
    game::LevelCheck c = Check(Assets() / "levels/broken" / (std::string(b.file) + ".tmj"));
    EXPECT_EQ(c.result, game::LevelCheck::kProblems);
    bool found = false;
    for (const auto& line : c.problems) {
        // Each line starts afresh from the file name test, then every fragment can only turn the
        // flag off. For UnknownTemplate a line needs "UnknownTemplate.tmj", the object's number
        // and name, and the unknown template's name.
        bool all = line.find(std::string(b.file) + ".tmj") != std::string::npos;
        for (const char* f : b.fragments) all = all && line.find(f) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << Joined(c);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelCheckFinds,
    ::testing::Values(
        BrokenLevel{"UnknownTemplate", {"object 33 \"Pig 1\"", "unknown template \"Pigg\""}},
        BrokenLevel{"UnknownField", {"object 20 \"Checkpoint 2\"", "no field \"checkPointNumber\""}},
        BrokenLevel{"MistypedField",
                    {"object 20", "\"Checkpoint.checkPointNo\" (int)", "expected a whole number"}},
        BrokenLevel{"DanglingReference", {"object 4 \"Checkpoints\"", "property \"target\"", "object 999"}},
        BrokenLevel{"CheckpointWithoutStart",
                    {"object 22 \"Checkpoint 4\"", "field \"checkPointNo\"", "childs[3]"}},
        BrokenLevel{"ExitNotZero", {"object 23 \"Exit\"", "field \"checkPointNo\"", "give it 0"}},
        BrokenLevel{"NoBorders", {"no \"Borders\" zone"}}, BrokenLevel{"NoHero", {"no hero"}},
        BrokenLevel{"NoHeroStart", {"object 4 \"Checkpoints\"", "field \"childs\"", "no hero start"}},
        BrokenLevel{"BrokenStrip", {"layer \"SelfCollision\"", "columns 26 to 27"}},
        BrokenLevel{"TileWithoutShape",
                    {"layer \"Ground\"", "tile 6", "column 10, row 13", "no collision shape"}}),
    [](const auto& info) { return std::string(info.param.file); });

TEST(LevelCheck, AMapWithAProblemIsRefusedWhenLoadedAndTheOldSceneStays) {
    // A good level is loaded first so that there is a hero to look for after the refusal.
    testing_support::SceneRunner runner{Assets()};
    ASSERT_TRUE(runner.Load("Level"));
    std::string error;
    engine::SceneDesc desc;
    // A scene naming a broken map: the loader refuses it with every problem named.
    nlohmann::json doc = {{"map", "levels/broken/UnknownTemplate.tmj"}, {"objects", nlohmann::json::array()}};
    // The reader shares the running engine's registry, layers, assets and templates, so the map is
    // judged against the same setup that loaded the good level.
    engine::SceneFile reader(runner.engine().registry(), runner.engine().layers(), runner.engine().assets(),
                             runner.engine().templates());
    EXPECT_FALSE(reader.ReadSceneJson(doc, "Broken.json", desc, error));
    EXPECT_NE(error.find("unknown template \"Pigg\""), std::string::npos) << error;
    // The read was given only desc and error to fill, so the loaded scene must still have its hero
    // after the failure.
    EXPECT_NE(runner.Find("Hero"), nullptr);
}

}  // namespace
