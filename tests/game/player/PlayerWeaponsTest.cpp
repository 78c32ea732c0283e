// Throwing: the request, the limit of two in flight, the throw forces, what hammers and
// fireballs do to obstacles and enemies, and their removal at the view's edges.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/controls/Controls.h"
#include "game/player/Projectile.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;
using game::Controls;
using game::Projectile;

// Throws hammers and fireballs in a loaded level and follows them frame by frame. Each test loads
// first; those with a weapon pick it through the static PlayerController::projectileNo, 1 for the
// hammer and 2 for the fireball, and ask for a throw with the F key or by setting Controls::shoot.
// Throw steps the frames and hands back the projectile found by its tag, whose velocity and effect
// on score and scene are then checked. That pointer is good only while the object lives, so tests
// that expect a removal take an ObjectRef beforehand.
struct WeaponTest : HeroTest {
    /// The projectile in flight (the first one found).
    Projectile* Thrown() {
        engine::GameObject* o = runner.scene().FindWithTag("Projectile");
        return o ? o->GetComponent<Projectile>() : nullptr;
    }
    /// Puts the hero at x on the ground, the camera with him.
    void Stand(float x) {
        Place(x, 0.14f);
        // The camera has to come along because projectiles are removed by its view: with the
        // camera at x 0 the right edge would be at 2.4, and a throw from 119.6 would be gone
        // before it hit anything.
        Object("Main Camera").transform().SetPosition({x, 0.9f, -10});
        Frames(5);
    }
    /// Throws one with the F key and lets it start and feel its force.
    Projectile* Throw() {
        keys().Tap(Key::F);
        Frames(4);
        return Thrown();
    }
};

TEST_F(WeaponTest, WithoutAWeaponTheRequestIsDropped) {
    Load();
    // The request is made both ways, as a flag set directly and as a key press. The flag must be
    // cleared although nothing is thrown, or it would still be pending when he gets a weapon.
    Controls::shoot = true;
    Frames(1);
    EXPECT_FALSE(Controls::shoot);
    keys().Tap(Key::F);
    Frames(3);
    EXPECT_EQ(Count("Projectile"), 0);
    EXPECT_EQ(Sounding("shoot"), 0);
}

TEST_F(WeaponTest, HoldingFThrowsOnceAndEachThrowTakesAnEighthOfASecond) {
    Load();
    PlayerController::projectileNo = 1;
    keys().KeyDown(Key::F);
    Frames(1);
    EXPECT_EQ(Count("Projectile"), 1);
    EXPECT_TRUE(hero->shooting);
    EXPECT_FALSE(hero->canShoot);
    EXPECT_EQ(Sounding("shoot"), 1);
    EXPECT_NEAR(Thrown()->transform().position().y, At().y + 0.05f, 1e-5);
    Frames(6);
    EXPECT_FALSE(hero->shooting) << "0.1 s of the throwing look";
    Frames(2);
    EXPECT_TRUE(hero->canShoot) << "0.12 s after the request";
    Frames(30);
    EXPECT_LE(Count("Projectile"), 1) << "a held key is one press";
    keys().KeyUp(Key::F);
}

TEST_F(WeaponTest, TwoInFlightBlockAThirdWhoseRequestIsStillTaken) {
    Load();
    PlayerController::projectileNo = 1;
    keys().Tap(Key::F);
    // Nine frames are enough for canShoot to return, as the test above shows, so the second throw
    // is not held back by the first one's delay.
    Frames(9);
    keys().Tap(Key::F);
    Frames(9);
    ASSERT_EQ(Count("Projectile"), 2);
    Controls::shoot = true;
    Frames(1);
    EXPECT_FALSE(Controls::shoot) << "taken";
    EXPECT_EQ(Count("Projectile"), 2) << "but nothing thrown";
    // A refused request starts no delay, so only the number in flight holds him back.
    EXPECT_TRUE(hero->canShoot);
}

TEST_F(WeaponTest, TheDeadThrowNothingAndKeepTheRequest) {
    Load();
    PlayerController::projectileNo = 2;
    PlayerController::isDead = true;
    Controls::shoot = true;
    Frames(2);
    // Unlike the case without a weapon, the flag must survive here, so the death check has to come
    // before the request is taken.
    EXPECT_TRUE(Controls::shoot);
    EXPECT_EQ(Count("Projectile"), 0);
}

