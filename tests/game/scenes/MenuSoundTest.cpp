// Sound in the menus, as the headless mixer records it: the title theme on the title menu and
// the settings screen, the game-over music, the tally's tick, pot and life-up sounds; and the
// player's music and effect loudness, stored, applied and left alone by the mute.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Slider.h"
#include "game/items/Pot.h"
#include "game/progress/SettingsKeys.h"
#include "tests/game/scenes/MenuRunner.h"

namespace {

using scenes_tests::MenuRunner;

engine::HeadlessAudio& Mixer(MenuRunner& r) {
    return static_cast<engine::HeadlessAudio&>(r.scene().System<engine::AudioSystem>()->backend());
}

/// The clip on a sounding channel with this name, or null.
const engine::HeadlessAudio::Channel* Sounding(MenuRunner& r, const std::string& clip) {
    for (int c = 0; c < engine::AudioBackend::kChannels; ++c) {
        const auto& channel = Mixer(r).channel(c);
        if (channel.clip && channel.clip->name == clip) return &channel;
    }
    return nullptr;
}

TEST(MenuSoundTest, TheTitleThemeOnTheTitleAndSettingsAndTheGameOverMusicOnItsCard) {
    const struct {
        const char* scene;
        const char* clip;
        bool loop;
    } cases[] = {{"Entry", "title", true}, {"Settings", "title", true}, {"GameOver", "gameover", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        MenuRunner r;
        ASSERT_TRUE(r.Load(c.scene));
        r.Frames(2);
        const auto* channel = Sounding(r, c.clip);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->loop, c.loop);
        EXPECT_GT(channel->volume, 0.9f);
    }
}

TEST(MenuSoundTest, TheTallyTicksAsItCountsAndHasItsOwnPotAndLifeUpSounds) {
    MenuRunner r;
    // 10 units with the pot, from 48,000 over the 50,000 band: every moment of the tally.
    r.WriteRecord({2, 3, 1, 51000, 4, 0, 1, 0});
    r.engine().settings().SetInt(game::keys::vitalityCount, 10);
    game::Pot::potCollected = true;
    ASSERT_TRUE(r.Load("EndScene"));
    std::set<std::string> heard;
    for (int frame = 0; frame < 60 * 20 && r.SceneName() == "EndScene"; ++frame) {
        r.Frames(1);
        for (int c = 0; c < engine::AudioBackend::kChannels; ++c)
            if (const engine::AudioClip* clip = Mixer(r).channel(c).clip) heard.insert(clip->name);
    }
    EXPECT_TRUE(heard.count("score_tick"));
    EXPECT_TRUE(heard.count("pot"));
    EXPECT_TRUE(heard.count("life_up"));
    EXPECT_FALSE(heard.count("click")) << "the menu click is the buttons' own";
    game::Pot::potCollected = false;
}

TEST(MenuSoundTest, TheSlidersSetMusicAndEffectsApartAndTheMuteLeavesThemAlone) {
    testing_support::TempFolder data;
    {
        MenuRunner r(data.path());
        ASSERT_TRUE(r.Load("Settings"));
        r.Frames(2);
        auto* music = r.Object("Canvas/Music Slider").GetComponent<engine::Slider>();
        auto* effects = r.Object("Canvas/Effects Slider").GetComponent<engine::Slider>();
        EXPECT_EQ(music->value(), 100) << "never set: full loudness";
        music->SetValue(40);
        effects->SetValue(70);
        r.Frames(1);
        EXPECT_NEAR(Sounding(r, "title")->volume, 0.4f, 1e-5) << "heard at once";
        engine::AudioListener::SetVolume(r.scene(), 0);  // the pause screen's mute
        r.Frames(1);
        EXPECT_EQ(Sounding(r, "title")->volume, 0);
        engine::AudioListener::SetVolume(r.scene(), 1);
        r.Frames(1);
        EXPECT_NEAR(Sounding(r, "title")->volume, 0.4f, 1e-5);
        EXPECT_NEAR(r.engine().settings().GetFloat("musicVolume"), 0.4f, 1e-5);
        EXPECT_NEAR(r.engine().settings().GetFloat("effectsVolume"), 0.7f, 1e-5);
    }
    // The next run of the game: the title sounds at the stored loudness, and the sliders
    // show it.
    MenuRunner r(data.path());
    ASSERT_TRUE(r.Load("Entry"));
    r.Frames(2);
    EXPECT_NEAR(Sounding(r, "title")->volume, 0.4f, 1e-5);
    EXPECT_NEAR(r.scene().System<engine::AudioSystem>()->effectsVolume(), 0.7f, 1e-5);
    ASSERT_TRUE(r.Load("Settings"));
    r.Frames(2);
    EXPECT_EQ(r.Object("Canvas/Effects Slider").GetComponent<engine::Slider>()->value(), 70);
}

TEST(MenuSoundTest, ADamagedStoredLoudnessIsClampedOrFull) {
    const struct {
        const char* name;
        float stored, applied;
    } cases[] = {{"too loud", 7, 1}, {"below silence", -2, 0}, {"half", 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRunner r;
        r.engine().settings().SetFloat("musicVolume", c.stored);
        ASSERT_TRUE(r.Load("Entry"));
        r.Frames(2);
        EXPECT_NEAR(r.scene().System<engine::AudioSystem>()->musicVolume(), c.applied, 1e-5);
    }
}

}  // namespace
