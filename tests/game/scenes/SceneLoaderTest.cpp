// The intro card: what it shows, when and where it leads, and levels not made yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "tests/game/scenes/MenuRunner.h"

using game::GameData;
using scenes_tests::MenuRunner;

namespace {

// One record and the exact strings the card must show for it. In every case livesDown is livesUp
// plus one, and a score of 0 reads "00" while 5 reads "5", without padding.
struct CardCase {
    GameData record;
    const char *stage, *level, *livesUp, *livesDown, *score;
};

TEST(SceneLoaderTest, ShowsTheRecordsStageLevelLivesAndScore) {
    const CardCase cases[] = {
        {{1, 1, 2, 0, 0, 0, 0, 0}, "1", "1", "2", "3", "00"},
        {{1, 3, 0, 5, 0, 0, 0, 0}, "1", "3", "0", "1", "5"},
        {{2, 1, 7, 123450, 0, 0, 0, 0}, "2", "1", "7", "8", "123450"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // A new runner for each case, because the save file has to be written before the first
        // scene is loaded.
        MenuRunner r;
        r.WriteRecord(c.record);
        ASSERT_TRUE(r.Load("SceneLoader"));
        r.Frames(1);
        EXPECT_EQ(r.TextOf("Canvas/Stage/Number"), c.stage);
        EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), c.level);
        EXPECT_EQ(r.TextOf("Canvas/Info/Lives"), c.livesUp);
        EXPECT_EQ(r.TextOf("Canvas/Info/Lives Next"), c.livesDown);
        EXPECT_EQ(r.TextOf("Canvas/Info/Score"), c.score);
    }
}

TEST(SceneLoaderTest, LoadsTheLevelTheRecordNamedWhenTheCardStarted2SecondsLater) {
    MenuRunner r;
    r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("SceneLoader"));
    r.Frames(1);
    // The record moves on while the card shows; the card still leads to 1-1.
    auto& writer = r.Object("Card").AddComponent<game::SaveManager>();
    // 4-2 differs from the 1-1 on the card in both stage and level, so a card that read the record
    // again at the end would not reach 1-1.
    writer.CopyFrom({4, 2, 2, 0, 0, 0, 0, 0});
    game::SaveData::SaveGame(writer);
    r.Seconds(1.9f);
    EXPECT_EQ(r.SceneName(), "SceneLoader");
    // On a timeout RunUntilScene returns its whole budget, 12 frames / 60 = 0.2, so a strictly
    // smaller result means the level came up before the budget ran out.
    EXPECT_EQ(r.RunUntilScene("1-1", 0.2f) < 0.2f, true);
    EXPECT_EQ(r.SceneName(), "1-1");
}

TEST(SceneLoaderTest, ALevelNotMadeYetIsComingSoonAndLeadsBackToTheTitle) {
    MenuRunner r;
    // The first level of the game's six stages that has no scene yet.
    int32_t stage = 0, level = 0;
    // Both loops test stage, so the first gap ends them together: with 1-1 to 1-4 present and 2-1
    // absent, they stop at stage 2, level 1. If there is no gap, stage stays 0 and the assertion
    // below stops the test.
    for (int32_t s = 1; s <= 6 && !stage; ++s)
        for (int32_t l = 1; l <= 4 && !stage; ++l)
            if (!r.engine().HasScene(std::to_string(s) + "-" + std::to_string(l))) stage = s, level = l;
    ASSERT_GT(stage, 0) << "every level is made";
    // Every field is nonzero, so a field reset to zero on the way back to the title shows up in
    // the last comparison.
    const GameData record{stage, level, 2, 40000, 3, 1, 2, 3};
    r.WriteRecord(record);
    ASSERT_TRUE(r.Load("SceneLoader"));
    r.Frames(1);
    EXPECT_TRUE(r.Shown("Canvas/Coming Soon"));
    EXPECT_FALSE(r.Shown("Canvas/Info"));
    EXPECT_EQ(r.TextOf("Canvas/Stage/Number"), std::to_string(stage));
    EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), std::to_string(level));
    EXPECT_FALSE(r.engine().log().ContainsError("")) << "not an error";
    r.Seconds(1.9f);
    EXPECT_EQ(r.SceneName(), "SceneLoader");
    r.RunUntilScene("Entry", 0.2f);
    EXPECT_EQ(r.SceneName(), "Entry");
    r.Frames(2);
    EXPECT_EQ(*r.Record(), record) << "the record is left as it was";
}

