// The power-ups and companions: the fairy's protection and music, the eggplant's grip, the
// flower, the key, rings, the extra life, the pot and the hammer lying in the level.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Eggplant.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Key.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/SaveData.h"
#include "tests/game/items/ItemsFixture.h"

namespace items_test {
namespace {

using game::Eggplant;
using game::Fairy;

// Adds creation at an exact point to the items fixture. Its Make hides the (name, x, y) form for
// the tests below, while NewEgg, compiled in the base, keeps using that one. The states most tests
// check are statics such as Fairy::protectPlayer and Ring::ringCount, shared by all objects of the
// type, so a test can read them after the object itself is gone.
struct PowerUpTest : ItemsTest {
    /// An object from a template, created at the hero (he takes a pick-up at once) or away.
    engine::GameObject& Make(const std::string& name, engine::Vector3 at) {
        std::string error;
        const engine::Template* tpl = runner.engine().templates().Load(name, &error);
        EXPECT_NE(tpl, nullptr) << error;
        return runner.scene().Instantiate(*tpl, at);
    }
    // The position is read at the call, so move the hero first if the pick-up should appear
    // elsewhere. The effect shows after a frame or two, not on return.
    engine::GameObject& AtHero(const std::string& name) { return Make(name, HeroAt()); }
    std::vector<engine::AudioSource*> Music() {
        return Find("SoundManager")->GetComponents<engine::AudioSource>();
    }
};

TEST_F(PowerUpTest, AFairyProtectsForTenSecondsAndHandsTheMusicBack) {
    Load();
    auto music = Music();
    engine::GameObject& fairy = AtHero("Fairy");
    Frames(1);
    EXPECT_TRUE(Fairy::protectPlayer);
    EXPECT_EQ(fairy.transform().parent(), &hero->transform()) << "it flies with the hero";
    EXPECT_FALSE(music[0]->enabled());
    EXPECT_FALSE(music[1]->enabled());
    EXPECT_TRUE(fairy.GetComponent<engine::AudioSource>()->enabled()) << "its own music";
    Seconds(1);
    // After its first second the fairy hangs at a fixed offset, 0.2 behind and 0.2 above in the
    // hero's local space, since it is his child.
    EXPECT_NEAR(fairy.transform().localPosition().x, -0.2f, 1e-4f);
    EXPECT_NEAR(fairy.transform().localPosition().y, 0.2f, 1e-4f);
    Seconds(7.6f);  // 8.6 s: flying off, still protecting
    EXPECT_EQ(fairy.transform().parent(), nullptr);
    EXPECT_TRUE(Fairy::protectPlayer);
    Seconds(1.3f);  // 9.9 s
    EXPECT_TRUE(Fairy::protectPlayer);
    int frames = 0;
    // About 9.92 s have passed here (one frame, then 1, 7.6 and 1.3 s), which leaves some 0.083 s,
    // or 5 frames of 1/60 s, up to the ten. The bounds of 5 and 7 allow for rounding, and the cap
    // of 30 ends the loop if protection stays on.
    while (Fairy::protectPlayer && frames < 30) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 5) << "protection ends 10 s after the fairy started";
    EXPECT_LE(frames, 7);
    EXPECT_FALSE(fairy.GetComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(music[0]->enabled()) << "the first source of the music object is back on";
    Seconds(3.4f);  // 13.4 s
    EXPECT_NE(Find("Fairy"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(Find("Fairy"), nullptr) << "gone 5 s after it let go";
}

TEST_F(PowerUpTest, ASecondFairyDuringTheFirstsProtectionEndsWithTheFirst) {
    Load();
    AtHero("Fairy");
    Seconds(5);
    // Started at 5 s, this one would protect until 15 s on its own, but both fairies share one
    // flag.
    engine::GameObject& second = AtHero("Fairy");
    second.SetName("SecondFairy");
    Seconds(5.1f);  // 10.1 s after the first
    EXPECT_FALSE(Fairy::protectPlayer) << "the first fairy's end ends it";
    EXPECT_TRUE(second.GetComponent<Fairy>()->lockPlayer) << "though the second still flies with him";
    EXPECT_EQ(second.transform().parent(), &hero->transform());
}

TEST_F(PowerUpTest, AnEggplantDrainsThreeTimesAsFastAndLetsGoBelowFour) {
    Load();
    // Created well away from the hero: the grip needs no contact, and one frame is enough for it.
    engine::GameObject& plant = Make("Eggplant", {5, 1, 0});
    Frames(1);
    EXPECT_TRUE(Eggplant::lockPlayer);
    EXPECT_TRUE(PlayerController::eggplantActive);
    EXPECT_EQ(plant.name(), "Eggplant");
    EXPECT_EQ(plant.transform().parent(), &hero->transform());
    // Four is the lowest count at which the plant still holds on. With the duration set to 1, the
    // 1.1 s below cover one unit but not two, so the count reaches 3, and the release is checked a
    // frame later.
    PlayerController::vitalityCount = 4;
    hero->vitalityDuration = 1;
    Seconds(1.1f);
    EXPECT_EQ(PlayerController::vitalityCount, 3) << "a unit a second";
    Frames(1);
    EXPECT_FALSE(Eggplant::lockPlayer);
    EXPECT_FALSE(PlayerController::eggplantActive);
    EXPECT_EQ(plant.transform().parent(), nullptr);
}

TEST_F(PowerUpTest, AnEggplantTakenBelowFourLetsGoAtOnceAndFliesOff) {
    Load();
    PlayerController::vitalityCount = 3;
    engine::GameObject& plant = AtHero("Eggplant");
    Frames(2);
    EXPECT_FALSE(Eggplant::lockPlayer);
    EXPECT_FALSE(PlayerController::eggplantActive);
    // Measured once the plant has let go, so the second that follows is pure flight at 2 units/s
    // on each axis. The tolerance of 0.05 is about a frame and a half of that motion.
    engine::Vector3 at = plant.transform().position();
    Seconds(1);
    engine::Vector3 now = plant.transform().position();
    EXPECT_NEAR(now.x - at.x, 2, 0.05f);
    EXPECT_NEAR(now.y - at.y, 2, 0.05f);
    Seconds(4.1f);
    EXPECT_EQ(Find("Eggplant"), nullptr) << "gone 5 s after it let go";
}

TEST_F(PowerUpTest, AnEggplantAtTheExitGivesFiveThousandAndRisesWithItsLabel) {
    Load();
    engine::GameObject& plant = AtHero("Eggplant");
    Frames(2);
    // The exit checkpoint of the level.
    engine::GameObject& exit = runner.scene().CreateObject("Exit");
    // Placed at the hero's x after the plant has taken hold, because the bonus depends on an
    // eggplant being with him when the level is cleared.
    exit.transform().SetPosition({HeroAt().x, 0, 0});
    auto& checkpoint = exit.AddComponent<game::Checkpoint>();
    checkpoint.exit = true;
    checkpoint.checkPointNo = 1;
    // A start other than zero shows that the 5000 is added to the score rather than replacing it.
    PlayerController::score = 100;
    Frames(2);
    ASSERT_TRUE(PlayerController::levelCleared);
    EXPECT_EQ(PlayerController::score, 5100);
    Frames(1);
    EXPECT_STREQ(plant.GetComponent<engine::SpriteRenderer>()->sprite->name.c_str(), "labels/5000");
    float y = plant.transform().position().y;
    float x = plant.transform().position().x;
    Seconds(1);
    EXPECT_NEAR(plant.transform().position().y - y, 1, 0.05f);
    EXPECT_NEAR(plant.transform().position().x, x, 1e-3f);
    // With the frames above this comes to about 3.5 s after the clearing, so the level and its
    // plant are still loaded when Find looks.
    Seconds(2.5f);  // the exit loads the tally's scene 4 s after the clearing
    EXPECT_NE(Find("Eggplant"), nullptr) << "no removal is scheduled";
}

TEST_F(PowerUpTest, TwoFlowersInOneScene) {
    Load();
    PlaceHero(-30, 0.13f);  // onto the scene's flower
    Frames(2);
    EXPECT_TRUE(game::Flower::doublePoints);
    Frames(60);
    EXPECT_EQ(Find("ParkedFlower"), nullptr) << "gone 1 s after it was taken";
    // The hero is still at x -30, so this flower is not taken yet; its mere arrival resets the
    // shared flag.
    engine::GameObject& second = Make("Flower", {-10, 0.1f, 0});
    Frames(1);
    EXPECT_FALSE(game::Flower::doublePoints) << "a new flower clears the doubling";
    PlaceHero(-10, 0.13f);
    Frames(2);
    EXPECT_TRUE(game::Flower::doublePoints);
    // A taken flower is hidden at once, while its object lives on for the second before removal.
    EXPECT_FALSE(second.GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(PowerUpTest, AKeyOpensTheBonusStage) {
    Load();
    game::Key::enableBonusStage = true;
    AtHero("Key");
    Frames(1);
    Frames(2);
    EXPECT_TRUE(game::Key::enableBonusStage);
    Seconds(1);
    EXPECT_EQ(Find("Key"), nullptr);
}

TEST_F(PowerUpTest, ARingCountsAndScoresItsLabel) {
    Load();
    PlayerController::score = 10;
    engine::GameObject& ring = AtHero("Ring");
    Frames(2);
    EXPECT_EQ(game::Ring::ringCount, 1);
    EXPECT_EQ(PlayerController::score, 410) << "its label is value_400";
    float y = ring.transform().position().y;
    // 15 frames are 0.25 s, hence 0.25 units; the tolerance is just over one frame of movement.
    Frames(15);
    EXPECT_NEAR(ring.transform().position().y - y, 0.25f, 0.02f) << "rising at 1 unit/s";
    // 2 + 15 + 15 frames make 0.53 s since the ring was created, just past its half second.
    Frames(15);
    EXPECT_EQ(Find("Ring"), nullptr) << "gone 0.5 s after it was taken";
}

TEST_F(PowerUpTest, AnExtraLifeResetsTheRings) {
    Load();
    game::Ring::ringCount = 3;
    PlayerController::lifeCount = 2;
    AtHero("ExtraLife");
    Frames(2);
    EXPECT_EQ(PlayerController::lifeCount, 3);
    EXPECT_EQ(game::Ring::ringCount, 0);
    // Reads the record back from the save, since the counters in memory and the saved ones differ
    // here: the ring reset is already stored, the new life is not.
    auto record = game::SaveData::LoadGame(runner.scene());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ringCount, 0);
    EXPECT_EQ(record->lifeCount, 2) << "the life reaches the file at the next checkpoint";
    // The next ring egg opened with the fireball gives a ring again.
    PlayerController::projectileNo = 2;
    Egg& egg = NewEgg(3);
    egg.theRing = true;
    // Asks the egg directly, without opening it. With the fireball held and three rings the same
    // flag would give an extra life, so getting a ring shows that the count really went back to
    // zero.
    EXPECT_EQ(egg.Content(true), egg.ring);
}

TEST_F(PowerUpTest, APotTakenIsAbsentWhenTheLevelRestartsFromACheckpoint) {
    Load();
    PlayerController::score = 0;
    PlaceHero(-20, 0.13f);
    Frames(2);
    EXPECT_TRUE(game::Pot::potCollected);
    EXPECT_EQ(PlayerController::score, 1000);
    auto record = game::SaveData::LoadGame(runner.scene());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->potCollected, 1);
    engine::GameObject* pot = Find("ParkedPot");
    ASSERT_NE(pot, nullptr);
    float y = pot->transform().position().y;
    Frames(15);
    EXPECT_NEAR(pot->transform().position().y - y, 0.25f, 0.02f) << "its label rises";
    // A death and the restart: the same level again, in the same process.
    game::Pot::potCollected = false;
    // Goes through the runner rather than the fixture's Load, which starts as a new process would.
    // The flag was just cleared by hand, so its return to true below has to come from the saved
    // record. The pot pointer above belongs to the old scene and must not be used after this.
    ASSERT_TRUE(runner.Load("Eggs"));
    Frames(2);
    EXPECT_EQ(Find("ParkedPot"), nullptr);
    EXPECT_TRUE(game::Pot::potCollected);
}

TEST_F(PowerUpTest, AHammerLyingInTheLevelGoesWhileAWeaponIsHeld) {
    Load();
    // The hammer has survived the settling frames, so its disappearance below is due to the
    // weapon. The weapon is given after loading, which shows that the check is made while the
    // level runs and not just at its start.
    ASSERT_NE(Find("ParkedHammer"), nullptr);
    PlayerController::projectileNo = 2;
    Frames(2);
    EXPECT_EQ(Find("ParkedHammer"), nullptr);
}

}  // namespace
}  // namespace items_test
