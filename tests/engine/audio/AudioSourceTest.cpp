// Sound rules the game relies on, run headless: a clip sounds for exactly its length of
// game time, holds while paused, starts when its source is switched on, and the listener's
// volume reaches every mixer channel.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectDesc.h"
#include "tests/support/SceneRunner.h"

using engine::AudioSource;
using testing_support::SceneRunner;

namespace {

// Checks two views of the same sound: the source's own clock (isPlaying, time) and the channels of
// the headless mixer. SetUp loads the "Audio" scene anew for each test, and that load starts
// "Music" on the clip "half", so a test begins with one channel in use and 30 frames of music
// left. The tests then change a source or the listener, step the runner by counted frames and
// compare. Clips are matched by pointer, which relies on the asset store giving the same AudioClip
// for the same name.
struct AudioSourceTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    void SetUp() override { ASSERT_TRUE(runner.Load("Audio")); }
    AudioSource& Source(const char* name) { return *runner.Find(name)->GetComponent<AudioSource>(); }
    engine::AudioSystem& Audio() { return *runner.scene().System<engine::AudioSystem>(); }
    const engine::HeadlessAudio& Mixer() {
        // The cast is to a reference, so a backend of another type throws and fails the test
        // instead of giving a null mixer.
        return dynamic_cast<const engine::HeadlessAudio&>(Audio().backend());
    }
    const engine::AudioClip* Clip(const char* name) {
        return runner.engine().assets().Load<engine::AudioClip>(name);
    }
    /// The mixer channel playing `clip`, or null.
    const engine::HeadlessAudio::Channel* ChannelOf(const engine::AudioClip* clip) {
        // The lowest matching channel wins. When one clip plays on several channels at once, a
        // test has to walk the channels itself.
        for (int c = 0; c < engine::AudioBackend::kChannels; ++c)
            if (Mixer().channel(c).clip == clip) return &Mixer().channel(c);
        return nullptr;
    }
};

TEST_F(AudioSourceTest, IsPlayingLastsExactlyTheClipsLengthOfGameTime) {
    const struct {
        const char* clip;
        int frames;  // the clip's length in frames of 1/60 s
    } cases[] = {{"half", 30}, {"quarter", 15}};
    for (const auto& c : cases) {
        AudioSource& effects = Source("Effects");
        effects.clip = Clip(c.clip);
        effects.Play();
        // Stops one frame short, so the two halves of the loop pin the end to a single frame: for
        // "half", playing after 29 frames and over after 30.
        runner.Frames(c.frames - 1);
        EXPECT_TRUE(effects.isPlaying()) << c.clip << ": one frame before its end";
        EXPECT_NE(ChannelOf(effects.clip), nullptr) << c.clip;
        runner.Frames(1);
        EXPECT_FALSE(effects.isPlaying()) << c.clip << ": at its end";
        // ChannelOf looks for the clip, not the source. For "half" this also needs the channel of
        // "Music" to be gone, and it is: the load started it with no frame run before Play, so
        // both end in frame 30.
        EXPECT_EQ(ChannelOf(effects.clip), nullptr) << c.clip << ": the mixer channel is freed";
    }
}

TEST_F(AudioSourceTest, PausedSoundHoldsAndGoesOnFromWhereItStood) {
    AudioSource& music = Source("Music");  // "half": 30 frames
    runner.Frames(10);
    engine::AudioListener::SetPaused(runner.scene(), true);
    // Read with no frame in between: the pause must reach the mixer within SetPaused itself.
    EXPECT_TRUE(Mixer().held());
    // 120 frames are four times the clip's length, so a clock that ran on while paused would have
    // ended the music here.
    runner.Frames(120);
    EXPECT_TRUE(music.isPlaying()) << "paused time does not count";
    EXPECT_NEAR(music.time(), 10.0 / 60, 1e-6);
    engine::AudioListener::SetPaused(runner.scene(), false);
    EXPECT_FALSE(Mixer().held());
    // 10 frames before the pause and 19 after make 29 of 30; the next frame is the last.
    runner.Frames(19);
    EXPECT_TRUE(music.isPlaying());
    runner.Frames(1);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, AStoppedGameClockHoldsSoundToo) {
    AudioSource& music = Source("Music");
    runner.Frames(10);
    runner.engine().time().timeScale = 0;
    runner.Frames(60);
    EXPECT_TRUE(music.isPlaying());
    // Setting timeScale tells the mixer nothing by itself, so the hold is checked after frames
    // have run, unlike the one set by SetPaused.
    EXPECT_TRUE(Mixer().held()) << "what is heard matches what the game counts";
    runner.engine().time().timeScale = 1;
    // 10 frames before the stop and 20 after it add up to the clip's 30; the 60 in between count
    // for nothing.
    runner.Frames(20);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(Mixer().held());
}

