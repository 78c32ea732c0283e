// The stage boss's defeat: the flames go, the record moves on to the next stage, the points,
// the body flies off, the level is cleared and the game leaves for the tally or the outro.
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/level/MovingPlatform.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveManager.h"
#include "tests/game/enemies/BossArena.h"

namespace boss_test {
namespace {

TEST_F(BossArena, EveryFlameInFlightIsGoneWithinAFrameOfTheDefeat) {
    Load();
    // One life left lets a single hammer beat the head, so the moment of the defeat is known to
    // within HitHead's two frames.
    head->life = 1;
    boss->throwDelay = 0.1f;
    StartFight();
    int flames = 0;
    std::vector<engine::ObjectRef> seen;
    // The list is rebuilt each frame, so the loop ends only when two flames exist at the same
    // time, or after eight seconds without that.
    for (int i = 0; i < 60 * 8 && seen.size() < 2; ++i) {
        Frames(1);
        seen.clear();
        for (engine::GameObject* f : runner.scene().FindGameObjectsWithTag("Enemy"))
            if (f->name() == "RedFlame") seen.push_back(f->ref());
    }
    // The references give null once their object is destroyed, so this counts flames that are
    // still there. The same references show after the defeat that these very flames went.
    for (const auto& f : seen) flames += f.Get() != nullptr;
    ASSERT_EQ(flames, 2) << "two flames in flight, thrown 2.5 s apart";
    Frames(20);  // the second one leaps too
    HitHead();   // the head is beaten in this frame's physics step
    Frames(1);
    for (const auto& f : seen) EXPECT_EQ(f.Get(), nullptr);
    EXPECT_EQ(runner.Find("RedFlame"), nullptr);
}

// The bonus is in points for each unit of vitality, and the pot doubles it: 8 x 150 = 1200 without
// it, 8 x 300 = 2400 with it.
struct RecordCase {
    bool pot;
    int vitality;
    int bonus;
};

class RecordRows : public BossArena, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordRows, TheDefeatSavesTheNextStageWithTheBonusAndFiveThousandMoreComeASecondLater) {
    const RecordCase& c = GetParam();
    Load();
    head->life = 1;
    // A delay of 20 s keeps flames out of the short runs that follow, so none can kill the hero or
    // disturb the score.
    boss->throwDelay = 20;
    StartFight();
    PlayerController::score = 12000;
    PlayerController::lifeCount = 3;
    PlayerController::projectileNo = 1;
    PlayerController::vitalityCount = c.vitality;
    game::Ring::ringCount = 2;
    game::Pot::potCollected = c.pot;
    auto* record = runner.Find("Canvas")->GetComponent<game::SaveManager>();
    // The pot is noted both in the shared flag and in the record holder, so the two are set alike.
    record->potCollected = c.pot ? 1 : 0;
    // A checkpoint other than 0 makes the reset visible in the saved record.
    record->checkPoint = 3;
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    Frames(1);
    // 50 for the hammer's hit, 5000 for the defeat.
    const int score = 12000 + 50 + 5000;
    EXPECT_EQ(PlayerController::score, score);
    auto saved = game::SaveData::LoadGame(runner.scene());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->stageNo, 2);
    EXPECT_EQ(saved->levelNo, 1);
    EXPECT_EQ(saved->checkPoint, 0);
    EXPECT_EQ(saved->potCollected, 0);
    EXPECT_EQ(saved->projectileNo, 1);
    EXPECT_EQ(saved->lifeCount, 3);
    EXPECT_EQ(saved->ringCount, 2);
    // The bonus goes into the record only: in the first row the running score is 17050 while the
    // saved one is 18250.
    EXPECT_EQ(saved->score, score + c.vitality * c.bonus);
    EXPECT_EQ(runner.scene().settings().GetInt("vitalityCount"), c.vitality);

    // With the frame above this comes to about 57 frames after the defeat, just short of a second.
    // The six frames further down carry it past.
    Frames(55);
    EXPECT_EQ(PlayerController::score, score);
    EXPECT_EQ(runner.Find("Label5000"), nullptr);
    Frames(6);
    EXPECT_EQ(PlayerController::score, score + 5000) << "a second after the defeat";
    engine::GameObject* label = runner.Find("Label5000");
    ASSERT_NE(label, nullptr) << "the points label";
    EXPECT_NEAR(label->transform().position().x, BossX(), 1e-3);
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->score, score + c.vitality * c.bonus)
        << "the later 5000 are not saved";
}

