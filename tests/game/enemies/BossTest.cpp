// The stage boss until its defeat: hidden until the view reaches it, the walk and the throw,
// the flames, the head's hits.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/Key.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/BossProjectile.h"
#include "game/items/Fairy.h"
#include "tests/game/enemies/BossArena.h"

namespace boss_test {
namespace {

constexpr float kRightBound = 10.14f;  // the body's box is 0.28 wide, its place at x = 10

TEST_F(BossArena, ItStaysHiddenAndUnhittableUntilTheViewReachesItsRightBound) {
    Load();
    // A hundredth short of the bound is the closest the view comes without starting the fight, so
    // the long wait below tests the edge itself.
    ViewRightAt(kRightBound - 0.01f);
    float x = BossX();
    Frames(60 * 25);  // the hero waits 25 s short of it
    EXPECT_FALSE(boss->fightStarted());
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(HeadShown());
    EXPECT_FALSE(HeadHittable());
    EXPECT_EQ(BossX(), x) << "no walking while hidden";
    EXPECT_EQ(runner.Find("RedFlame"), nullptr) << "no throwing while hidden";
    int life = head->life;
    // The hammer is made at the centre of the head's box although that box is switched off, so a
    // hit would be counted if hiding did not prevent it.
    HitHead();
    EXPECT_EQ(head->life, life) << "a hammer passes the hidden head";

    ViewRightAt(kRightBound);
    Frames(1);
    EXPECT_TRUE(boss->fightStarted());
    EXPECT_TRUE(BodyShown()) << "the first blink shows it";
    EXPECT_FALSE(HeadHittable());
    int frames = 0;
    // The limit of 120 frames ends the wait if the head never becomes hittable; the count is then
    // far from the expected 36 and the test fails.
    while (!HeadHittable() && frames < 120) {
        Frames(1);
        ++frames;
    }
    // Twelve toggles of one frame's time each out of 0.2 s, 0.05 s apart.
    EXPECT_NEAR(frames, 36, 4);
    EXPECT_TRUE(BodyShown());
    EXPECT_TRUE(HeadShown());
    // Half a second is longer than the 0.3 s of one step, so at least one step to the left must
    // have been made.
    Frames(30);
    EXPECT_LT(BossX(), x) << "walking has begun";
}

struct WalkCase {
    const char* what;
    float heroLeft;        // hero's centre this far left of the boss's place (0: far away);
                           // the look reaches his nearer side, 0.07 closer
    float wallGap;         // the wall's left face this far right of the boss's place
    float cameraWallLeft;  // a "PlayerOnly" wall this far left (0: far away)
    int direction;         // -1 left, +1 right
};

class WalkRows : public BossArena, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkRows, ItWalksAwayFromTheHeroBeforeAwayFromTheWall) {
    const WalkCase& c = GetParam();
    Load();
    boss->throwDelay = 10;  // walking only
    // The wall is placed by its centre, half a unit to the right of its left face: a gap of 0.6
    // puts the centre at 11.1.
    Put("Wall", 10 + c.wallGap + 0.5f, 0.75f);
    // Hero and walls are placed before the fight starts, so the first choice of direction already
    // sees them. A zero leaves the object where the scene has it.
    if (c.heroLeft > 0) PlaceHero(10 - c.heroLeft);
    // The camera wall's right face is meant here, so half its width of 0.2 is taken off: 0.5 to
    // the left puts the centre at 9.4.
    if (c.cameraWallLeft > 0) Put("Camera Wall", 10 - c.cameraWallLeft - 0.1f, 1.65f);
    StartFight();
    float x = BossX();
    Frames(60);  // 0.3 s a step: three steps of 0.03
    EXPECT_NEAR(BossX() - x, 0.09f * c.direction, 1e-4) << c.what;
}

// The boss looks 0.65 to its side. The rows with the hero's side at 0.63 and 0.83 lie on the two
// sides of that limit.
INSTANTIATE_TEST_SUITE_P(Boss, WalkRows,
                         ::testing::Values(WalkCase{"nothing near: left", 0, 0.6f, 0, -1},
                                           WalkCase{"the wall close behind: left", 0, 0.15f, 0, -1},
                                           WalkCase{"the hero close: right", 0.5f, 0.6f, 0, +1},
                                           WalkCase{"the hero close wins over the wall", 0.5f, 0.15f, 0, +1},
                                           WalkCase{"the hero's side 0.63 away: right", 0.7f, 0.6f, 0, +1},
                                           WalkCase{"the hero's side 0.83 away: left", 0.9f, 0.6f, 0, -1},
                                           WalkCase{"the view's left wall close: right", 0, 0.6f, 0.5f, +1}));

TEST_F(BossArena, ItKeepsItsWayUntilTheOtherSideSendsItBack) {
    Load();
    boss->throwDelay = 20;
    StartFight();
    // The hero's side is now 0.43 from the boss's starting place, within its look, so it turns to
    // the right.
    PlaceHero(9.5f);
    Frames(30);
    float x = BossX();
    // With nobody near on either side nothing asks for a turn, so the direction last chosen must
    // hold for the next three steps.
    PlaceHero(0);  // the hero steps back: it walks on to the right
    Frames(60);
    EXPECT_NEAR(BossX() - x, 0.09f, 1e-4);
    Put("Wall", BossX() + 0.15f + 0.5f, 0.75f);
    // One frame lets the boss notice the wall before the starting place is taken again, so the
    // 0.09 is measured from the turn.
    Frames(1);
    x = BossX();
    Frames(60);
    EXPECT_NEAR(BossX() - x, -0.09f, 1e-4) << "the wall close behind turns it";
}

TEST_F(BossArena, ItStepsByItsPlaceAndSwapsItsWalkingPictures) {
    Load();
    boss->throwDelay = 20;
    // A step delay of half a second sets the steps far enough apart to check each one by itself.
    boss->moveDelay = 0.5f;
    StartFight();
    const engine::Sprite* first = BodySprite();
    float x = BossX(), y = body().transform().position().y;
    // 29 frames are 0.48 s, just before the first step; three more make 0.53 s, just after it.
    Frames(29);
    EXPECT_EQ(BossX(), x) << "not yet: the step waits moveDelay";
    Frames(3);
    EXPECT_NEAR(BossX(), x - 0.03f, 1e-5);
    EXPECT_EQ(body().transform().position().y, y);
    EXPECT_NE(BodySprite(), first);
    // The second step is due at 0.5 + 0.2 + 0.5 = 1.2 s, and 74 frames in all are 1.23 s. Two
    // pictures alternate, so the first one is back.
    Frames(42);  // 0.2 s, then the next step's 0.5 s
    EXPECT_NEAR(BossX(), x - 0.06f, 1e-5);
    EXPECT_EQ(BodySprite(), first);
}

TEST_F(BossArena, AThrowDropsTheWaitingStepAndWalkingResumesAfterThreeTenths) {
    Load();
    // The step must wait longer than the throw, so that the throw comes while a step is still
    // pending.
    boss->moveDelay = 1.0f;
    boss->throwDelay = 0.5f;
    StartFight();
    float x = BossX();
    const engine::Sprite* walk0 = BodySprite();
    // The first step would come 1 s in; the throw stops it at 0.5 s.
    Frames(29);
    EXPECT_EQ(runner.Find("RedFlame"), nullptr);
    EXPECT_EQ(BodySprite(), walk0);
    // 31 frames are 0.52 s, just past the throw delay, so the flame has had no time to leave the
    // mouth.
    Frames(2);
    engine::GameObject* flame = runner.Find("RedFlame");
    ASSERT_NE(flame, nullptr) << "thrown 0.5 s in";
    const engine::Sprite* throw0 = BodySprite();
    EXPECT_NE(throw0, walk0);
    // The body's child 0 is the head, as Load takes it, and child 1 marks where the flames appear,
    // so the order of the children matters.
    engine::Vector3 mouth = body().transform().GetChild(1)->position();
    EXPECT_NEAR(flame->transform().position().x, mouth.x, 1e-4);
    EXPECT_NEAR(flame->transform().position().y, mouth.y, 1e-4);
    // 48 frames in all are 0.8 s, the very end of the first throwing picture; two more bring the
    // second.
    Frames(17);
    EXPECT_EQ(BodySprite(), throw0);
    Frames(2);  // 0.3 s into the throw: the second picture, walking asked for again
    EXPECT_NE(BodySprite(), throw0);
    EXPECT_TRUE(body().GetComponent<engine::AudioSource>()->isPlaying()) << "the throw's sound";
    // The dropped step never comes: the new one waits its full second from 0.8 s.
    Frames(60 * 1 - 10);
    EXPECT_EQ(BossX(), x) << "1.3 s in";
    // 114 frames in all are 1.9 s, past the 0.8 + 1.0 = 1.8 s at which the new step is due. A
    // single step of 0.03 shows that the old one was not added.
    Frames(14);
    EXPECT_NEAR(BossX(), x - 0.03f, 1e-5) << "1.8 s in";
}

TEST_F(BossArena, AFlameHangsThenGrowsLeapsLeftAndIsGoneFiveSecondsAfterItCame) {
    Load();
    boss->throwDelay = 0.2f;
    StartFight();
    engine::GameObject* flame = nullptr;
    for (int i = 0; i < 30 && !flame; ++i) {
        Frames(1);
        flame = runner.Find("RedFlame");
    }
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(flame->GetComponent<game::BossProjectile>(), nullptr);
    // The reference outlives the flame: once the five seconds are near, it is asked instead of the
    // plain pointer, which would dangle after the destruction.
    engine::ObjectRef ref = flame->ref();
    engine::Vector3 at = flame->transform().position();
    auto* anim = flame->GetComponent<engine::Animator>();
    // 16 frames are 0.27 s, still within the hanging; with four more, 0.33 s, the flame has grown.
    Frames(16);
    EXPECT_EQ(flame->transform().position().x, at.x) << "it hangs for 0.3 s";
    EXPECT_EQ(flame->transform().position().y, at.y);
    EXPECT_EQ(anim->currentStateName(), "FlameSmall");
    Frames(4);
    EXPECT_EQ(anim->currentStateName(), "FlameBig");
    Frames(6);
    EXPECT_LT(flame->transform().position().x, at.x);
    EXPECT_GT(flame->transform().position().y, at.y) << "up and to the left";
    // It lands and bounces on to the left, away from the boss.
    float lowest = 10, last = flame->transform().position().x;
    bool roseAgain = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        float y = flame->transform().position().y;
        if (y < lowest) lowest = y;
        // A bounce counts only after the flame has been close to the ground: with a lowest point
        // of 0.06, it must rise above 0.11. The first leap therefore does not pass for one.
        if (lowest < 0.1f && y > lowest + 0.05f) roseAgain = true;
        // The small tolerance allows for rounding, while a turn back towards the boss would fail
        // at once.
        EXPECT_LE(flame->transform().position().x, last + 1e-4);
        last = flame->transform().position().x;
    }
    EXPECT_TRUE(roseAgain) << "a bounce off the ground";
    // The 26 and 120 frames already run are taken off, so this stops three frames short of 300,
    // and the six below end three frames past it.
    Frames(60 * 5 - 26 - 120 - 3);
    EXPECT_NE(ref.Get(), nullptr) << "still there just before 5 s";
    Frames(6);
    EXPECT_EQ(ref.Get(), nullptr) << "gone 5 s after it was made";
}

