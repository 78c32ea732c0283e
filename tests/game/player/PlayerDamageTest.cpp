// The hero's side of every contact, the knock-back, the death jump, the vitality meter and
// the extra-life rule.
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider2D.h"
#include "game/items/Fairy.h"
#include "game/items/HiddenPot.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using game::Fairy;

// Puts the hero in contact with one object of the fixture level at a time, steps the game in
// frames of 1/60 s, and compares what changed with worked-out figures. Score, lives, vitality and
// the dead and skating flags are static members of PlayerController, and the fairy's protection is
// static too, so tests that use a level load it first and then set the values they rely on. Touch
// starts a contact; its outcome is read from those statics, the hero, the scene's objects and the
// sounding mixer channels. The last test does without a level and checks the score arithmetic
// alone.
struct ContactCase {
    const char* object;
    const char* renameTo;  // nullptr: keep the name
    bool protect;
    bool skate;
    // What follows:
    bool tackled;
    int32_t vitalityLost;
    int32_t livesLost;
    int32_t points;
    const char* deathState;  // nullptr: alive
    bool objectGone;
    const char* label;  // nullptr: none
    const char* sound;  // nullptr: none of the hero's clips
};

// Joins the hero's level to a row of the table, so a row runs as a test of its own with a freshly
// made fixture.
class ContactRows : public HeroTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRows, EachRowOfTheContactHandler) {
    const ContactCase& c = GetParam();
    Load();
    // The handler tells kinds of enemy apart by name: the same Enemy object gives "Death" under
    // its own name, "RedDeath" as RedFlame or Skull and "BlueDeath" as Icicle. The renaming must
    // come before the touch, and later lookups must use the new name.
    if (c.renameTo) Object(c.object).SetName(c.renameTo);
    const char* name = c.renameTo ? c.renameTo : c.object;
    Fairy::protectPlayer = c.protect;
    PlayerController::skating = c.skate;
    // Points and lives are checked as differences from 1000 and 3. The largest gain in the table
    // is 200, so the score stays far below 50,000 and no extra life can hide a lost one.
    PlayerController::score = 1000;
    PlayerController::lifeCount = 3;
    int32_t vitality = PlayerController::vitalityCount;
    // Taken before the touch, because Touch moves the object to this very spot and a knock-back
    // then carries the hero away from it. The label is compared with this x further down.
    float x = At().x;
    Touch(name);
    EXPECT_EQ(hero->tackled, c.tackled);
    EXPECT_EQ(vitality - PlayerController::vitalityCount, c.vitalityLost);
    EXPECT_EQ(3 - PlayerController::lifeCount, c.livesLost);
    EXPECT_EQ(PlayerController::score - 1000, c.points);
    EXPECT_EQ(PlayerController::isDead, c.deathState != nullptr);
    EXPECT_EQ(runner.Find(name) == nullptr, c.objectGone);
    EXPECT_EQ(runner.Find("BreakUp") != nullptr, c.objectGone && c.label != nullptr) << "the break-up effect";
    // Goes through the three labels rather than just the expected one, so a second, wrong label
    // fails the row too. A row without a label expects none of them.
    for (const char* label : {"Label50", "Label100", "Label200"})
        EXPECT_EQ(runner.Find(label) != nullptr, c.label && std::string(c.label) == label) << label;
    for (const char* clip : {"tackle", "death"})
        EXPECT_EQ(Sounding(clip), c.sound && std::string(c.sound) == clip) << clip;
    if (c.deathState) {
        EXPECT_TRUE(anim().IsInState(c.deathState));
    }
    // The border row names "Idle" as its state: he is dead, but no death animation plays, and the
    // collider and mask checks do not apply to it.
    if (c.deathState && std::string(c.deathState) != "Idle") {  // a kill, not the border
        EXPECT_FALSE(hero->collider->enabled());
        EXPECT_EQ(mover().collisionMask.value, 0u) << "he falls through everything";
    }
    if (c.tackled) {
        EXPECT_EQ(PlayerController::velocity.x, 1) << "tripped forward, the way he faces";
        EXPECT_EQ(PlayerController::input.x, 0);
        // One more frame has to run before the skateboard is checked, since the touch itself is
        // not expected to have cleared the flag yet.
        Frames(1);
        EXPECT_FALSE(PlayerController::skating) << "a knock-back costs the skateboard";
    }
    if (c.label) {
        EXPECT_EQ(runner.Find(c.label)->transform().position().x, x) << "where the other object was";
        // Thirty frames are 0.5 s, counted on top of the frames already run since the contact, so
        // the effect's time is up when it is looked for.
        Frames(30);
        EXPECT_EQ(runner.Find("BreakUp"), nullptr) << "the effect goes 0.5 s later";
    }
}

