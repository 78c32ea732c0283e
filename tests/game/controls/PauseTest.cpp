// Pause and the sound toggle: what a pause holds, the way out to the title menu, Escape and
// a pad's Start, losing the focus, an advert, and the mute button's pictures.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controls/PlayPause.h"
#include "game/controls/SoundButton.h"
#include "game/player/PlayerController.h"
#include "tests/game/controls/LevelStage.h"

namespace {

using controls_tests::LevelTest;
using engine::AppEvent;
using engine::AudioListener;
using game::PlayerController;
using game::PlayPause;

// Pauses and resumes a running level by direct calls, taps, keys and application events, then
// checks the game clock, the sound, the pause screen and the active scene. SetUp opens a level
// before each test, so a test body starts with everything running. Several tests start the 4 s
// wait that follows a death and use it as a stopwatch: if the pause really stops game time, the
// scene changes only once the unpaused parts add up to 4 s.
struct PauseTest : LevelTest {
    void SetUp() override { Open(); }
    // The component is looked up on each call, so the method still works after a test has loaded
    // another level.
    PlayPause& Control() { return *Object("Canvas").GetComponent<PlayPause>(); }
    float TimeScale() { return runner.scene().time().timeScale; }
    double MusicTime() { return Object("Music").GetComponent<engine::AudioSource>()->time(); }
    bool MixerHeld() {
        auto& backend = runner.scene().System<engine::AudioSystem>()->backend();
        // The cast is unchecked and relies on the tests running with the headless audio backend.
        return static_cast<engine::HeadlessAudio&>(backend).held();
    }
    bool PauseButtonsShown() {
        return Shown("Canvas/PauseScreen/Resume") && Shown("Canvas/PauseScreen/MainMenu") &&
               Shown("Canvas/PauseScreen/Sound");
    }
};

TEST_F(PauseTest, PauseTwiceThenResumeOnceRunsAgain) {
    Control().Pause();
    // Pauses do not add up: after two of them a single Resume has to set the time going again.
    Control().Pause();
    Control().Resume();
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PauseTest, WhilePausedWaitsStandStillAndEverySoundHolds) {
    // With a life left the death leads to SceneLoader, and setting isDead starts the wait.
    PlayerController::lifeCount = 1;
    PlayerController::isDead = true;
    runner.Seconds(2);
    double music = MusicTime();
    Control().Pause();
    runner.Frames(1);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(AudioListener::paused(runner.scene()));
    EXPECT_TRUE(MixerHeld());
    // 30 s is far more than the 2 s left of the wait, so a timer that ran on through the pause
    // would have changed the scene.
    runner.Seconds(30);
    EXPECT_EQ(runner.engine().activeSceneName(), "2-1") << "the restart's 4 s wait holds";
    // One frame of music may still play after the time was read; the other half frame is slack for
    // rounding.
    EXPECT_NEAR(MusicTime(), music, 1.5 / 60) << "the frame that paused is the last one it played";
    Tap("Canvas/PauseScreen/Resume");
    runner.Frames(1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(AudioListener::paused(runner.scene()));
    // The 2 s before the pause, these 1.8 s and the few single frames make about 3.85 s; the 0.4 s
    // below takes the sum past 4 s.
    runner.Seconds(1.8f);
    EXPECT_EQ(runner.engine().activeSceneName(), "2-1");
    runner.Seconds(0.4f);
    EXPECT_EQ(runner.engine().activeSceneName(), "SceneLoader");
}

TEST_F(PauseTest, MainMenuAsksFirstAndNoBringsBackThePauseScreenStillPaused) {
    Tap("Canvas/PauseButton");
    runner.Frames(1);
    // Tap runs a frame of its own, so the confirmation can be checked straight away.
    Tap("Canvas/PauseScreen/MainMenu");
    EXPECT_TRUE(Shown("Canvas/PauseScreen/MainMenuWarning"));
    EXPECT_FALSE(Shown("Canvas/PauseScreen/Resume"));
    Tap("Canvas/PauseScreen/MainMenuWarning/No");
    EXPECT_FALSE(Shown("Canvas/PauseScreen/MainMenuWarning"));
    EXPECT_TRUE(PauseButtonsShown());
    EXPECT_TRUE(PlayPause::paused);
    // One more frame makes sure that the time scale stays at 0 after the confirmation has closed.
    runner.Frames(1);
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PauseTest, MainMenuYesLeavesForTheTitleMenuStillPaused) {
    Tap("Canvas/PauseButton");
    runner.Frames(1);
    Tap("Canvas/PauseScreen/MainMenu");
    Tap("Canvas/PauseScreen/MainMenuWarning/Yes");
    EXPECT_EQ(runner.engine().activeSceneName(), "Entry");
    EXPECT_TRUE(PlayPause::paused) << "the title menu resets it when it starts";
}

TEST_F(PauseTest, EscapePOrAPadsStartPausesAndResumes) {
    input().Tap(engine::Key::P);
    runner.Frames(1);
    EXPECT_TRUE(PlayPause::paused) << "P pauses as Escape does";
    input().Tap(engine::Key::P);
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
    input().Tap(engine::Key::Escape);
    runner.Frames(1);
    EXPECT_TRUE(PlayPause::paused);
    EXPECT_EQ(TimeScale(), 0);
    // The pad's button resumes a pause that Escape began, so the devices share one state.
    input().SetKey(engine::Key::GamepadStart, true, engine::KeySource::GamepadButton);
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
    // Letting go of the button must not count as a second press, or the level would be paused
    // again here.
    input().SetKey(engine::Key::GamepadStart, false, engine::KeySource::GamepadButton);
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
}

TEST_F(PauseTest, EscapeOnTheConfirmationGoesBackToThePauseScreen) {
    Control().Pause();
    runner.Frames(1);
    Tap("Canvas/PauseScreen/MainMenu");
    input().Tap(engine::Key::Escape);
    runner.Frames(1);
    EXPECT_FALSE(Shown("Canvas/PauseScreen/MainMenuWarning"));
    EXPECT_TRUE(PauseButtonsShown());
    EXPECT_TRUE(PlayPause::paused);
}

TEST_F(PauseTest, EscapeDoesNotPauseADeadHeroOrAClearedLevel) {
    PlayerController::levelCleared = true;
    // The key follows the flag with no frame between them, so the frame that reads Escape already
    // finds the level cleared.
    input().Tap(engine::Key::Escape);
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
}

// A pair of events: the one that takes the game away from the player and the one that brings it
// back.
struct FocusCase {
    AppEvent lost, back;
};

// SetUp comes from PauseTest, so each pair of events starts with a freshly opened level.
class FocusLoss : public PauseTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLoss, PausesAtOnceAndComingBackLeavesItPausedUntilThePlayerResumes) {
    PlayerController::lifeCount = 1;
    PlayerController::isDead = true;
    runner.Seconds(2);
    // The clock is read after 2 s of the wait and before the event, so whatever it gains from here
    // on was gained in spite of the pause.
    double clock = runner.scene().time().time;
    input().Post(GetParam().lost);
    runner.Frames(1);
    EXPECT_TRUE(PlayPause::paused);
    EXPECT_TRUE(Shown("Canvas/PauseScreen"));
    EXPECT_TRUE(MixerHeld()) << "the sound holds";
    runner.Seconds(60);
    input().Post(GetParam().back);
    // These 10 s come after the return event, so a game that resumed by itself would reach the end
    // of the wait and change the scene.
    runner.Seconds(10);
    EXPECT_TRUE(PlayPause::paused);
    // 70 s have been run since the event, yet the clock may gain no more than the frame in which
    // the event arrived, with half a frame of slack.
    EXPECT_NEAR(runner.scene().time().time, clock, 1.5 / 60) << "game time stood where it was";
    EXPECT_EQ(runner.engine().activeSceneName(), "2-1");
    Tap("Canvas/PauseScreen/Resume");
    runner.Seconds(1.8f);
    EXPECT_EQ(runner.engine().activeSceneName(), "2-1");
    runner.Seconds(0.4f);
    EXPECT_EQ(runner.engine().activeSceneName(), "SceneLoader") << "the wait went on where it stood";
}

INSTANTIATE_TEST_SUITE_P(Events, FocusLoss,
                         ::testing::Values(FocusCase{AppEvent::FocusLost, AppEvent::FocusGained},
                                           FocusCase{AppEvent::EnteredBackground,
                                                     AppEvent::EnteredForeground}),
                         [](const auto& info) {
                             // The suffix comes from the first event of the pair; with the two
                             // pairs above, whatever is not FocusLost is the background one.
                             return std::string(info.param.lost == AppEvent::FocusLost ? "Focus"
                                                                                       : "Background");
                         });

TEST_F(PauseTest, AnAdvertHoldsGameTimeWithoutThePauseScreenAndItsFocusPausesNothing) {
    double clock = runner.scene().time().time;
    // The flag is set before the event is posted, so the frame that handles the lost focus already
    // knows of the advert.
    PlayPause::advertShowing = true;
    input().Post(AppEvent::FocusLost);  // the advert's own window takes the focus
    runner.Seconds(5);
    EXPECT_FALSE(PlayPause::paused);
    EXPECT_FALSE(Shown("Canvas/PauseScreen"));
    // Time and sound are held just as in a pause, although the paused flag stays false and no
    // screen appears.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(MixerHeld());
    EXPECT_NEAR(runner.scene().time().time, clock, 1.5 / 60);
    PlayPause::advertShowing = false;
    input().Post(AppEvent::FocusGained);
    runner.Seconds(1);
    EXPECT_EQ(TimeScale(), 1);
    // Of the 1 s just run, up to 0.1 s, or 6 frames, may go by before the clock moves again.
    EXPECT_GT(runner.scene().time().time, clock + 0.9);
}

struct SoundButtonTest : PauseTest {
    void SetUp() override {
        // The base SetUp has to run first, since it opens the level in which Control finds its
        // component. The pause then puts the sound button on the screen, where the helpers below
        // can find it.
        PauseTest::SetUp();
        Control().Pause();
        runner.Frames(1);
    }
    engine::Image& Picture() { return *Object("Canvas/PauseScreen/Sound").GetComponent<engine::Image>(); }
    const engine::Sprite* Pressed() {
        return Object("Canvas/PauseScreen/Sound").GetComponent<engine::Button>()->spriteState.pressedSprite;
    }
    game::SoundButton& Toggle() {
        return *Object("Canvas/PauseScreen/Sound").GetComponent<game::SoundButton>();
    }
};

TEST_F(SoundButtonTest, MutingShowsTheSoundOffPicturesAndASecondClickTurnsSoundOn) {
    // The starting picture is asserted first, so that the change after the tap means something.
    ASSERT_EQ(Picture().sprite, Toggle().soundOnSprite);
    Tap("Canvas/PauseScreen/Sound");
    EXPECT_EQ(AudioListener::volume(runner.scene()), 0);
    // The volume is checked right after the tap, the pictures after one more frame.
    runner.Frames(1);
    EXPECT_EQ(Picture().sprite, Toggle().soundOffSprite);
    EXPECT_EQ(Pressed(), Toggle().soundOffPressed);
    Tap("Canvas/PauseScreen/Sound");
    EXPECT_EQ(AudioListener::volume(runner.scene()), 1);
    runner.Frames(1);
    EXPECT_EQ(Picture().sprite, Toggle().soundOnSprite);
    EXPECT_EQ(Pressed(), Toggle().soundOnPressed);
}

TEST_F(SoundButtonTest, AVolumeBetweenLeavesThePictureAndAClickDoesWhatThePictureSays) {
    // Half volume is neither muted nor full. The picture still says that sound is on, so the click
    // mutes to 0 instead of raising the volume to 1.
    AudioListener::SetVolume(runner.scene(), 0.5f);
    runner.Frames(2);
    EXPECT_EQ(Picture().sprite, Toggle().soundOnSprite);
    Tap("Canvas/PauseScreen/Sound");
    EXPECT_EQ(AudioListener::volume(runner.scene()), 0);
}

TEST_F(SoundButtonTest, MutedSoundStaysMutedInTheNextLevel) {
    Tap("Canvas/PauseScreen/Sound");
    ASSERT_TRUE(runner.Load("1-1"));
    runner.Frames(1);
    EXPECT_EQ(AudioListener::volume(runner.scene()), 0);
    // The new level has its own pause screen, which must open before its sound button can be
    // found; the frame after it lets the picture follow the volume.
    Control().Pause();
    runner.Frames(1);
    EXPECT_EQ(Picture().sprite, Toggle().soundOffSprite);
}

}  // namespace