struct ForceCase {
    const char* name;
    int32_t weapon;
    bool faceLeft;
    float forceX;
};

TEST_F(WeaponTest, TheThrowForceFollowsTheWeaponAndTheWayHeFaces) {
    for (ForceCase c :
         {ForceCase{"hammer right", 1, false, 120}, ForceCase{"hammer left", 1, true, -120},
          ForceCase{"fireball right", 2, false, 160}, ForceCase{"fireball left", 2, true, -160}}) {
        SCOPED_TRACE(c.name);
        Load();
        if (c.faceLeft) {
            keys().KeyDown(Key::Left);
            Frames(1);
            keys().KeyUp(Key::Left);
            Frames(10);
        }
        PlayerController::projectileNo = c.weapon;
        Projectile* p = Throw();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->fireball, c.weapon == 2);
        EXPECT_EQ(p->transform().localScale().x, c.faceLeft ? -1 : 1) << "it faces his way";
        // One physics step of the force on a body of mass 0.5 (the fixture's templates).
        engine::Vector2 v = p->rb->velocity();
        // Force times step over mass: 120 * 0.02 / 0.5 gives 4.8 for the hammer and 160 gives 6.4
        // for the fireball, negative when he faces left.
        EXPECT_NEAR(v.x, c.forceX * 0.02f / 0.5f, 1e-3);
        EXPECT_GT(v.y, Projectile::kThrowForceY * 0.02f / 0.5f - 4 * 9.81f * 0.5f * 0.02f)
            << "up, less a few steps of gravity";
    }
}

TEST_F(WeaponTest, AHammerBouncesOffAnObstacleAndDropsItsCollider) {
    Load();
    Stand(119.6f);
    PlayerController::projectileNo = 1;
    Projectile* p = Throw();
    ASSERT_NE(p, nullptr);
    // Single frames catch the moment of contact, where the speed is exactly 0 before the bounce
    // sets in; the limit of 30 ends the loop if the hammer touches nothing.
    for (int i = 0; i < 30 && p->rb->velocity().x > 0; ++i) Frames(1);
    EXPECT_EQ(p->rb->velocity().x, 0) << "stopped on touching the crate";
    Frames(2);  // the bounce force acts in the next physics step
    // The force alone gives -20 * 0.02 / 0.5 = -0.8 sideways and 50 * 0.02 / 0.5 = 2 upwards; the
    // bound of 1 leaves room for gravity.
    EXPECT_LT(p->rb->velocity().x, 0) << "thrown back: (-20, 50) on mass 0.5";
    EXPECT_GT(p->rb->velocity().y, 1);
    EXPECT_EQ(Sounding("bounce"), 1);
    EXPECT_TRUE(p->anim->IsInState("Stopped"));
    EXPECT_NE(runner.Find("Crate"), nullptr) << "the crate stands";
    EXPECT_NE(p->gameObject().GetComponent<engine::CircleCollider2D>(), nullptr);
    Frames(13);
    EXPECT_EQ(p->gameObject().GetComponent<engine::CircleCollider2D>(), nullptr) << "0.2 s later";
}

TEST_F(WeaponTest, AFireballBurnsAnObstacleButPassesFlames) {
    for (bool flame : {false, true}) {
        SCOPED_TRACE(flame ? "RedFlame" : "crate");
        Load();
        // Only the name changes, so the same box in the same place shows that the fireball decides
        // by name.
        if (flame) Object("Crate").SetName("RedFlame");
        Stand(119.6f);
        PlayerController::projectileNo = 2;
        Projectile* p = Throw();
        ASSERT_NE(p, nullptr);
        engine::ObjectRef fireball = p->gameObject().ref();
        Frames(10);
        EXPECT_EQ(PlayerController::score, flame ? 0 : 100);
        EXPECT_EQ(runner.Find(flame ? "RedFlame" : "Crate") == nullptr, !flame);
        EXPECT_EQ(runner.Find("Label100") != nullptr, !flame);
        EXPECT_EQ(fireball.Get() == nullptr, !flame) << "it goes with the obstacle, or flies on";
        if (!flame) {
            EXPECT_NE(runner.Find("BreakUp"), nullptr);
            Frames(30);
            EXPECT_EQ(runner.Find("BreakUp"), nullptr);
        }
    }
}