INSTANTIATE_TEST_SUITE_P(Boss, RecordRows,
                         ::testing::Values(RecordCase{false, 8, 150}, RecordCase{true, 8, 300},
                                           RecordCase{false, 3, 150}));

TEST_F(BossArena, TheBeatenBodyStandsStillFliesOffAndTheLevelIsClearedTwoSecondsIn) {
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    StartFight();
    Frames(20);
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    // The place is taken after the hit, so any walking during the 20 frames before it does not
    // count as movement of the beaten body.
    engine::Vector3 at = body().transform().position();
    EXPECT_FALSE(body().GetComponent<engine::BoxCollider2D>()->enabled()) << "the hero may pass";
    EXPECT_EQ(BodySprite(), boss->walk_0);
    Frames(60 + 15);  // 1.25 s
    EXPECT_EQ(body().transform().position().x, at.x);
    EXPECT_EQ(body().transform().position().y, at.y);
    Frames(60);  // 2.25 s: flying since 1.3 s at 2 units/s up and right
    // 2.25 s less the 1.3 s of standing leaves 0.95 s of flight, and at 2 units a second that is
    // 1.9 each way.
    EXPECT_NEAR(body().transform().position().x - at.x, 1.9f, 0.1f);
    EXPECT_NEAR(body().transform().position().y - at.y, 1.9f, 0.1f);

    // The first run is already past the two seconds, so a fresh arena is needed to look at both
    // sides of that moment.
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    StartFight();
    ASSERT_NE(runner.Find("BossThemeManager"), nullptr);
    HitHead();
    // 112 frames stop just short of two seconds after the defeat, and the ten below go just past
    // it.
    Frames(60 * 2 - 8);
    EXPECT_FALSE(PlayerController::levelCleared);
    EXPECT_NE(runner.Find("BossThemeManager"), nullptr);
    Frames(10);
    EXPECT_TRUE(PlayerController::levelCleared);
    EXPECT_EQ(runner.Find("BossThemeManager"), nullptr) << "the boss music is gone";
    EXPECT_TRUE(body().GetComponent<engine::AudioSource>()->isPlaying()) << "the cleared sound";
}

TEST_F(BossArena, ThePlatformStandsStillUntilTheBodyBeginsToLeave) {
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    engine::GameObject* platform = runner.Find("Platform");
    auto* moving = platform->GetComponent<game::MovingPlatform>();
    ASSERT_NE(moving, nullptr);
    // The starting place is kept from before the fight, so both the standing still and the later
    // ride are measured from it.
    engine::Vector3 at = platform->transform().position();
    EXPECT_FALSE(moving->enabled());
    StartFight();
    Frames(60 * 3);
    EXPECT_EQ(platform->transform().position().x, at.x) << "still through the fight";
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    Frames(60 + 18 + 8);  // 1.5 s, less a few frames
    EXPECT_FALSE(moving->enabled());
    // This makes 96 frames since the hit, or 1.6 s, so the platform must have been switched on by
    // now.
    Frames(10);
    EXPECT_TRUE(moving->enabled());
    Frames(60 * 2);
    EXPECT_GT(platform->transform().position().x, at.x + 0.1f) << "on its way";
}

TEST_F(BossArena, AfterTheDefeatTheHeroWalksOntoTheWaitingPlatformAndRidesItOverTheWall) {
    // Load opens the other arena, so its steps are repeated here for this scene, and the fixture's
    // pointers are filled in for the helpers that use them.
    game::ResetSharedState();
    ASSERT_TRUE(
        runner.engine().LoadSceneFile(testing_support::SourceDir() / "tests/fixtures/enemies/boss/Ride.json"))
        << LogText();
    Frames(1);
    hero = runner.Find("Hero")->GetComponent<PlayerController>();
    boss = runner.Find("BossBody")->GetComponent<Boss>();
    head = boss->transform().GetChild(0)->gameObject().GetComponent<BossHead>();
    head->life = 1;
    boss->throwDelay = 20;
    // The camera is left where the scene has it, so this waits for the end of the blinking without
    // StartFight, which would move the view.
    for (int i = 0; i < 120 && !HeadHittable(); ++i) Frames(1);
    ASSERT_TRUE(HeadHittable());
    PlaceHero(9.62f);  // standing on it, close to the boss
    Frames(60);
    EXPECT_NEAR(runner.Find("Platform")->transform().position().y, -0.05f, 1e-4)
        << "it stands still through the fight";
    EXPECT_FALSE(PlayerController::isDead);
    PlaceHero(8);
    Frames(1);
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    // Eight seconds give time for the ride and still end before the ninth, when the game would
    // leave the level.
    Frames(60 * 8);
    engine::Vector3 at = hero->transform().position();
    EXPECT_FALSE(PlayerController::isDead);
    EXPECT_GT(at.y, 1.1f) << "on the wall's top";
    EXPECT_GT(at.x, 10.3f) << "and on beyond it";
}