// The card darkens over its last tenth of a second and the level fades in from black: the
// level still starts 2 s after the card, on the frame it always did.
TEST(SceneLoaderTest, TheCardFadesOutInsideItsTwoSecondsAndTheLevelFadesIn) {
    MenuRunner r;
    r.WriteRecord({1, 1, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("SceneLoader"));
    auto& effects = r.scene().System<engine::RenderSystem>()->effects();
    // Takes the scene and its time afresh on each call, so the same lambda measures the card's
    // fade and later the level's.
    auto dark = [&] { return effects.fadeAlpha(r.scene().time().time); };
    int frames = 0;
    std::vector<float> last;
    // The cap of 200 frames ends the loop if the level never loads.
    while (r.SceneName() == "SceneLoader" && frames < 200) {
        r.Frames(1);
        ++frames;
        // The frame that loads the level is not sampled, so 121 frames leave 120 samples, all from
        // the card.
        if (r.SceneName() == "SceneLoader") last.push_back(dark());
    }
    EXPECT_EQ(frames, 121) << "2 s of 60 frames, and the frame that loads";
    // The indexes below are unsigned subtractions from the size; with fewer than ten samples they
    // would wrap round.
    ASSERT_GE(last.size(), 10u);
    // A tenth of a second is 6 frames, so the tenth sample from the end comes before the fade and
    // the third from the end falls inside it.
    EXPECT_EQ(last[last.size() - 10], 0) << "clear until its last tenth of a second";
    EXPECT_GT(last[last.size() - 3], 0);
    EXPECT_LT(last[last.size() - 3], 1);
    EXPECT_GT(dark(), 0.8f) << "the level starts from black";
    r.Frames(9);
    EXPECT_EQ(dark(), 0) << "and shows in 0.15 s";
}

TEST(SceneLoaderTest, ALevelRefusedAsItLoadsShowsWhyOnTheCardAndLeadsBackToTheTitle) {
    // The game's assets with 1-1's music gone: the level is refused when the card loads it.
    testing_support::TempFolder assets, data;
    std::filesystem::copy(testing_support::SourceDir() / "assets", assets.path(),
                          std::filesystem::copy_options::recursive);
    // Only the temporary copy is damaged; the project's own assets stay whole for the other tests.
    std::filesystem::remove(assets.path() / "sounds/1-1.ogg");
    MenuRunner r(assets.path(), data.path());
    const GameData record{1, 1, 2, 500, 0, 0, 0, 0};
    r.WriteRecord(record);
    ASSERT_TRUE(r.Load("SceneLoader"));
    r.Frames(1);
    EXPECT_FALSE(r.Shown("Canvas/Refused"));
    r.Seconds(2.1f);
    ASSERT_EQ(r.SceneName(), "SceneLoader") << "the level was refused";
    EXPECT_TRUE(r.Shown("Canvas/Refused"));
    EXPECT_EQ(r.scene().System<engine::RenderSystem>()->effects().fadeAlpha(r.scene().time().time), 0)
        << "the refusal is not left under the fade";
    EXPECT_FALSE(r.Shown("Canvas/Info"));
    EXPECT_EQ(r.TextOf("Canvas/Refused/Caption"), "THIS LEVEL CANNOT BE LOADED");
    std::string reason = r.TextOf("Canvas/Refused/Reason");
    EXPECT_NE(reason.find("1-1"), std::string::npos) << reason;
    // Walks the reason line by line. After the last newline find gives npos, which min cuts to the
    // size, and end + 1 then ends the loop: "ab\ncd" gives lengths 2 and 2.
    for (size_t start = 0, end; start < reason.size(); start = end + 1) {
        end = std::min(reason.find('\n', start), reason.size());
        EXPECT_LE(end - start, 64u) << "the reason is broken into lines that fit the card";
    }
    EXPECT_LT(r.RunUntilScene("Entry", 8), 8.0f) << "back to the title";
    r.Frames(2);
    EXPECT_EQ(*r.Record(), record) << "the record is left as it was";
}

}  // namespace