// Label and points are separate columns because they can differ: a skating hero who hits an Enemy
// brings up Label50 yet gains 0 points, while a protected one gains the 50. An Obstacle hit on the
// skateboard costs 2 vitality and still pays 100. The border kills through protection and
// skateboard alike.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactRows,
    ::testing::Values(
        ContactCase{"Obstacle", nullptr, false, false, true, 2, 0, 0, nullptr, false, nullptr, "tackle"},
        ContactCase{"Obstacle", nullptr, true, false, false, 0, 0, 100, nullptr, true, "Label100", nullptr},
        ContactCase{"Obstacle", nullptr, false, true, true, 2, 0, 100, nullptr, true, "Label100", "tackle"},
        ContactCase{"Boulder", nullptr, false, false, false, 0, 1, 0, "Death", false, nullptr, "death"},
        ContactCase{"Boulder", nullptr, false, true, true, 2, 0, 100, nullptr, true, "Label100", "tackle"},
        ContactCase{"Boulder", nullptr, true, false, false, 0, 0, 100, nullptr, true, "Label100", nullptr},
        ContactCase{"Enemy", nullptr, false, false, false, 0, 1, 0, "Death", false, nullptr, "death"},
        ContactCase{"Enemy", "RedFlame", false, false, false, 0, 1, 0, "RedDeath", false, nullptr, "death"},
        ContactCase{"Enemy", "Skull", false, false, false, 0, 1, 0, "RedDeath", false, nullptr, "death"},
        ContactCase{"Enemy", "Icicle", false, false, false, 0, 1, 0, "BlueDeath", false, nullptr, "death"},
        ContactCase{"Enemy", nullptr, false, true, true, 0, 0, 0, nullptr, true, "Label50", nullptr},
        ContactCase{"Enemy", "RedFlame", false, true, true, 0, 0, 0, nullptr, true, "Label200", nullptr},
        ContactCase{"Enemy", nullptr, true, false, false, 0, 0, 50, nullptr, true, "Label50", nullptr},
        ContactCase{"Enemy", "RedFlame", true, false, false, 0, 0, 200, nullptr, true, "Label200", nullptr},
        ContactCase{"Borders", nullptr, false, false, false, 0, 1, 0, "Idle", false, nullptr, "death"},
        ContactCase{"Borders", nullptr, true, true, false, 0, 1, 0, "Idle", false, nullptr, "death"}),
    [](const ::testing::TestParamInfo<ContactCase>& info) {
        // GoogleTest needs names that are unique within the suite and made of letters and digits.
        // A name such as RedFlameProtected comes from the final object name and the two flags, so
        // a new row must differ from the others in one of these.
        const ContactCase& c = info.param;
        return std::string(c.renameTo ? c.renameTo : c.object) + (c.protect ? "Protected" : "") +
               (c.skate ? "Skating" : "");
    });

TEST_F(HeroTest, PickUpsGiveTheWeaponOrTheSkateboardAndGo) {
    Load();
    Touch("Hammer");
    EXPECT_EQ(PlayerController::projectileNo, 1);
    EXPECT_EQ(Sounding("collect"), 1);
    EXPECT_EQ(runner.Find("Hammer"), nullptr);
    Touch("Fireball");
    EXPECT_EQ(PlayerController::projectileNo, 2);
    Touch("Skateboard");
    EXPECT_TRUE(PlayerController::skating);
    EXPECT_EQ(runner.Find("Skateboard"), nullptr);
    // Sounding counts channels, not plays: the Hammer's clip and the Fireball's are both still
    // sounding here, which makes 2. A third would mean that the skateboard had started one.
    EXPECT_EQ(Sounding("collect"), 2) << "the skateboard makes no sound";
}

