// The level HUD and level flow on the game's HUD template: score and lives, the pause
// screen, hiding the buttons, the tutorial hint, the vitality bar, and what follows a death.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveFile.h"
#include "tests/game/controls/LevelStage.h"
#include "tests/game/progress/SavedRecord.h"
#include "tests/support/SceneRunner.h"

namespace {

using controls_tests::LevelTest;
using game::Controls;
using game::PlayerController;
using game::PlayPause;

// Puts a level into a state, runs a few frames and checks what the HUD shows, which scene is
// active and what the save file holds. Most state goes in through the static members of
// PlayerController and PlayPause, the rest through touches, keys and settings. The statics are
// written after Open, because starting a level fills score and lives from the save record. Timed
// checks count 60 frames to a second and include the one frame Open has already run.
const char* const kTouchButtons[] = {"Canvas/Left", "Canvas/Right", "Canvas/Jump", "Canvas/Shoot"};

struct LevelFlowTest : LevelTest {
    bool TouchButtonsShown() {
        int shown = 0;
        for (const char* b : kTouchButtons) shown += Shown(b);
        // The buttons have to change together: with 2 of 4 shown this records a failure and the
        // method returns false, so a caller cannot take a partial set for a shown one.
        EXPECT_TRUE(shown == 0 || shown == 4) << shown << " of the 4 touch buttons shown";
        return shown == 4;
    }
    // The save file's inode: a write replaces the file, so a new inode means a disk write.
    ino_t SaveInode() {
        struct stat st {};
        // A file that cannot be read by stat gives 0, so a caller must rule out 0 before comparing
        // two inodes.
        return ::stat((runner.dataDir() / "save.sgd").c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(LevelFlowTest, ALevelTakesScoreAndLivesFromTheSaveRecord) {
    Open();
    EXPECT_EQ(PlayerController::score, 1200);
    EXPECT_EQ(PlayerController::lifeCount, 3);
    EXPECT_EQ(TextOf("Canvas/Score"), "1200");
    EXPECT_EQ(TextOf("Canvas/LifeIcon/Lives"), "3");
}

TEST_F(LevelFlowTest, TheTextsShowScoreAndLivesAsTheGameWritesThem) {
    Open();
    struct Case {
        int score, lives;
        const char* scoreText;
        const char* livesText;
    };
    // The edge cases are a score of 0, written with two digits although 5 is not padded, and -1
    // lives, shown as 0.
    for (Case c : {Case{0, 0, "00", "0"}, Case{5, 1, "5", "1"}, Case{50000, -1, "50000", "0"},
                   Case{120, 12, "120", "12"}}) {
        PlayerController::score = c.score;
        PlayerController::lifeCount = c.lives;
        runner.Frames(1);
        EXPECT_EQ(TextOf("Canvas/Score"), c.scoreText);
        EXPECT_EQ(TextOf("Canvas/LifeIcon/Lives"), c.livesText);
    }
}

TEST_F(LevelFlowTest, DyingWithNoLivesLeftThroughAnEnemyLeadsToGameOverFourSecondsLater) {
    Open();
    // The count is set by hand to -1, the value that leads to GameOver; the vitality test below
    // dies with 0 and goes to SceneLoader instead.
    PlayerController::lifeCount = -1;  // an enemy took the last one
    PlayerController::projectileNo = 2;
    PlayerController::isDead = true;
    runner.Frames(1);
    EXPECT_EQ(TextOf("Canvas/LifeIcon/Lives"), "0");
    auto saved = progress_tests::SavedRecord(runner);
    ASSERT_TRUE(saved);
    // The record keeps the real -1 while the text on the screen stops at 0.
    EXPECT_EQ(saved->lifeCount, -1);
    EXPECT_EQ(saved->projectileNo, 0) << "a dead hero loses his weapon";
    // With the frame above this makes about 3.92 s, just short of the 4 s wait; the further 0.2 s
    // below carries it to about 4.12 s.
    runner.Seconds(3.9f);
    EXPECT_EQ(runner.engine().activeSceneName(), "2-1") << "not before 4 s";
    runner.Seconds(0.2f);
    EXPECT_EQ(runner.engine().activeSceneName(), "GameOver");
}

// On the game's own first level, with its real hero: the meter's last unit runs out.
TEST(LevelFlow, DyingWithNoLivesLeftThroughVitalityLeadsBackToTheIntroCard) {
    testing_support::SceneRunner run{testing_support::SourceDir() / "assets"};
    engine::Log log;
    log.SetEcho(false);
    // The record has to be on disk before the load, since the level starts from it; the check of
    // lifeCount after the first frame shows that it was taken.
    ASSERT_TRUE(game::WriteSaveFile(run.dataDir() / "save.sgd", {1, 1, 0, 700, 0, 0, 0, 0}, log));
    ASSERT_TRUE(run.Load("1-1"));
    run.Frames(1);
    ASSERT_EQ(PlayerController::lifeCount, 0);
    PlayerController::vitalityCount = 1;  // it runs out within 3 s
    int frames = 0;
    // Single frames end the loop on the frame where the death is first seen, so the 3.9 s below
    // count from there. The limit of 240 frames turns a meter that never empties into a failed
    // assertion instead of an endless loop.
    while (!PlayerController::isDead && frames < 4 * 60) {
        run.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(PlayerController::isDead) << "the empty meter kills him";
    EXPECT_EQ(PlayerController::vitalityCount, 0);
    EXPECT_EQ(PlayerController::lifeCount, 0) << "running out of vitality costs no life";
    run.Seconds(3.9f);
    EXPECT_EQ(run.engine().activeSceneName(), "1-1") << "not before 4 s";
    run.Seconds(0.2f);
    EXPECT_EQ(run.engine().activeSceneName(), "SceneLoader") << "his last life is left: no game over";
}

TEST_F(LevelFlowTest, TheSaveRewrittenEveryFrameWhileDeadCostsOneDiskWrite) {
    Open();
    PlayerController::lifeCount = 1;
    PlayerController::isDead = true;
    runner.Frames(1);
    ino_t first = SaveInode();
    // Zero would mean that no save file exists, and the later comparison would then prove nothing.
    ASSERT_NE(first, 0u);
    // Two seconds stay well inside the 4 s wait after a death, so the level is still the one that
    // does the saving.
    runner.Frames(120);
    EXPECT_EQ(SaveInode(), first) << "the same record again is no write";
    EXPECT_EQ(progress_tests::SavedRecord(runner)->lifeCount, 1);
    PlayerController::lifeCount = 0;  // something changed: it is written
    runner.Frames(1);
    EXPECT_NE(SaveInode(), first);
    EXPECT_EQ(progress_tests::SavedRecord(runner)->lifeCount, 0);
}

TEST_F(LevelFlowTest, TheHintBlinks29TimesOverTheShootButtonAndVanishesInTheFirstLevel) {
    Open("1-1");
    EXPECT_EQ(Object("Canvas/Tutorial").GetComponent<engine::RectTransform>()->anchoredPosition.x,
              Object("Canvas/Shoot").GetComponent<engine::RectTransform>()->anchoredPosition.x);
    // Open has already run a frame, so a picture that is showing now counts as the first blink,
    // and the frame count starts at 1 for the same reason.
    int blinks = Shown("Canvas/Tutorial/TutImage") ? 1 : 0;
    bool was = blinks == 1;
    int frames = 1;
    for (; frames < 7 * 60 && Shown("Canvas/Tutorial"); ++frames) {
        runner.Frames(1);
        bool now = Shown("Canvas/Tutorial/TutImage");
        // Only the change from hidden to shown counts: shown, shown, hidden, shown adds one blink,
        // at the last step.
        blinks += now && !was;
        was = now;
    }
    EXPECT_EQ(blinks, 29);
    EXPECT_FALSE(Shown("Canvas/Tutorial"));
    // 5.7 s are 342 frames, and the tolerance allows 3 frames either way.
    EXPECT_NEAR(frames / 60.0f, 5.7f, 0.05f);
}

TEST_F(LevelFlowTest, TheHintStandsOverTheShootButtonWhereverThePlayerPutIt) {
    // The settings go in before Open, so the level starts with the moved button.
    runner.engine().settings().SetInt("buttonDefault", 1);
    runner.engine().settings().SetFloat("shootPosX", -100);
    runner.engine().settings().SetFloat("shootPosY", 90);
    Open("1-1");
    runner.Frames(1);
    auto hint = Object("Canvas/Tutorial").GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(hint.x, -100);
    EXPECT_FLOAT_EQ(hint.y, 90);
}

TEST_F(LevelFlowTest, OtherLevelsNeverShowTheHint) {
    Open("2-1");
    EXPECT_FALSE(Shown("Canvas/Tutorial"));
}

TEST_F(LevelFlowTest, InTheBonusStageTheButtonsAppearAfterOnePointSevenSeconds) {
    Open("BonusStage");
    EXPECT_FALSE(TouchButtonsShown());
    // Open's frame makes this the 101st, at 1.683 s. The limit of 1.7 s falls on frame 102, and
    // the 3 frames below reach 104, at 1.733 s.
    runner.Frames(100);  // 1.68 s
    EXPECT_FALSE(TouchButtonsShown());
    runner.Frames(3);
    EXPECT_TRUE(TouchButtonsShown());
}

TEST_F(LevelFlowTest, PausingHidesTheButtonsAndShowsThePauseScreenAndResumingRestoresBoth) {
    Open();
    EXPECT_TRUE(TouchButtonsShown());
    EXPECT_FALSE(Shown("Canvas/PauseScreen"));
    Tap("Canvas/PauseButton");
    runner.Frames(1);
    EXPECT_TRUE(PlayPause::paused);
    EXPECT_TRUE(Shown("Canvas/PauseScreen"));
    EXPECT_FALSE(TouchButtonsShown());
    EXPECT_FALSE(Shown("Canvas/PauseButton"));
    Tap("Canvas/PauseScreen/Resume");
    runner.Frames(1);
    EXPECT_FALSE(PlayPause::paused);
    EXPECT_FALSE(Shown("Canvas/PauseScreen"));
    EXPECT_TRUE(TouchButtonsShown());
}

TEST_F(LevelFlowTest, ButtonsHideWhileTheHeroIsDeadOrTheLevelIsCleared) {
    Open();
    PlayerController::levelCleared = true;
    runner.Frames(1);
    EXPECT_FALSE(TouchButtonsShown());
    PlayerController::levelCleared = false;
    runner.Frames(1);
    EXPECT_TRUE(TouchButtonsShown());
    PlayerController::isDead = true;
    runner.Frames(1);
    EXPECT_FALSE(TouchButtonsShown());
}

TEST_F(LevelFlowTest, ADirectionHeldWhenTheButtonsHideIsLetGo) {
    Open();
    // The finger stays down while the buttons hide and come back, so only the hiding itself can
    // clear the direction.
    Touch(1, "Canvas/Right");
    runner.Frames(1);
    ASSERT_TRUE(Controls::dirRight);
    PlayPause::paused = true;
    runner.Frames(1);
    EXPECT_FALSE(Controls::dirRight) << "a hidden button never hears its finger lift";
    PlayPause::paused = false;
    runner.Frames(1);
    // Lift finds the button by its path, which records a failure while the button is hidden, so
    // the pause has to end first.
    Lift(1, "Canvas/Right");
    runner.Frames(1);
    EXPECT_FALSE(Controls::dirRight);
}

TEST_F(LevelFlowTest, TheTouchButtonsHideWhileKeysAreUsedAndComeBackAtTheNextTouch) {
    Open();
    input().Tap(engine::Key::Right);
    runner.Frames(1);
    EXPECT_FALSE(TouchButtonsShown());
    EXPECT_TRUE(Shown("Canvas/PauseButton")) << "the pause button stays for the mouse";
    runner.Frames(30);
    EXPECT_FALSE(TouchButtonsShown());
    // The touch is given as a bare point because the hidden buttons have no active object to look
    // up; it need not land on one of them to bring them back.
    input().TouchDown(3, {240, 200});
    runner.Frames(1);
    EXPECT_TRUE(TouchButtonsShown());
    // A pad's button hides them as the keyboard does.
    input().SetKey(engine::Key::GamepadA, true, engine::KeySource::GamepadButton);
    runner.Frames(1);
    EXPECT_FALSE(TouchButtonsShown());
}

TEST_F(LevelFlowTest, TheVitalitySegmentsShowTheMeter) {
    Open();
    struct Case {
        int vitality;
        int drawnUpTo;
    };
    // The values go up and down, so segments must be switched off as well as on: from 12 to 0 the
    // first twelve go dark, and 18 then lights the whole meter.
    for (Case c : {Case{11, 11}, Case{12, 12}, Case{0, 0}, Case{18, 18}, Case{3, 3}}) {
        PlayerController::vitalityCount = c.vitality;
        runner.Frames(1);
        for (int n = 1; n <= 18; ++n) {
            auto* image = Object("Canvas/VitalityMeter/" + std::to_string(n)).GetComponent<engine::Image>();
            // The component's enabled flag is read, not Shown, because an undrawn segment remains
            // an active object. With 3, segments 1 to 3 are enabled and 4 to 18 are not.
            EXPECT_EQ(image->enabled(), n <= c.drawnUpTo) << "segment " << n << " with " << c.vitality;
        }
    }
}

TEST_F(LevelFlowTest, TheBossZoneFindsTheHudPartsByName) {
    Open();
    // These are bare names, without the Canvas path used elsewhere in these tests.
    for (const char* name : {"VitalityMeter", "LifeIcon", "Score"})
        EXPECT_NE(runner.Find(name), nullptr) << name;
}

// The view is the play area's left, bottom, width and height on that screen. Spare room is split
// evenly: 600 wide leaves 120, so 60 on each side, and 360 high leaves 90, so 45 below and above.
struct ScreenCase {
    int width, height;
    engine::ScreenRect view;
};

class OtherScreens : public LevelFlowTest, public ::testing::WithParamInterface<ScreenCase> {};

// The logical screens of a 2400 x 1080 phone (600 x 270 at scale 4) and of a 4:3 window
// (480 x 360 at scale 3): the world keeps its 4.8 x 2.7 units, the buttons stand at the
// screen's own corners, and a thumb beside the play area reaches them.
TEST_P(OtherScreens, TheViewKeepsItsShapeAndTheButtonsStandAtTheScreensCorners) {
    const ScreenCase& c = GetParam();
    // The size is set before the level loads, so the HUD is laid out for this screen from its
    // first frame.
    runner.scene().System<engine::RenderSystem>()->SetScreenSize(c.width, c.height);
    Open();
    float w = float(c.width);
    EXPECT_NEAR(Centre("Canvas/Left").x, 60, 0.01f);
    EXPECT_NEAR(Centre("Canvas/Right").x, 180, 0.01f);
    EXPECT_NEAR(Centre("Canvas/Jump").x, w - 180, 0.01f);
    // On the 600 wide screen this is 540, the right edge of the play area, so half of the button's
    // width lies beside it.
    EXPECT_NEAR(Centre("Canvas/Shoot").x, w - 60, 0.01f);
    EXPECT_NEAR(Centre("Canvas/Jump").y, 60, 0.01f);
    EXPECT_NEAR(Centre("Canvas/PauseButton").y, float(c.height) - 26, 0.01f);
    EXPECT_EQ(runner.scene().System<engine::RenderSystem>()->drawList().view.viewport, c.view);
    // Two fingers with different ids are down at once, and both buttons must answer in the same
    // frame.
    Touch(1, "Canvas/Shoot");
    Touch(2, "Canvas/Right");
    runner.Frames(1);
    EXPECT_TRUE(Controls::shoot);
    EXPECT_TRUE(Controls::dirRight);
}

INSTANTIATE_TEST_SUITE_P(Screens, OtherScreens,
                         ::testing::Values(ScreenCase{600, 270, {60, 0, 480, 270}},
                                           ScreenCase{480, 360, {0, 45, 480, 270}},
                                           ScreenCase{480, 270, {0, 0, 480, 270}}),
                         [](const auto& info) {
                             // The name reads like 600x270; googletest allows no spaces or
                             // punctuation in it.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
