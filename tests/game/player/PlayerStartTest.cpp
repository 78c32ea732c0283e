// The hero's creation and start-up: what a new scene's hero resets, and the weapon he takes
// from the save record.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Key.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveFileCache.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

// The state set here is static, so it outlives the scene and would carry over into the next one.
// Each value is made to differ from what a fresh hero should have, so an expectation below fails
// if the load leaves that value alone.
TEST_F(HeroTest, ANewScenesHeroStartsAliveWithAFullMeterAndNoPowerUps) {
    PlayerController::isDead = true;
    PlayerController::levelCleared = true;
    PlayerController::skating = true;
    PlayerController::eggplantActive = true;
    PlayerController::decreaseVitality = false;
    PlayerController::vitalityCount = 2;
    PlayerController::projectileNo = 2;
    PlayerController::score = 777;
    PlayerController::velocity = {1.5f, -4, 0};  // walking off after the last exit, falling
    game::Fairy::protectPlayer = true;
    game::Flower::doublePoints = true;
    game::Key::enableBonusStage = true;
    ASSERT_TRUE(runner.Load("Field"));
    EXPECT_FALSE(PlayerController::isDead);
    EXPECT_FALSE(PlayerController::levelCleared);
    EXPECT_FALSE(PlayerController::skating);
    EXPECT_FALSE(PlayerController::eggplantActive);
    EXPECT_TRUE(PlayerController::decreaseVitality);
    EXPECT_EQ(PlayerController::vitalityCount, 11);
    EXPECT_FALSE(game::Fairy::protectPlayer);
    EXPECT_FALSE(game::Flower::doublePoints);
    EXPECT_FALSE(game::Key::enableBonusStage);
    EXPECT_EQ(PlayerController::score, 777) << "the level flow sets the score, not the hero";
    EXPECT_EQ(PlayerController::velocity.x, 0) << "he starts at rest";
    EXPECT_EQ(PlayerController::velocity.y, 0);
    // The scene was loaded through the runner directly, so the hero of the new scene has to be
    // looked up before his members are read.
    hero = runner.Find("Hero")->GetComponent<PlayerController>();
    EXPECT_TRUE(hero->addLife);
    // What is checked above holds as soon as the load returns. The weapon, the components and the
    // frame rate are checked after a first frame has run.
    runner.Frames(1);
    EXPECT_EQ(runner.scene().time().targetFrameRate, 60);
    EXPECT_EQ(PlayerController::projectileNo, 2) << "without a save record he keeps what he holds";
    EXPECT_TRUE(hero->controller && hero->anim && hero->collider && hero->source);
    EXPECT_EQ(hero->accelerationTimeAirborne, 0.2f);
    EXPECT_TRUE(hero->canShoot);
    // The one frame run so far has already been taken off the 3 seconds.
    EXPECT_EQ(hero->vitalityDuration, 3 - kFrame);
}

TEST_F(HeroTest, TakesHisWeaponFromTheSaveRecord) {
    // The chosen weapon is static and stays from one round to the next. Going 0, 1, 2 makes the
    // second and third records differ from what he already holds, so keeping the old weapon would
    // show.
    for (int32_t weapon : {0, 1, 2}) {
        SCOPED_TRACE(weapon);
        game::GameData record;
        record.stageNo = 1;
        record.levelNo = 1;
        record.projectileNo = weapon;
        engine::Log log;
        ASSERT_TRUE(game::WriteSaveFile(runner.dataDir() / "save.sgd", record, log));
        // Written behind the game's back: the copy it keeps of the file must go.
        if (auto* cache = runner.scene().System<game::SaveFileCache>()) cache->Invalidate();
        Load();
        EXPECT_EQ(PlayerController::projectileNo, weapon);
    }
}

}  // namespace
}  // namespace hero_test