TEST_F(HeroTest, TouchingFruitStopsHisOwnSounds) {
    Load();
    keys().Tap(engine::Key::Space);
    Frames(1);
    // Stops the test if the jump clip is not sounding, since the 0 expected after the fruit would
    // then prove nothing.
    ASSERT_EQ(Sounding("jumpLow"), 1);
    Touch("Fruit");
    EXPECT_EQ(Sounding("jumpLow"), 0);
}

TEST_F(HeroTest, RunningIntoAHiddenPotObstacleRevealsThePotUnlessProtected) {
    for (bool protect : {false, true}) {
        SCOPED_TRACE(protect ? "protected" : "unprotected");
        Load();
        engine::GameObject& obstacle = Object("PotObstacle");
        engine::GameObject* pot = nullptr;
        for (engine::GameObject* root : runner.scene().Roots())
            if (root->name() == "Pot") pot = root;
        ASSERT_NE(pot, nullptr);
        // The link from obstacle to pot is made here and not in the scene, and has to exist before
        // the touch, when the contact looks for a pot to reveal.
        obstacle.AddComponent<game::HiddenPot>().pot = pot;
        Fairy::protectPlayer = protect;
        float x = At().x;
        Touch("PotObstacle");
        EXPECT_EQ(pot->activeSelf(), !protect);
        EXPECT_EQ(runner.Find("PotObstacle"), nullptr) << "broken up either way";
        EXPECT_EQ(hero->tackled, !protect);
        if (!protect) {
            EXPECT_EQ(pot->transform().position().x, x) << "at the obstacle's x";
            EXPECT_EQ(pot->transform().position().y, 0.6f) << "at the pot's own height";
        }
    }
}

TEST_F(HeroTest, AnObstacleKnocksHimBackOnceEvenWhenTheKnockBackDropsHimOntoItAgain) {
    Load();
    Frames(10);
    const int32_t start = PlayerController::vitalityCount;
    Touch("Obstacle");
    EXPECT_EQ(PlayerController::vitalityCount, start - 2);
    // The knock-back carries him off it; he lands on it again: a new contact, no new cost.
    Object("Obstacle").transform().SetPosition({-200, 1, 0});
    // Two frames with the obstacle far away hold a physics step, which ends the old contact.
    // Without them the next Touch would continue it instead of beginning a new one.
    Frames(2);
    Touch("Obstacle");
    EXPECT_EQ(PlayerController::vitalityCount, start - 2) << "the same obstacle knocks him back once";
    // Another obstacle still does.
    Touch("Crate");
    EXPECT_EQ(PlayerController::vitalityCount, start - 4) << "each obstacle once";
}

TEST_F(HeroTest, TheKnockBackRisesForwardAndEndsOnTheFirstGroundAfterAFifthOfASecond) {
    Load();
    keys().KeyDown(engine::Key::Left);
    Frames(10);
    keys().KeyUp(engine::Key::Left);
    float x = At().x;
    Touch("Obstacle");
    EXPECT_EQ(PlayerController::velocity.x, -1) << "facing left he trips to the left";
    // Starts at 2 because Touch has already run two frames. The limit of 120 keeps the loop finite
    // should the knock-back not end.
    int frames = 2;
    while (hero->tackled && frames < 120) {
        keys().KeyDown(engine::Key::Right);  // ignored while knocked back
        Frames(1);
        ++frames;
        // A fifth of a second is 12 frames. The flag is checked up to frame 10, which leaves room
        // for the contact beginning in either of Touch's two frames.
        if (frames <= 10) {
            EXPECT_FALSE(hero->tackleJump);
        }
    }
    keys().KeyUp(engine::Key::Right);
    EXPECT_TRUE(mover().collisions.below);
    EXPECT_GT(frames, 12);
    // He rose at 3 units/s under gravity and came down; x kept the knock-back's speed.
    float air = 2 * 3 / 11.2f;
    // Rising at 3 units/s against 11.2 takes 3 / 11.2 s, and falling back as long: 0.536 s, or
    // 0.536 units to the left at speed 1. The tolerance of 0.05 is three frames of travel. Had the
    // Right key counted, he would have ended up elsewhere.
    EXPECT_NEAR(At().x - x, -air, 0.05);
    EXPECT_FALSE(hero->tackleJump);
}