struct EnemyHitCase {
    const char* name;
    int32_t weapon;
    int32_t points;
    bool projectileGone;
    // Checked only while the projectile is still there; rows where it is gone leave this false.
    bool bounced;
};

TEST_F(WeaponTest, WhatAProjectileDoesToEnemiesByName) {
    for (EnemyHitCase c :
         {EnemyHitCase{"Pig", 1, 50, true, false}, EnemyHitCase{"Pig", 2, 50, true, false},
          EnemyHitCase{"BossBody", 1, 0, false, true}, EnemyHitCase{"BossBody", 2, 0, true, false},
          EnemyHitCase{"RedFlame", 1, 0, false, false},
          EnemyHitCase{"SnakeProjectile", 2, 0, false, false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.weapon == 1 ? " hammer" : " fireball"));
        Load();
        engine::GameObject& enemy = Object("Enemy");
        enemy.SetName(c.name);
        enemy.transform().SetPosition({1.0f, 0.3f, 0});  // in the way of both arcs
        PlayerController::projectileNo = c.weapon;
        Projectile* p = Throw();
        ASSERT_NE(p, nullptr);
        engine::ObjectRef thrown = p->gameObject().ref();
        Frames(15);
        EXPECT_EQ(PlayerController::score, c.points);
        EXPECT_EQ(thrown.Get() == nullptr, c.projectileGone);
        EXPECT_NE(runner.Find(c.name), nullptr) << "the enemy handles its own side";
        // p may be read only under this guard, since the object it belongs to is gone in half of
        // the rows.
        if (thrown.Get()) {
            EXPECT_EQ(p->rb->velocity().x < 0, c.bounced);
            if (c.bounced) {
                EXPECT_EQ(Sounding("bounce"), 0) << "the boss body bounces a hammer silently";
            }
        }
    }
}

TEST_F(WeaponTest, ThickGroundEndsAFlightAndThinGroundIsFlownThrough) {
    Load();
    PlayerController::projectileNo = 1;
    Projectile* p = Throw();
    ASSERT_NE(p, nullptr);
    engine::ObjectRef thrown = p->gameObject().ref();
    p->transform().SetPosition({1, -0.1f, 0});  // into the ground, 1 unit thick
    // Looking after two frames and again after five brackets the delay from both sides.
    Frames(2);
    ASSERT_NE(thrown.Get(), nullptr) << "not at once";
    Frames(3);
    EXPECT_EQ(thrown.Get(), nullptr) << "0.05 s after landing";
}

struct EdgeCase {
    const char* name;
    engine::Vector3 at;
    bool removed;
};

TEST_F(WeaponTest, RemovedPastTheViewsRightEdgeBelowItsBottomOrLeftOfMinusTheRightEdge) {
    // The camera stands at x 10: the view runs from 7.6 to 12.4 and down to -0.45.
    for (EdgeCase c :
         {EdgeCase{"inside", {10, 1, 0}, false}, EdgeCase{"past the right edge", {12.5f, 1, 0}, true},
          EdgeCase{"below the bottom", {10, -0.5f, 0}, true},
          EdgeCase{"left of the view, right of -12.4", {5, 1, 0}, false},
          EdgeCase{"left of -12.4", {-12.5f, 1, 0}, true}}) {
        SCOPED_TRACE(c.name);
        Load();
        // With the camera at 0 the left edge and minus the right edge would both be -2.4; at 10
        // they are 7.6 and -12.4, so the rows can tell them apart.
        Object("Main Camera").transform().SetPosition({10, 0.9f, -10});
        PlayerController::projectileNo = 1;
        Projectile* p = Throw();
        ASSERT_NE(p, nullptr);
        engine::ObjectRef thrown = p->gameObject().ref();
        // Without speed and gravity the projectile stays where it is put, so its place alone
        // decides.
        p->rb->SetVelocity({0, 0});
        p->rb->SetGravityScale(0);
        p->transform().SetPosition(c.at);
        Frames(2);
        EXPECT_EQ(thrown.Get() == nullptr, c.removed);
    }
}

}  // namespace
}  // namespace hero_test
