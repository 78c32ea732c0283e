// The entrances to the bonus stage: the timed zone (2 s inside, counted anew after every
// exit; then the music stops, the sound plays and the bonus stage loads 3 s later), the
// key-operated zone (the bonus stage 0.5 s after the key is taken and the zone reached, in
// either order), what each writes into the save record, and shots swallowed by the zone.
#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/items/Key.h"
#include "game/items/Ring.h"
#include "game/level/BonusTrigger.h"
#include "game/player/PlayerController.h"
#include "tests/game/level/BonusFixture.h"

namespace bonus_test {
namespace {

using game::PlayerController;

// Walks the real hero through level "7-1" by setting his position, and watches the doors, the
// sounds, the active scene and the save record. The x positions here stand for the timed zone, the
// key zone, the key itself and a spot between the zones that lies in neither. Waits are checked
// from both sides: a long step that must stop just short of the moment, then a frame count with a
// little slack. The parameterised tests at the end cover the hero's death and shots entering the
// zones.
constexpr float kTimedX = 3, kKeyX = 6, kKeyPickUpX = 9, kOutsideX = 4.5f;

struct BonusTriggerTest : BonusTest {
    engine::AudioSource* TriggerSound(const std::string& trigger) {
        return Find(trigger)->GetComponent<engine::AudioSource>();
    }
    /// The hero's state that the timed trigger saves and the key-operated one leaves alone.
    void SetHeroState() {
        // These differ from what the record holds when the level starts (2 lives, weapon 0, 0
        // rings), so a test can tell a value that was saved from one that was left alone.
        PlayerController::score = 1234;
        PlayerController::lifeCount = 5;
        PlayerController::projectileNo = 2;
        game::Ring::ringCount = 1;
    }
};

TEST_F(BonusTriggerTest, TheTimedZoneOpensAfterTwoSecondsInsideCountedAnewAfterLeaving) {
    LoadLevel("7-1", 20);
    SetHeroState();
    engine::ObjectRef music = Find("SoundManager")->ref();
    // The door is inactive at first, so it is looked up with FindAny and held as a reference whose
    // state can be polled.
    engine::ObjectRef door = FindAny("Timed Door");
    ASSERT_FALSE(door->activeSelf()) << "hidden at start";
    EXPECT_FALSE(TriggerSound("Timed Trigger")->enabled()) << "the trigger's sound is off at start";

    PlaceHero(kTimedX);
    Seconds(1.9f);
    PlaceHero(kOutsideX);
    Frames(3);
    EXPECT_FALSE(door->activeSelf()) << "1.9 s inside is not enough";

    PlaceHero(kTimedX);
    // The two stays add up to 3.8 s, well over the 2 s needed, so a closed door here proves that
    // leaving reset the count.
    Seconds(1.9f);
    EXPECT_FALSE(door->activeSelf()) << "the count started again at the second entry";
    EXPECT_TRUE(music->activeSelf());
    // About 0.1 s, or 6 frames, is left. The bound of 12 leaves room for the physics steps that
    // notice the hero's entry.
    int opened = FramesUntil([&] { return door->activeSelf(); }, 30);
    EXPECT_GE(opened, 1);
    EXPECT_LE(opened, 12) << "a full 2 s after the second entry";

    EXPECT_FALSE(music->activeSelf()) << "the level music is silenced";
    engine::AudioSource* sound = TriggerSound("Timed Trigger");
    EXPECT_TRUE(sound->enabled());
    EXPECT_TRUE(sound->isPlaying()) << "the trigger's sound starts";
    EXPECT_EQ(SceneName(), "7-1");

    // 2.9 s of the 3 s wait pass here, leaving about 6 frames for the loop below, which accepts up
    // to 8.
    Seconds(2.9f);
    EXPECT_EQ(SceneName(), "7-1") << "not before 3 s";
    int loaded = FramesUntil([&] { return SceneName() == "BonusStage"; }, 30);
    EXPECT_GE(loaded, 1);
    EXPECT_LE(loaded, 8) << "3 s after the trigger opened";

    auto record = Record();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->checkPoint, 3) << "the trigger's own checkpoint";
    EXPECT_EQ(record->score, 1234);
    EXPECT_EQ(record->lifeCount, 5);
    EXPECT_EQ(record->projectileNo, 2);
    EXPECT_EQ(record->ringCount, 1);
    EXPECT_EQ(record->stageNo, 7);
    EXPECT_EQ(record->levelNo, 1);
}

// Covers the order zone first, key second. The hero even leaves the zone before he takes the key,
// so the trigger has to remember his visit.
TEST_F(BonusTriggerTest, TheKeyZoneReachedBeforeTheKeyLoadsHalfASecondAfterTheKeyIsTaken) {
    LoadLevel("7-1", 20);
    SetHeroState();
    engine::ObjectRef door = FindAny("Key Door");
    PlaceHero(kKeyX);
    Seconds(2.5f);
    EXPECT_EQ(SceneName(), "7-1") << "nothing happens without the key";
    EXPECT_FALSE(door->activeSelf());
    PlaceHero(kOutsideX);
    Seconds(1);
    EXPECT_EQ(SceneName(), "7-1");

    PlaceHero(kKeyPickUpX);  // far from the zone: the request made earlier still stands
    int taken = FramesUntil([] { return game::Key::enableBonusStage; }, 10);
    ASSERT_GE(taken, 1) << "the key is taken";
    // Gives the trigger a frame to react to the key. With the 24 frames of the next wait that
    // makes 25 of the 30 in 0.5 s, so about 5 remain.
    Frames(1);
    EXPECT_TRUE(door->activeSelf()) << "the way is shown once the key is taken";
    Seconds(0.4f);
    EXPECT_EQ(SceneName(), "7-1") << "not before 0.5 s";
    int loaded = FramesUntil([&] { return SceneName() == "BonusStage"; }, 20);
    EXPECT_GE(loaded, 1);
    EXPECT_LE(loaded, 8) << "0.5 s after the key";

    auto record = Record();
    ASSERT_TRUE(record.has_value());
    // Of the state set by SetHeroState the key-operated trigger saves the score, along with its
    // own checkpoint number.
    EXPECT_EQ(record->checkPoint, 4);
    EXPECT_EQ(record->score, 1234);
    // Lives, weapon and rings stay as the save holder read them when the level started.
    EXPECT_EQ(record->lifeCount, 2);
    EXPECT_EQ(record->projectileNo, 0);
    EXPECT_EQ(record->ringCount, 0);
}

TEST_F(BonusTriggerTest, TheKeyTakenFirstSendsTheHeroOnHalfASecondAfterHeReachesTheZone) {
    LoadLevel("7-1", 20);
    PlaceHero(kKeyPickUpX);
    ASSERT_GE(FramesUntil([] { return game::Key::enableBonusStage; }, 10), 1);
    Seconds(2);
    EXPECT_EQ(SceneName(), "7-1") << "the key alone sends nobody";
    EXPECT_NE(Find("Key Door"), nullptr);
    PlaceHero(kKeyX);
    int loaded = FramesUntil([&] { return SceneName() == "BonusStage"; }, 60);
    // 0.5 s is 30 frames; the range from 29 to 34 allows for the delay until a physics step
    // notices the hero in the zone.
    EXPECT_GE(loaded, 29);
    EXPECT_LE(loaded, 34) << "0.5 s after the zone is reached";
}

TEST_F(BonusTriggerTest, TheTimedZoneIgnoresTheKeyAndTheKeyZoneIgnoresTime) {
    LoadLevel("7-1", 20);
    PlaceHero(kKeyPickUpX);
    ASSERT_GE(FramesUntil([] { return game::Key::enableBonusStage; }, 10), 1);
    PlaceHero(kTimedX);
    // Long enough for the key's 0.5 s wait to run out if the key worked here, and short of the 2 s
    // that would open the timed zone by itself.
    Seconds(1);
    EXPECT_EQ(SceneName(), "7-1") << "the key does not open a timed zone";
    PlaceHero(kOutsideX);
    // Takes the key away by hand, so that in the key zone time is the one thing that could open
    // the way.
    game::Key::enableBonusStage = false;
    Frames(2);
    PlaceHero(kKeyX);
    Seconds(3);
    EXPECT_EQ(SceneName(), "7-1") << "time in a key zone opens nothing";
}

struct DeathCase {
    const char* when;
    float diesAfter;  // seconds in the zone
};
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.when;
}