// gravityAfter is the pull that follows the hang: -22.4 for a hero who stood, and -1.4 / 0.1225 =
// -11.43 for one who ran.
struct DeathJumpCase {
    const char* name;
    bool running;
    float gravityAfter;
};

TEST_F(HeroTest, TheDeathJumpRisesHangsAndFallsThroughTheGround) {
    for (DeathJumpCase c : {DeathJumpCase{"standing", false, -22.4f},
                            DeathJumpCase{"running", true, -1.4f / (0.35f * 0.35f)}}) {
        SCOPED_TRACE(c.name);
        Load();
        if (c.running) keys().KeyDown(engine::Key::Right);
        Frames(20);
        if (c.running) keys().KeyUp(engine::Key::Right);
        float y0 = At().y;
        Touch("Enemy");
        int rising = 2;
        // With gravity at 0 the speed stays exactly 1.5 until it is set to 0, so an exact
        // comparison finds the end of the rise. At 1.5 units/s, 0.2 s gives the 0.3 units expected
        // below; the tolerance there is about one frame's rise of 0.025.
        while (PlayerController::velocity.y != 0 && rising < 30) {
            EXPECT_EQ(PlayerController::velocity.y, 1.5f);
            EXPECT_EQ(hero->gravity, 0);
            Frames(1);
            ++rising;
        }
        EXPECT_NEAR(rising, 13, 1) << "0.2 s of rising";
        float risen = At().y - y0;
        EXPECT_NEAR(risen, 0.3f, 0.03f);
        // Half a second is 30 frames. After 28 he must still hang at the same height, and four
        // more take him past the end, where gravity is back.
        Frames(28);
        EXPECT_NEAR(At().y - y0, risen, 1e-5) << "he hangs for half a second";
        Frames(4);
        EXPECT_NEAR(hero->gravity, c.gravityAfter, 1e-3);
        Frames(60);
        EXPECT_LT(At().y, -1) << "out through the ground";
    }
}

struct DrainCase {
    const char* name;
    bool eggplant;
    float seconds;
};

TEST_F(HeroTest, VitalityDrainsOneUnitPerIntervalPlusAFrame) {
    for (DrainCase c : {DrainCase{"plain", false, 3}, DrainCase{"eggplant", true, 1}}) {
        SCOPED_TRACE(c.name);
        // No settling frames, because the drain is counted from the hero's first update.
        Load("Field", 0);
        Frames(1);
        // The first unit always takes the 3 s the hero is created with.
        auto framesFor = [](float interval) {
            float left = interval;
            int n = 1;  // the frame on which the unit drops
            // Repeats the countdown in float steps instead of computing 3 * 60, since rounding
            // over some 180 subtractions can leave a tiny rest that takes one more frame. For 3 s
            // the plain sum is 180 frames plus the one that drops the unit, 181.
            while (left > 0) {
                left -= kFrame;
                ++n;
            }
            return n;
        };
        PlayerController::eggplantActive = c.eggplant;
        int first = framesFor(3) - 1;  // the frame of the first update is behind us
        // Stops one frame short of the drop, so that the checks before and after the next frame
        // pin it to that exact frame.
        Frames(first - 1);
        EXPECT_EQ(PlayerController::vitalityCount, 11) << "not yet";
        Frames(1);
        EXPECT_EQ(PlayerController::vitalityCount, 10) << "now";
        int next = framesFor(c.seconds);
        // The interval plus the frame of the drop; float frame times may add one more.
        EXPECT_NEAR(next, std::lround(c.seconds * 60) + 1, 1);
        Frames(next - 1);
        EXPECT_EQ(PlayerController::vitalityCount, 10);
        Frames(1);
        EXPECT_EQ(PlayerController::vitalityCount, 9);
    }
}

TEST_F(HeroTest, RunningOutOfVitalityKillsWithoutCostingALife) {
    Load();
    PlayerController::lifeCount = 2;
    PlayerController::vitalityCount = 1;
    // Ends the current interval at once, so the next update takes the last unit.
    hero->vitalityDuration = 0;
    Frames(1);
    EXPECT_EQ(PlayerController::vitalityCount, 0);
    EXPECT_TRUE(PlayerController::isDead);
    EXPECT_EQ(PlayerController::lifeCount, 2);
    EXPECT_EQ(Sounding("death"), 1);
    EXPECT_EQ(PlayerController::velocity.y, 1.5f) << "the death jump begins";
    Frames(1);
    EXPECT_TRUE(anim().IsInState("Death"));
    // Five seconds, longer than the plain 3 s interval, so the meter has time to go below 0.
    // Passing 0 must not cost a life later either.
    Frames(300);
    EXPECT_LT(PlayerController::vitalityCount, 0) << "the meter drains on while he is dead";
    EXPECT_EQ(PlayerController::lifeCount, 2);
}