// Each entry is one volley of hammers made in the same frame, and the flag tells whether the head
// is beaten after the last volley.
struct HitCase {
    int life;
    std::vector<int> hammersPerFrame;
    bool dead;
};

class HitRows : public BossArena, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRows, TheHeadFallsWhenItsLifeIsUsedUp) {
    const HitCase& c = GetParam();
    Load();
    head->life = c.life;
    boss->throwDelay = 20;
    StartFight();
    int hits = 0;
    for (size_t i = 0; i < c.hammersPerFrame.size(); ++i) {
        // The head must still be up before each volley, so in the row of three single hits only
        // the third may beat it.
        EXPECT_FALSE(BossHead::isDead) << "before hit " << i;
        HitHead(c.hammersPerFrame[i]);
        hits += c.hammersPerFrame[i];
        Frames(20);
    }
    // Hammers beyond the last life still count: a life of 1 hit by two at once ends at -1, and the
    // head is beaten all the same.
    EXPECT_EQ(head->life, c.life - hits);
    EXPECT_EQ(BossHead::isDead, c.dead);
}

INSTANTIATE_TEST_SUITE_P(Boss, HitRows,
                         ::testing::Values(HitCase{3, {1, 1}, false}, HitCase{3, {1, 1, 1}, true},
                                           HitCase{1, {2}, true}, HitCase{3, {1, 3}, true},
                                           HitCase{2, {1}, false}));

