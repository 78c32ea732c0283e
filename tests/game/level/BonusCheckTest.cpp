// The level checker on bonus stages and bonus triggers: a bonus stage is checked for what it
// needs (a moving, solid starting platform, a ground, no checkpoint placement) instead of a
// level's checkpoints and fall-out zone; a trigger's checkpoint number must select a start.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/level/LevelCheck.h"
#include "tests/support/SceneRunner.h"

namespace {

using nlohmann::json;

// Feeds scenes to the level checker and compares its verdict and the wording of its problem lines.
// Scenes are built as JSON from a sound baseline, damaged in one respect, written to a temporary
// folder and checked by an engine rooted at the bonus fixtures. The tests address objects by their
// index in the JSON arrays, so the order of the entries matters.
std::filesystem::path Fixtures() {
    return testing_support::SourceDir() / "tests/fixtures/level/bonus";
}

// Puts one problem on a line, for failure messages and for searching the whole report at once. The
// result is empty when there are no problems.
std::string Joined(const game::LevelCheck& c) {
    std::string s;
    for (const auto& p : c.problems) s += p + "\n";
    return s;
}

struct BonusCheckTest : ::testing::Test {
    testing_support::SceneRunner runner{Fixtures()};
    testing_support::TempFolder temp;

    /// Checks a scene file written from `objects`.
    game::LevelCheck CheckScene(const json& objects) {
        std::filesystem::path file = temp.path() / "Checked.json";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before CheckLevel reads it.
        std::ofstream(file) << json{{"objects", objects}}.dump(1);
        return game::CheckLevel(runner.engine(), file);
    }
    static json Object(const std::string& name, json components) {
        // A braced list whose entries are all pairs starting with a string becomes a JSON object,
        // so this is an object with two keys and not an array of arrays.
        return {{"name", name}, {"components", std::move(components)}};
    }
    /// A sound bonus stage: the hero, his platform, the ground and the stage.
    static json Stage() {
        // The broken variants rely on this order: index 1 is the platform and index 3 the bonus
        // stage.
        return json::array({
            {{"template", "Hero"}, {"name", "Hero"}},
            {{"template", "Platform"}, {"name", "Platform"}},
            Object("Ground", {{{"class", "BoxCollider2D"}}}),
            Object("Bonus Stage",
                   {{{"class", "BonusStage"}, {"platform", "Platform"}, {"groundCollider", "Ground"}}}),
        });
    }
};

TEST_F(BonusCheckTest, TheFixturesBonusStagePassesWithoutALevelsCheckpointsAndFallOutZone) {
    game::LevelCheck c = game::CheckLevel(runner.engine(), Fixtures() / "scenes/BonusStage.json");
    EXPECT_EQ(c.result, game::LevelCheck::kClean) << Joined(c);
    // The generated baseline must pass too. Otherwise a broken variant could fail for a reason
    // other than the one change made to it.
    EXPECT_EQ(CheckScene(Stage()).result, game::LevelCheck::kClean);
}

struct BrokenStage {
    // Serves both as the printed name of the case and as the key by which the test picks the
    // damage to do.
    const char* what;
    std::vector<const char*> fragments;  // all in one problem line
};
// GoogleTest finds this overload through the argument's namespace and prints the case by name.
void PrintTo(const BrokenStage& b, std::ostream* os) {
    *os << b.what;
}

class BrokenBonusStage : public BonusCheckTest, public ::testing::WithParamInterface<BrokenStage> {};

TEST_P(BrokenBonusStage, IsNamedWithTheObjectAndTheField) {
    json objects = Stage();
    std::string what = GetParam().what;
    // The replacement keeps the name, so the stage's reference still finds an object, but one with
    // a plain box and no MovingPlatform.
    if (what == "a still platform") objects[1] = Object("Platform", {{{"class", "BoxCollider2D"}}});
    if (what == "no platform") objects[3]["components"][0].erase("platform");
    if (what == "no ground") objects[3]["components"][0].erase("groundCollider");
    if (what == "a checkpoint placement")
        objects.push_back(Object("Checkpoints", {{{"class", "CheckpointManager"}, {"player", "Hero"}}}));
    game::LevelCheck c = CheckScene(objects);
    EXPECT_EQ(c.result, game::LevelCheck::kProblems);
    bool found = false;
    for (const auto& line : c.problems) {
        // A single line has to contain the object's name and all the fragments. For "no platform"
        // that means "Bonus Stage", the field and "no starting platform" together; the same pieces
        // spread over several lines do not count.
        bool all = line.find("\"Bonus Stage\"") != std::string::npos;
        for (const char* f : GetParam().fragments) all = all && line.find(f) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << Joined(c);
}

// The first string of a case must match one of the comparisons in the test exactly. With a
// misspelt one the stage stays undamaged, passes the checker and fails the test.
INSTANTIATE_TEST_SUITE_P(
    Stages, BrokenBonusStage,
    ::testing::Values(BrokenStage{"a still platform", {"field \"platform\"", "needs a MovingPlatform"}},
                      BrokenStage{"no platform", {"field \"platform\"", "no starting platform"}},
                      BrokenStage{"no ground", {"field \"groundCollider\""}},
                      BrokenStage{"a checkpoint placement", {"CheckpointManager", "off the platform"}}));

// Starts from a level with a single start position and a trigger using number 0, which must be
// clean, and then changes nothing but that number.
TEST_F(BonusCheckTest, ATriggersCheckpointNumberMustSelectAStartPosition) {
    json objects = json::array({
        {{"template", "Hero"}, {"name", "Hero"}},
        {{"name", "Start 0"}},
        {{"name", "Fall Out"},
         {"tag", "Borders"},
         {"components", {{{"class", "BoxCollider2D"}, {"isTrigger", true}}}}},
        Object("Checkpoints", {{{"class", "CheckpointManager"},
                                {"player", "Hero"},
                                {"childs", {"Start 0"}},
                                {"targetYPos", {0.5}}}}),
        {{"template", "BonusTrigger"},
         {"name", "Way In"},
         {"overrides", {{{"class", "BonusTrigger"}, {"checkPointNo", 0}}}}},
    });
    game::LevelCheck sound = CheckScene(objects);
    EXPECT_EQ(sound.result, game::LevelCheck::kClean) << Joined(sound);

    // Number 4 is reported against childs[3], one less than the number, and the list has just one
    // entry. Number 7 gets a different message, that it selects no start position at all.
    for (int no : {4, 7}) {
        objects[4]["overrides"][0]["checkPointNo"] = no;
        game::LevelCheck c = CheckScene(objects);
        std::string all = Joined(c);
        EXPECT_EQ(c.result, game::LevelCheck::kProblems) << no;
        EXPECT_NE(all.find("\"Way In\": field \"checkPointNo\""), std::string::npos) << all;
        EXPECT_NE(all.find(no == 4 ? "childs[3]" : "selects no start position"), std::string::npos) << all;
    }
}

}  // namespace