TEST_F(AudioSourceTest, PlayWhenSwitchedOnStartsWithTheSourceAndStopsWithIt) {
    AudioSource& music = Source("Music");
    AudioSource& theme = Source("Theme");
    EXPECT_TRUE(music.isPlaying()) << "switched on by the scene load";
    EXPECT_FALSE(theme.isPlaying()) << "\"enabled\": false in the file";

    music.SetEnabled(false);
    theme.SetEnabled(true);
    EXPECT_FALSE(music.isPlaying());
    // This also shows that "Theme", playing by now, uses another clip than "half".
    EXPECT_EQ(ChannelOf(Clip("half")), nullptr);
    EXPECT_TRUE(theme.isPlaying());

    // Lets frames pass while the music is off, so that a source which resumed or kept counting
    // would not read 0 below.
    runner.Frames(5);
    music.SetEnabled(true);
    EXPECT_DOUBLE_EQ(music.time(), 0) << "switching on again starts from the beginning";
    engine::GameObject& themeObject = theme.gameObject();
    themeObject.SetActive(false);
    EXPECT_FALSE(theme.isPlaying()) << "deactivating the object switches its source off";
    themeObject.SetActive(true);
    EXPECT_TRUE(theme.isPlaying());

    AudioSource& effects = Source("Effects");  // no playOnEnable
    // The source is on after the load, so it goes off first to make the next call a real switching
    // on.
    effects.SetEnabled(false);
    effects.SetEnabled(true);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, ASwitchedOffSourcePlaysNothing) {
    AudioSource& effects = Source("Effects");
    effects.SetEnabled(false);
    effects.Play();
    // Both ways of starting a sound are tried, since a one-shot does not use the source's own clip
    // and could slip past a check made in Play alone.
    effects.PlayOneShot(Clip("half"));
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(runner.engine().log().ContainsError("switched-off audio source of \"Effects\""));
}