TEST_F(BossArena, AHitShowsTheDamagedHeadForAFifthOfASecond) {
    Load();
    boss->throwDelay = 20;
    StartFight();
    const engine::Sprite* idle = HeadSprite();
    int score = PlayerController::score;
    HitHead();
    EXPECT_NE(HeadSprite(), idle);
    EXPECT_EQ(PlayerController::score, score + 50) << "the hammer's points for an enemy";
    // With HitHead's two frames this makes 10 of the 12 frames in a fifth of a second; six more go
    // past the end.
    Frames(8);
    EXPECT_NE(HeadSprite(), idle);
    Frames(6);
    EXPECT_EQ(HeadSprite(), idle);
}

TEST_F(BossArena, TheBeatenHeadFallsOffUpAndLeftAndIsGoneThreeSecondsLater) {
    Load();
    head->life = 1;
    boss->throwDelay = 20;
    StartFight();
    // The reference is taken while the head is whole, because the test ends with the head
    // destroyed and must still be able to ask for it.
    engine::ObjectRef ref = headObject().ref();
    HitHead();
    ASSERT_TRUE(BossHead::isDead);
    engine::GameObject* fallen = ref.Get();
    EXPECT_EQ(fallen->transform().parent(), nullptr) << "no longer on the body";
    EXPECT_FALSE(fallen->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(fallen->GetComponent<engine::Rigidbody2D>()->isKinematic());
    engine::Vector3 at = fallen->transform().position();
    Frames(6);
    EXPECT_LT(fallen->transform().position().x, at.x);
    EXPECT_GT(fallen->transform().position().y, at.y);
    EXPECT_EQ(HeadSprite(), head->idle);
    // 2 + 6 + 170 frames are 178, just short of three seconds; the six below make 184.
    Frames(60 * 3 - 10);
    EXPECT_NE(ref.Get(), nullptr);
    Frames(6);
    EXPECT_EQ(ref.Get(), nullptr);
}

struct ReachCase {
    float distance;  // from the hero's centre to the boss's place
    bool hits;
};

class HammerReach : public BossArena, public ::testing::WithParamInterface<ReachCase> {};

// A hammer thrown standing flies low and flat, its hit box reaching over his head, and meets the
// ground about 3.6 units on: the head (0.18 to 0.32 above the ground) is in its way from close by
// to about 3.5 units off.
TEST_P(HammerReach, AHammerThrownStandingReachesTheHead) {
    const ReachCase& c = GetParam();
    Load();
    boss->throwDelay = 20;
    StartFight();
    PlayerController::projectileNo = 1;
    // The distance is taken from where the boss stands after the blinking, with two frames for the
    // hero to settle before he throws.
    PlaceHero(BossX() - c.distance);
    Frames(2);
    int life = head->life;
    // The throw goes through the key, so the hammer flies its real path, where HitHead would make
    // it on the head itself.
    keys().Tap(engine::Key::F);
    Frames(90);
    // Any loss of life counts as a hit. The rows at 3.4 and 4.2 lie on the two sides of the
    // hammer's reach of about 3.5.
    EXPECT_EQ(head->life < life, c.hits) << c.distance;
    EXPECT_FALSE(PlayerController::isDead);
}

INSTANTIATE_TEST_SUITE_P(Boss, HammerReach,
                         ::testing::Values(ReachCase{0.4f, true}, ReachCase{1.4f, true},
                                           ReachCase{3.0f, true}, ReachCase{3.4f, true},
                                           ReachCase{4.2f, false}));

TEST_F(BossArena, AHeroKeepingCloseToTheBossStaysUnderTheFirstArcOfEveryFlame) {
    Load();
    StartFight();
    // 0.8 from its place: his side 0.73 off, beyond its 0.65 look, and where a flame's first
    // arc is at its highest.
    for (int i = 0; i < 60 * 12 && !PlayerController::isDead; ++i) {
        // The boss walks, so the hero is put back at the same distance before each frame; placed
        // once, as in the second half, he would be left behind.
        PlaceHero(BossX() - 0.8f);
        Frames(1);
    }
    EXPECT_FALSE(PlayerController::isDead) << "three throws";

    // The same distance is tried again in a fresh arena, but now the hero stays put while the boss
    // moves, so the distance grows.
    Load();
    StartFight();
    PlaceHero(BossX() - 0.8f);
    for (int i = 0; i < 60 * 12 && !PlayerController::isDead; ++i) Frames(1);
    EXPECT_TRUE(PlayerController::isDead) << "standing still: the boss backs off and a flame lands on him";
}

TEST_F(BossArena, TheBodyAndTheFlamesKillTheHero) {
    Load();
    boss->throwDelay = 20;
    StartFight();
    // The body reaches 0.14 to its side and the hero 0.07, together 0.21, so at 0.15 their boxes
    // overlap.
    PlaceHero(BossX() - 0.15f);
    Frames(3);
    EXPECT_TRUE(PlayerController::isDead) << "the body";

    // The hero is dead after the first half, so the arena is loaded anew before the flame's turn.
    Load();
    boss->throwDelay = 0.2f;
    StartFight();
    PlaceHero(BossX() - 1.5f);
    for (int i = 0; i < 180 && !PlayerController::isDead; ++i) Frames(1);
    EXPECT_TRUE(PlayerController::isDead) << "a flame";
}

struct UnharmedCase {
    const char* what;
    bool skating;
    bool protectedByFairy;
    bool head;  // touches the head, else the body
};

class Unbreakable : public BossArena, public ::testing::WithParamInterface<UnharmedCase> {};

TEST_P(Unbreakable, ASkatingOrProtectedHeroNeitherDiesOnTheBossNorSmashesIt) {
    const UnharmedCase& c = GetParam();
    Load();
    boss->throwDelay = 20;
    StartFight();
    PlayerController::skating = c.skating;
    game::Fairy::protectPlayer = c.protectedByFairy;
    int score = PlayerController::score;
    engine::Vector3 at =
        (c.head ? headObject() : body()).GetComponent<engine::BoxCollider2D>()->bounds().center;
    // References are taken before the touch, so a smashed body or head would read as null and not
    // leave a dangling pointer to check.
    engine::ObjectRef bodyRef = body().ref(), headRef = headObject().ref();
    PlaceHero(at.x, at.y);
    Frames(3);
    EXPECT_FALSE(PlayerController::isDead) << c.what;
    ASSERT_NE(bodyRef.Get(), nullptr) << c.what << ": the body is whole";
    ASSERT_NE(headRef.Get(), nullptr) << c.what << ": the head is whole";
    // An unchanged score shows that the touch did not pay out the points of a beaten enemy either.
    EXPECT_EQ(PlayerController::score, score) << c.what;
    // The hero is moved away before his protection ends, since he would otherwise die on the boss
    // he is standing in.
    PlaceHero(0);
    game::Fairy::protectPlayer = false;
    Defeat();
    EXPECT_TRUE(boss->beaten()) << "still beaten through its head";
}

// Skating is tried on the body only, protection on both the body and the head.
INSTANTIATE_TEST_SUITE_P(Boss, Unbreakable,
                         ::testing::Values(UnharmedCase{"skating into the body", true, false, false},
                                           UnharmedCase{"protected, on the body", false, true, false},
                                           UnharmedCase{"protected, on the head", false, true, true}));

}  // namespace
}  // namespace boss_test
