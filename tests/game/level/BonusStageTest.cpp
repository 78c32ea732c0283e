// The bonus stage: the platform carries the hero for 1.45 s and lets him go (it stops, is no
// longer solid and rises, the ground comes on); 1.5 s after he falls below the camera the
// level of the save record loads again, and the level restarts at the trigger's checkpoint
// with the score of the bonus stage.
#include "engine/physics/BoxCollider2D.h"
#include "game/items/Key.h"
#include "game/level/BonusStage.h"
#include "game/level/MovingPlatform.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveFile.h"
#include "tests/game/level/BonusFixture.h"

namespace bonus_test {
namespace {

using game::PlayerController;

struct BonusStageTest : BonusTest {
    engine::GameObject* platform = nullptr;
    game::MovingPlatform* mover = nullptr;
    engine::BoxCollider2D* platformBox = nullptr;
    engine::BoxCollider2D* ground = nullptr;

    /// Writes the record the hero arrives with, then loads the bonus stage.
    void Arrive(game::GameData record, int settleFrames = 1) {
        engine::Log log;
        log.SetEcho(false);
        ASSERT_TRUE(game::WriteSaveFile(runner.dataDir() / "save.sgd", record, log));
        game::Key::enableBonusStage = true;  // as the key left it in the level
        LoadLevel("BonusStage", settleFrames);
        platform = Find("Platform");
        ASSERT_NE(platform, nullptr);
        mover = platform->GetComponent<game::MovingPlatform>();
        platformBox = platform->GetComponent<engine::BoxCollider2D>();
        ground = Find("Ground")->GetComponent<engine::BoxCollider2D>();
    }
    static game::GameData FromLevel(int stage, int level, int score) {
        game::GameData d;
        d.stageNo = stage;
        d.levelNo = level;
        d.lifeCount = 2;
        d.score = score;
        d.checkPoint = 3;
        return d;
    }
    float CameraY() { return Find("Main Camera")->transform().position().y; }
};

TEST_F(BonusStageTest, ThePlatformCarriesTheHeroForOneAndAHalfSecondsThenLetsHimGo) {
    Arrive(FromLevel(7, 1, 800));
    EXPECT_FALSE(game::Key::enableBonusStage) << "the bonus stage closes the way behind the hero";
    EXPECT_EQ(PlayerController::score, 800) << "the score comes with the record";
    EXPECT_FALSE(ground->enabled()) << "the ground is off while the platform carries";
    float heroX = hero->transform().position().x, platformX = platform->transform().position().x;

    Seconds(1.35f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(platformBox->enabled());
    EXPECT_FALSE(ground->enabled());
    float carried = platform->transform().position().x - platformX;
    EXPECT_GT(carried, 1.2f) << "the platform travels at 1 unit/s";
    EXPECT_NEAR(hero->transform().position().x - heroX, carried, 0.02f) << "and the hero rides along";
    EXPECT_NEAR(hero->transform().position().y, 1.18f, 0.02f);

    int released = FramesUntil([&] { return !mover->enabled(); }, 20);
    EXPECT_GE(released, 1);
    EXPECT_LE(released, 8) << "let go at 1.45 s";
    EXPECT_FALSE(platformBox->enabled()) << "no longer solid";
    EXPECT_TRUE(ground->enabled()) << "the ground takes over";

    engine::Vector3 at = platform->transform().position();
    float heroY = hero->transform().position().y;
    Seconds(0.5f);
    engine::Vector3 later = platform->transform().position();
    EXPECT_NEAR(later.x, at.x, 1e-4f) << "it stopped moving";
    EXPECT_NEAR(later.y - at.y, 0.4f, 0.02f) << "it drifts up at 0.8 units/s";
    EXPECT_LT(hero->transform().position().y, heroY - 0.5f) << "the hero falls";
}

TEST_F(BonusStageTest, FallingBelowTheCameraSavesTheScoreAndTheLevelLoadsOneAndAHalfSecondsLater) {
    Arrive(FromLevel(7, 1, 800));
    PlayerController::score = 4321;  // points taken on the way down
    int below = FramesUntil(
        [&] {
            bool fallen = hero->transform().position().y < CameraY() - 1.5f;
            if (!fallen) {
                EXPECT_EQ(Record()->score, 800) << "nothing is saved while he is in view";
            }
            return fallen;
        },
        300);
    ASSERT_GE(below, 1) << "the hero never fell below the camera";
    auto record = Record();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->score, 4321) << "saved in the frame he fell below the camera";
    EXPECT_EQ(record->checkPoint, 3) << "the rest as the level left it";
    EXPECT_EQ(SceneName(), "BonusStage");
    Seconds(1.4f);
    EXPECT_EQ(SceneName(), "BonusStage") << "not before 1.5 s";
    int loaded = FramesUntil([&] { return SceneName() == "7-1"; }, 20);
    EXPECT_GE(loaded, 1);
    EXPECT_LE(loaded, 8) << "the level of the record, 1.5 s after the fall";
}

TEST_F(BonusStageTest, TheHeroStandingOnTheGroundInViewDoesNotLeave) {
    // A scene whose ground catches the hero within the camera's view: the way out is only
    // below the view, so he stays.
    Arrive(FromLevel(7, 1, 800));
    ground->transform().SetPosition({0, 0, 0});  // top at y 0.5, 0.4 below the camera
    Seconds(4);
    EXPECT_GT(hero->transform().position().y, 0.5f);
    EXPECT_EQ(SceneName(), "BonusStage");
}

TEST_F(BonusStageTest, ARecordNamingNoLevelLeadsToTheIntroCardRatherThanKeepingTheHero) {
    Arrive(FromLevel(9, 9, 800));
    Seconds(6);
    EXPECT_EQ(SceneName(), "SceneLoader");
}

TEST_F(BonusStageTest, TheLevelRestartsAtTheTriggersCheckpointWithTheBonusStagesScore) {
    LoadLevel("7-1", 20);
    PlayerController::score = 1000;
    PlaceHero(3);  // the timed trigger, checkpoint 3
    ASSERT_GE(FramesUntil([&] { return SceneName() == "BonusStage"; }, 400), 1);
    Frames(2);
    EXPECT_EQ(PlayerController::score, 1000);
    PlayerController::score += 2500;  // points taken in the bonus stage
    ASSERT_GE(FramesUntil([&] { return SceneName() == "7-1"; }, 600), 1);
    Frames(2);
    engine::GameObject* heroObject = Find("Hero");
    ASSERT_NE(heroObject, nullptr);
    EXPECT_NEAR(heroObject->transform().position().x, 14, 1e-3f) << "at start position 3";
    EXPECT_EQ(PlayerController::score, 3500);
    auto record = Record();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->checkPoint, 3);
    EXPECT_EQ(record->score, 3500);
}

}  // namespace
}  // namespace bonus_test
