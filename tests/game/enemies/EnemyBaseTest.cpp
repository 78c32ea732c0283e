// The enemy base: waking when the view reaches it, the shell, the death jump, the death
// looks, and what goes when.
#include <algorithm>
#include <cmath>

#include "game/enemies/Pig.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Pig;

// Throw itself runs two frames, so a hit has taken effect by the time the checks read the pig. The
// first hit takes the shell and leaves collider and speed alone. The second switches off the
// collider, zeroes the speed and leaves a dynamic body that can fall.
TEST_F(EnemyTest, AShellSurvivesTheFirstProjectileAndEachHitScores) {
    Load();
    Pig& pig = Spawn<Pig>("Pig", 1, 0);
    pig.hasShell = true;
    Frames(1);
    // The score is static and can carry points over from before, so it is zeroed here for 50 and
    // 100 to be the points of these two hits.
    PlayerController::score = 0;
    Throw(pig.gameObject());
    EXPECT_FALSE(pig.hasShell);
    EXPECT_TRUE(pig.collider->enabled()) << "it lives on without its shell";
    EXPECT_EQ(pig.moveSpeed, 0.5f);
    EXPECT_EQ(PlayerController::score, 50);
    Throw(pig.gameObject());
    EXPECT_FALSE(pig.collider->enabled()) << "the second hit kills it";
    EXPECT_EQ(pig.moveSpeed, 0);
    EXPECT_FALSE(pig.rb->isKinematic());
    EXPECT_EQ(PlayerController::score, 100);
}

TEST_F(EnemyTest, WithoutAShellTheFirstHitKillsEvenBeforeItWakes) {
    Load();
    Pig& pig = Spawn<Pig>("Pig", 1, 0);
    pig.enterMinBounds = false;
    // The pig's box spans 0.91 to 1.09, so an edge at 0.5 reaches neither side and the pig sleeps.
    ViewRightAt(0.5f);
    Frames(1);
    ASSERT_FALSE(pig.allowMovement);
    Throw(pig.gameObject());
    EXPECT_FALSE(pig.collider->enabled());
    EXPECT_EQ(pig.rb->gravityScale(), 1);
}

struct WakeCase {
    bool enterMinBounds;
    float edgeMinusX;  // the view's right edge minus the pig's x (its box is 0.18 wide)
    bool awake;
};

class WakeRows : public EnemyTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WakeRows, TheViewsRightEdgeWakesItByOneSideOfItsBox) {
    const WakeCase& c = GetParam();
    Load();
    Pig& pig = Spawn<Pig>("Pig", 10, 0);
    pig.enterMinBounds = c.enterMinBounds;
    ViewRightAt(10 + c.edgeMinusX);
    Frames(2);
    EXPECT_EQ(pig.allowMovement, c.awake);
    // Taken after the wake-up frames, so the next 30 frames show walking alone. A sleeping pig
    // must fail the comparison, which an unchanged x does.
    float x = At(pig).x;
    Frames(30);
    EXPECT_EQ(At(pig).x < x, c.awake) << "it walks only once awake";
    // Once awake it stays awake, wherever the view goes.
    ViewRightAt(-50);
    Frames(2);
    EXPECT_EQ(pig.allowMovement, c.awake);
}

INSTANTIATE_TEST_SUITE_P(Base, WakeRows,
                         ::testing::Values(WakeCase{true, -0.085f, true}, WakeCase{true, -0.095f, false},
                                           WakeCase{false, 0.085f, false}, WakeCase{false, 0.095f, true},
                                           WakeCase{false, -30.0f, false}, WakeCase{true, 30.0f, true}));

TEST_F(EnemyTest, AnEnemyLeftBehindTheViewCountsAsAwake) {
    Load();
    Pig& pig = Spawn<Pig>("Pig", -10, 0);
    Frames(2);
    EXPECT_TRUE(pig.allowMovement);
}

// The speed of 1.4 stands for a force of 70, as 0.02 x 70 / 1 = 1.4. With g at 9.81, a rise of
// 0.204 means 2 units/s upwards (4 / 19.62) and 0.459 means 3 (9 / 19.62), so a jump straight up
// goes higher.
struct JumpCase {
    bool onlyY;
    bool reverseScale;
    float heroSide;  // where the hero stands: +1 right of the pig, -1 left
    float speedX;    // after the jump's physics step, units/s: 0.02 x force / mass 1
    float rise;      // top of the jump above where it died, units: speedY^2 / 2g
    float scale;     // its local scale afterwards
};