class BonusDeathTest : public BonusTriggerTest, public ::testing::WithParamInterface<DeathCase> {};

// Runs once with the zone still closed at the death and once with the bonus stage already waiting
// to load. In both cases the pending entrance has to give way to the restart after a death.
TEST_P(BonusDeathTest, AHeroWhoDiesInTheTimedZoneRestartsTheLevelInsteadOfGoingToTheBonusStage) {
    LoadLevel("7-1", 20);
    engine::ObjectRef door = FindAny("Timed Door");
    PlaceHero(kTimedX);
    Seconds(GetParam().diesAfter);
    // Remembers whether the door had opened before the death. The later comparison then fits both
    // cases: it must stay closed in the first and have been open in the second.
    bool openedAlive = door->activeSelf();
    PlayerController::isDead = true;  // as when his vitality runs out
    bool bonus = false, opened = false;
    // Stops as soon as another scene is active, or after 8 s, which is longer than the 3 s wait
    // for the bonus stage.
    for (int frame = 0; frame < 8 * 60 && SceneName() == "7-1"; ++frame) {
        Frames(1);
        // Changing the scene can destroy the door within this very frame, so the reference is
        // tested before it is used.
        opened = opened || (door && door->activeSelf());
        bonus = bonus || SceneName() == "BonusStage";
    }
    EXPECT_EQ(opened, openedAlive) << "a dead hero's time in the zone does not count";
    EXPECT_FALSE(bonus);
    EXPECT_EQ(SceneName(), "SceneLoader") << "the level flow's way after a death";
}

// 1 s is below the 2 s that open the zone. At 2.5 s the zone is open, but its load is not due
// until about 5 s.
INSTANTIATE_TEST_SUITE_P(Deaths, BonusDeathTest,
                         ::testing::Values(DeathCase{"before the zone opens", 1.0f},
                                           DeathCase{"while the bonus stage waits to load", 2.5f}));

struct ShotCase {
    const char* trigger;
    float x;
};
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.trigger;
}

class BonusShotTest : public BonusTriggerTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(BonusShotTest, AShotIntoTheZoneDisappears) {
    LoadLevel("7-1", 20);
    engine::GameObject* shot = Find("Shot");
    ASSERT_NE(shot, nullptr);
    // Taken before the shot is moved, because the raw pointer must not be used once the zone has
    // destroyed the shot.
    engine::ObjectRef ref = shot->ref();
    shot->transform().SetPosition({GetParam().x, 0.4f, 0});
    // 4 frames are about 0.067 s, enough for several physics steps of 0.02 s to notice the
    // contact.
    Frames(4);
    EXPECT_FALSE(ref) << "swallowed by " << GetParam().trigger;
    EXPECT_EQ(SceneName(), "7-1");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, BonusShotTest,
                         ::testing::Values(ShotCase{"the timed zone", kTimedX},
                                           ShotCase{"the key zone", kKeyX}));

}  // namespace
}  // namespace bonus_test
