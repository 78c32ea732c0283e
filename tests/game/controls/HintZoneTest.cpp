// The first level's hints come where each control is first needed: a hero holding run meets
// the words for running at the start, none between, then the words for jumping before the
// first gap, each naming the key bound to the action in hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/support/SceneRunner.h"

namespace {

TEST(HintZone, TheHintLineShowsTheWordsOfTheZoneTheHeroIsIn) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    ASSERT_TRUE(runner.Load("1-1"));
    runner.input().SetKey(engine::Key::Right, true);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        runner.Frames(1);
        engine::GameObject* line = runner.Find("Canvas/LevelHint");
        ASSERT_NE(line, nullptr);
        const std::string& text = line->GetComponent<engine::Text>()->text;
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    // Nothing on the first frame, before the physics has told the zone of him.
    const std::vector<std::string> expected = {"", "HOLD RIGHT TO RUN", "", "SPACE TO JUMP"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