TEST_F(AudioSourceTest, ListenerVolumeZeroSilencesEveryChannel) {
    // Takes the music's channel out of the count, leaving the two sounds of "Effects": its own
    // clip "quarter" and the one-shot "half".
    Source("Music").SetEnabled(false);
    AudioSource& effects = Source("Effects");  // volume 0.5
    effects.Play();
    effects.PlayOneShot(Clip("half"), 0.5f);
    ASSERT_EQ(Mixer().sounding(), 2);
    // The channel's volume is the source's times the listener's, 0.5 * 1 here. A one-shot's own
    // factor comes on top: 0.5 * 0.5 = 0.25 for "half".
    EXPECT_FLOAT_EQ(ChannelOf(Clip("quarter"))->volume, 0.5f);

    engine::AudioListener::SetVolume(runner.scene(), 0);
    // Read straight after SetVolume: channels already sounding must change at once, not at the
    // next frame.
    for (int c = 0; c < engine::AudioBackend::kChannels; ++c)
        if (Mixer().channel(c).clip) {
            EXPECT_EQ(Mixer().channel(c).volume, 0) << "channel " << c;
        }
    // A sound started under mute takes its volume on a different path from one that was already
    // sounding, so it gets its own check after a frame.
    effects.PlayOneShot(Clip("quarter"));
    runner.Frames(1);
    for (int c = 0; c < engine::AudioBackend::kChannels; ++c)
        if (Mixer().channel(c).clip) {
            EXPECT_EQ(Mixer().channel(c).volume, 0) << "started while muted: " << c;
        }
    EXPECT_TRUE(effects.isPlaying()) << "muted sound still runs its course";

    engine::AudioListener::SetVolume(runner.scene(), 1);
    // The one-shot's factor has to survive the mute: coming back from 0 gives 0.25 again, not the
    // source's plain 0.5.
    EXPECT_FLOAT_EQ(ChannelOf(Clip("half"))->volume, 0.25f) << "a one-shot at 0.5 on a source at 0.5";
    effects.volume = 0.2f;
    // A source's volume is a plain field, so the mixer learns of the change when a frame runs.
    runner.Frames(1);
    EXPECT_FLOAT_EQ(Source("Effects").volume, 0.2f);
    // Two channels hold "quarter" by now, the played clip and the one-shot started under mute, and
    // both must read 0.2. ChannelOf would show just the first.
    for (int c = 0; c < engine::AudioBackend::kChannels; ++c) {
        const auto& ch = Mixer().channel(c);
        if (ch.clip == Clip("quarter")) {
            EXPECT_FLOAT_EQ(ch.volume, 0.2f) << "a source's volume reaches the mixer";
        }
    }
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndOutlivesASceneLoad) {
    engine::AudioListener::SetVolume(runner.scene(), 3);
    EXPECT_EQ(engine::AudioListener::volume(runner.scene()), 1);
    // The out-of-range -1 leaves the volume at 0, which is the value the load below has to keep.
    engine::AudioListener::SetVolume(runner.scene(), -1);
    EXPECT_EQ(engine::AudioListener::volume(runner.scene()), 0);
    ASSERT_TRUE(runner.Load("Audio"));
    EXPECT_EQ(engine::AudioListener::volume(runner.scene()), 0);
    EXPECT_EQ(ChannelOf(Clip("half"))->volume, 0) << "the new scene's music starts muted";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource& effects = Source("Effects");
    effects.PlayOneShot(Clip("half"));
    runner.Frames(10);
    effects.PlayOneShot(Clip("half"));
    effects.PlayOneShot(Clip("quarter"));
    EXPECT_EQ(Mixer().sounding(), 4) << "three one-shots and the music";
    // Now at frame 30: the first one-shot and the music have ended, "quarter" ended at 25, and the
    // one-shot begun at frame 10 lasts until 40.
    runner.Frames(20);
    EXPECT_TRUE(effects.isPlaying()) << "the second one-shot has 10 frames left";
    runner.Frames(10);
    EXPECT_FALSE(effects.isPlaying());

    // Puts a one-shot and the source's own clip on two channels, so Stop has to end both kinds.
    effects.PlayOneShot(Clip("half"));
    effects.Play();
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_EQ(Mixer().sounding(), 0) << "the music ended on its own meanwhile";
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource& effects = Source("Effects");
    effects.loop = true;
    effects.Play();
    runner.Frames(100);
    EXPECT_TRUE(effects.isPlaying());
    // 100 frames hold six whole rounds of 15 frames, 90 in all, and 10 frames of the seventh:
    // 1.6667 - 1.5 = 0.1667 s. The tolerance leaves room for rounding added up over the frames.
    EXPECT_NEAR(effects.time(), 100.0 / 60 - 6 * 0.25, 1e-5) << "the clock starts over each time round";
    EXPECT_TRUE(ChannelOf(Clip("quarter"))->loop);
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
    AudioSource& music = Source("Music");
    runner.Frames(20);
    music.Play();
    EXPECT_DOUBLE_EQ(music.time(), 0);
    // 20 + 29 frames are past the clip's 30, so the music still plays only if Play set its clock
    // back.
    runner.Frames(29);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(Mixer().sounding(), 1) << "one channel, not two";
}

TEST_F(AudioSourceTest, DestroyingTheObjectFreesItsChannels) {
    runner.scene().Destroy(*runner.Find("Music"));
    // Destruction waits for the end of the frame. One frame is far less than the clip's length, so
    // the channel cannot have run out by itself.
    runner.Frames(1);
    EXPECT_EQ(Mixer().sounding(), 0);
}

TEST_F(AudioSourceTest, WhenEveryChannelIsBusyANewSoundIsDroppedAndSaidOnce) {
    AudioSource& effects = Source("Effects");
    // The music holds one channel already, so of these kChannels + 5 calls the last six find none
    // free.
    for (int i = 0; i < engine::AudioBackend::kChannels + 5; ++i) effects.PlayOneShot(Clip("half"));
    EXPECT_EQ(Mixer().sounding(), engine::AudioBackend::kChannels);
    int lines = 0;
    // Each matching line adds 1, so six dropped sounds must share a single line in the log.
    for (const auto& l : runner.engine().log().Lines())
        lines += l.text.find("channels are busy") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(AudioClipFiles, AScenesBrokenOrMissingClipIsRefusedNamingFileObjectAndField) {
    // No scene is loaded here: ReadScene fills a description and reports through its return value
    // and the error text.
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    const struct {
        const char* scene;
        const char* reason;
    } cases[] = {
        {"BadClip", "broken.wav: no \"fmt \" chunk"},
        {"MissingClip", "no sound \"nothing\""},
    };
    for (const auto& c : cases) {
        engine::SceneDesc desc;
        std::string error;
        EXPECT_FALSE(runner.engine().ReadScene(c.scene, desc, error)) << c.scene;
        // The place and the reason are looked for separately, so the wording between them may
        // change. For "BadClip" the place begins with BadClip.json: object "Speaker".
        EXPECT_NE(error.find(std::string(c.scene) +
                             ".json: object \"Speaker\": component \"AudioSource\": field \"clip\""),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
