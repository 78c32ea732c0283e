// The level music: the intro plays once, then the theme; a fairy's protection leaves the
// sources alone; the hero's death removes the music object.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Register.h"
#include "game/items/Fairy.h"
#include "game/player/PlayerController.h"
#include "tests/support/ProjectAssets.h"
#include "tests/support/SceneRunner.h"

namespace {

struct MusicTest : ::testing::Test {
    // The items' fixture scene, on the project's own assets.
    testing_support::ProjectAssets assets{"tests/fixtures/items"};
    testing_support::SceneRunner runner{assets.path()};
    engine::AudioSource* intro = nullptr;
    engine::AudioSource* theme = nullptr;
    void Load() {
        game::ResetSharedState();
        ASSERT_TRUE(runner.Load("Eggs"));
        runner.Frames(1);
        auto sources = runner.Find("SoundManager")->GetComponents<engine::AudioSource>();
        ASSERT_EQ(sources.size(), 2u);
        intro = sources[0];
        theme = sources[1];
    }
};

TEST_F(MusicTest, TheIntroPlaysOnceThenTheTheme) {
    Load();
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_FALSE(theme->enabled());
    // The intro clip ("lifeUp") plays for under a second.
    int frames = 0;
    while (intro->isPlaying() && frames < 300) {
        runner.Frames(1);
        ++frames;
        if (intro->isPlaying()) {
            ASSERT_FALSE(theme->enabled()) << "not while the intro plays";
        }
    }
    runner.Frames(1);
    EXPECT_FALSE(intro->enabled());
    EXPECT_TRUE(theme->enabled());
    EXPECT_TRUE(theme->isPlaying());
    runner.Seconds(5);
    EXPECT_TRUE(theme->isPlaying()) << "the theme loops";
}

TEST_F(MusicTest, DuringProtectionTheSourcesAreLeftAlone) {
    Load();
    game::Fairy::protectPlayer = true;
    intro->SetEnabled(false);  // as a fairy leaves them
    runner.Seconds(2);
    EXPECT_FALSE(intro->enabled());
    EXPECT_FALSE(theme->enabled()) << "the intro would have ended; the music stays off";
    game::Fairy::protectPlayer = false;
    runner.Frames(1);
    EXPECT_TRUE(theme->enabled());
}

TEST_F(MusicTest, TheHerosDeathRemovesTheMusic) {
    Load();
    game::PlayerController::isDead = true;
    runner.Frames(1);
    EXPECT_EQ(runner.Find("SoundManager"), nullptr);
}

}  // namespace