// The scene is the one that must be asked for; the test derives the other one from the flag and
// checks that it is not.
struct LeaveCase {
    bool finalBoss;
    const char* scene;
};

class LeaveRows : public BossArena, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveRows, NineSecondsAfterTheDefeatTheGameLeavesForTheTallyOrTheOutro) {
    const LeaveCase& c = GetParam();
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    boss->isFinalBoss = c.finalBoss;
    StartFight();
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    // The log position is taken after the defeat, so a scene line written earlier cannot satisfy
    // the check.
    size_t from = LogSize();
    // 532 frames are 8.9 s, still in the arena; ten more make 542, just over nine seconds.
    Frames(60 * 9 - 8);
    EXPECT_FALSE(SceneAskedFor(c.scene, from));
    EXPECT_EQ(runner.engine().activeSceneName(), "Arena");
    Frames(10);
    EXPECT_TRUE(SceneAskedFor(c.scene, from)) << c.scene;
    EXPECT_FALSE(SceneAskedFor(c.finalBoss ? "EndScene" : "Outro", from));
}

INSTANTIATE_TEST_SUITE_P(Boss, LeaveRows,
                         ::testing::Values(LeaveCase{false, "EndScene"}, LeaveCase{true, "Outro"}));

TEST_F(BossArena, WithTheRecordNotWrittenTheLevelIsLeftAllTheSameAndTheFileCatchesUp) {
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    StartFight();
    // The save file's place is taken by a folder: every write fails.
    std::filesystem::path file = runner.dataDir() / "save.sgd";
    // The file has to go first, since a folder cannot be created under a name that a file holds.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    size_t from = LogSize();
    Frames(60 * 10);
    EXPECT_TRUE(SceneAskedFor("EndScene", from)) << "the tally reads the record in memory";
    // The next stage can be read back although no write has succeeded, because the record is also
    // held in memory.
    EXPECT_EQ(game::SaveData::LoadGame(runner.scene())->stageNo, 2);
    EXPECT_TRUE(game::SaveData::Failing(runner.scene()));
    // Removing the empty folder frees the path, so the write at the next load can succeed.
    std::filesystem::remove(file);
    Load();  // the next scene load writes it
    // The file is read directly with a log of its own, so the answer comes from the disk and not
    // from the record in memory.
    engine::Log quiet;
    quiet.SetEcho(false);
    ASSERT_TRUE(game::ReadSaveFile(file, quiet).record);
    EXPECT_EQ(game::ReadSaveFile(file, quiet).record->stageNo, 2);
}

TEST_F(BossArena, ABossOrZoneUnderAnotherNameOrWithoutASaveHolderIsReported) {
    Load();
    EXPECT_FALSE(runner.engine().log().ContainsError("")) << LogText();
    ASSERT_TRUE(runner.engine().LoadSceneFile(testing_support::SourceDir() /
                                              "tests/fixtures/enemies/boss/Misnamed.json"));
    // The reports are looked for only after the scene has run, which gives its objects their first
    // frames.
    Frames(2);
    const engine::Log& log = runner.engine().log();
    EXPECT_TRUE(log.ContainsError("boss \"Boss 1\" must be named \"BossBody\"")) << LogText();
    EXPECT_TRUE(log.ContainsError("boss \"Boss 1\" finds no SaveManager on \"Canvas\""));
    EXPECT_TRUE(log.ContainsError("boss-theme zone \"Zone\" must be named \"BossThemeManager\""));
}

}  // namespace
}  // namespace boss_test