struct LifeCase {
    const char* name;
    int32_t startScore;
    std::vector<int32_t> additions;
    int32_t livesGained;
};

TEST_F(HeroTest, AnExtraLifeOncePerFiftyThousandBandButNotForTheBandTheLevelStartsIn) {
    // Traced for the third row: 49,990 + 20 = 50,010 earns a life, 9,990 more makes 60,000 and
    // earns none, and 40,000 more makes 100,000 and earns the second. Starting from 50,500, the
    // total of 59,500 stays in the starting band and earns nothing.
    for (const LifeCase& c : {LifeCase{"into the first band", 49990, {20}, 1},
                              LifeCase{"more points inside it", 49990, {20, 5000, 4000}, 1},
                              LifeCase{"out at 60,000 and on to 100,000", 49990, {20, 9990, 40000}, 2},
                              LifeCase{"started inside a band", 50500, {1000, 8000}, 0},
                              LifeCase{"started inside, then the next band", 50500, {9500, 40000}, 1},
                              LifeCase{"below the first band", 0, {10000, 30000}, 0}}) {
        SCOPED_TRACE(c.name);
        Load("Field", 0);
        PlayerController::score = c.startScore;  // as the level flow takes it from the record
        PlayerController::lifeCount = 2;
        Frames(10);
        // A frame follows every addition so that the hero's update sees each total. Adding 9,990
        // and 40,000 in one go would hide the 60,000 in between.
        for (int32_t points : c.additions) {
            PlayerController::AddScore(points);
            Frames(1);
        }
        EXPECT_EQ(PlayerController::lifeCount - 2, c.livesGained);
        EXPECT_EQ(Sounding("lifeUp") > 0, c.livesGained > 0);
    }
}

TEST_F(HeroTest, ScoreStopsAtTheLargest32BitValue) {
    Load("Field", 0);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The obstacle's 100 points fit and leave 20 to the limit; the enemy's 50 would pass it by 30.
    PlayerController::score = kMax - 120;
    Frames(10);
    Fairy::protectPlayer = true;
    Touch("Obstacle");
    EXPECT_EQ(PlayerController::score, kMax - 20);
    Touch("Enemy");
    EXPECT_EQ(PlayerController::score, kMax) << "saturated, not wrapped negative";
    Frames(5);
    EXPECT_EQ(PlayerController::lifeCount, 0) << "ten digits grant nothing";
}

TEST(ScoreWith, SaturatesAtBothEndsForAnyPoints) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    struct Case {
        int32_t score;
        int64_t points;
        int32_t expected;
    };
    // The rows with kHuge rule out a plain 64-bit sum, as kMax + kHuge overflows even that. The
    // last row rules out cutting the points to 32 bits first: -15 + (kMax + 10) is kMax - 5, but
    // with the points cut to kMax it would come out as kMax - 15.
    for (const Case& c : {Case{100, 50, 150}, Case{5, -10, -5}, Case{kMax - 1, 1, kMax}, Case{kMax, 1, kMax},
                          Case{0, kHuge, kMax}, Case{kMax, kHuge, kMax}, Case{kMin, -1, kMin},
                          Case{0, -kHuge - 1, kMin}, Case{-15, int64_t(kMax) + 10, kMax - 5}}) {
        SCOPED_TRACE(testing::Message() << c.score << " + " << c.points);
        PlayerController::score = c.score;
        EXPECT_EQ(PlayerController::ScoreWith(c.points), c.expected);
        EXPECT_EQ(PlayerController::score, c.score) << "ScoreWith leaves the score alone";
        PlayerController::AddScore(c.points);
        EXPECT_EQ(PlayerController::score, c.expected);
    }
    // The score is static and would otherwise stay near the limit for whichever test runs next in
    // this process.
    PlayerController::ResetShared();
}

}  // namespace
}  // namespace hero_test