class DeathJumpRows : public EnemyTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(DeathJumpRows, TheDeathJumpGoesUpAndAwayFromTheHero) {
    const JumpCase& c = GetParam();
    Load();
    Pig& pig = Spawn<Pig>("Pig", 1, 0.5f);
    pig.deathJumpOnlyY = c.onlyY;
    pig.reverseLocalScale = c.reverseScale;
    // Without this the pig would walk before the hit, and its own speed could mix with the jump's.
    pig.moveSpeed = 0;
    PlaceHero(1 + c.heroSide * 1.5f);
    Frames(1);
    // Read before Throw, because the jump can begin within Throw's two frames and the rise would
    // then be measured from too high a point.
    float y = At(pig).y;
    Throw(pig.gameObject());
    ASSERT_FALSE(pig.collider->enabled());
    float top = y;
    float speedX = 0;
    // At 3 units/s the top comes after about 0.31 s, or 18 frames, so 60 frames hold it for both
    // heights. The sideways speed is read at the sixth frame, when the physics step with the force
    // is over.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        top = std::max(top, At(pig).y);
        if (i == 5) speedX = pig.rb->velocity().x;
    }
    EXPECT_NEAR(speedX, c.speedX, 1e-4);
    EXPECT_NEAR(top - y, c.rise, 0.03);
    EXPECT_EQ(pig.transform().localScale(), (engine::Vector3{c.scale, c.scale, 1}));
}

// The scale turns to -1 just where reverseScale is set and the hero is on the left. The vertical
// jump ignores the hero's side for its speed but still follows it for the scale.
INSTANTIATE_TEST_SUITE_P(
    Base, DeathJumpRows,
    ::testing::Values(JumpCase{false, false, +1, -1.4f, 0.204f, 1},
                      JumpCase{false, false, -1, +1.4f, 0.204f, 1}, JumpCase{true, false, +1, 0, 0.459f, 1},
                      JumpCase{true, false, -1, 0, 0.459f, 1}, JumpCase{false, true, +1, -1.4f, 0.204f, 1},
                      JumpCase{false, true, -1, +1.4f, 0.204f, -1}, JumpCase{true, true, -1, 0, 0.459f, -1}));

// Pig and hero share x = 0, so neither side wins. The tie gives the result of a hero on the right:
// a jump to the left and an unturned scale, although reverseLocalScale is set.
TEST_F(EnemyTest, TheHeroRightAboveCountsAsOnTheRight) {
    Load();
    Pig& pig = Spawn<Pig>("Pig", 0, 0.6f);
    pig.moveSpeed = 0;
    pig.reverseLocalScale = true;
    Frames(1);
    Throw(pig.gameObject());
    Frames(6);
    EXPECT_NEAR(pig.rb->velocity().x, -1.4f, 1e-4);
    EXPECT_EQ(pig.transform().localScale().x, 1);
}

struct LookCase {
    const char* tpl;
    const char* state;  // the state it shows while it falls
    bool frozen;
};

class DeathLookRows : public EnemyTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(DeathLookRows, ADeathParameterPlaysDeathNoneKeepsAnimatingNoParametersFreeze) {
    const LookCase& c = GetParam();
    Load();
    Pig& pig = Spawn<Pig>(c.tpl, 1, 0);
    Frames(1);
    Throw(pig.gameObject());
    Frames(2);
    engine::Animator& anim = *pig.anim;
    EXPECT_EQ(anim.currentStateName(), c.state);
    EXPECT_EQ(anim.speed, c.frozen ? 0 : 1);
    // Normalized time grows while the animator plays, so comparing it 30 frames later tells a
    // frozen pose from a state that merely kept its name.
    float t = anim.normalizedTime();
    Frames(30);
    EXPECT_EQ(anim.normalizedTime() > t, !c.frozen);
}

INSTANTIATE_TEST_SUITE_P(Base, DeathLookRows,
                         ::testing::Values(LookCase{"Pig", "PigDeath", false},
                                           LookCase{"PigNoDeath", "Walk", false},
                                           LookCase{"PigNoParameters", "Walk", true}));

TEST_F(EnemyTest, ItsPartsGoAtOnceTheEnemyThreeSecondsLater) {
    Load();
    Pig& pig = Spawn<Pig>("Pig", 1, 0.5f);
    // Two parts of its own, as a level's enemy may carry: a plain child and a trigger sensor.
    runner.scene().CreateObject("Part", &pig.transform()).transform().SetLocalPosition({0, 0.1f, 0});
    auto& sensor =
        runner.scene().CreateObject("PartSensor", &pig.transform()).AddComponent<engine::BoxCollider2D>();
    sensor.SetSize({0.1f, 0.1f});
    sensor.SetTrigger(true);
    Frames(1);
    // Makes sure the part was there under the pig, or its absence after the hit would prove
    // nothing.
    ASSERT_NE(runner.Find("Pig/Part"), nullptr);
    Throw(pig.gameObject());
    EXPECT_TRUE(Gone("PartSensor"));
    EXPECT_TRUE(Gone("Part"));
    EXPECT_FALSE(Gone("Pig"));
    // Throw's 2 frames and these 174 make 176, just short of the 180 in 3 s. The 12 that follow
    // reach 188, past the removal.
    Frames(int(2.9f * 60));
    EXPECT_FALSE(Gone("Pig")) << "it falls for 3 s";
    Frames(12);
    EXPECT_TRUE(Gone("Pig"));
}

}  // namespace
}  // namespace enemy_test
