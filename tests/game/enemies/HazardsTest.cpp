// The boulder, the icicle and the fire's name.
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Boulder.h"
#include "game/enemies/FireNameCheck.h"
#include "game/enemies/Icicle.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Boulder;
using game::Icicle;

// The boulder's left side lies at 9.9, so the first two rows put the edge at 9.905 and 9.895, just
// past it and just short of it.
struct BoulderCase {
    float edgeMinusLeft;  // the view's right edge minus the boulder's left side (x - 0.1)
    bool rolls;
};

class BoulderRows : public EnemyTest, public ::testing::WithParamInterface<BoulderCase> {};

TEST_P(BoulderRows, ItRollsOnceItsLeftSideEntersTheViewAndNeverStops) {
    const BoulderCase& c = GetParam();
    Load();
    Boulder& boulder = Spawn<Boulder>("Boulder", 10, 0.1f);
    ViewRightAt(10 - 0.1f + c.edgeMinusLeft);
    Frames(2);
    EXPECT_EQ(boulder.rolling(), c.rolls);
    EXPECT_EQ(boulder.gameObject().name(), "Boulder");
    float x = At(boulder).x;
    Frames(120);
    if (c.rolls) {
        EXPECT_NEAR(x - At(boulder).x, 1.5f, 0.1f) << "0.75 units/s to the left";
        // The view jumps far to the left, leaving the boulder beyond its right edge, where a new
        // test would fail. One more second at 0.75 units/s must still carry it over 0.6.
        ViewRightAt(-50);
        float later = At(boulder).x;
        Frames(60);
        EXPECT_LT(At(boulder).x, later - 0.6f) << "out of view it rolls on";
    } else {
        // A tolerance instead of equality, since the physics may still shift a resting body
        // slightly.
        EXPECT_NEAR(At(boulder).x, x, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Hazards, BoulderRows,
                         ::testing::Values(BoulderCase{0.005f, true}, BoulderCase{-0.005f, false},
                                           BoulderCase{3, true}));

TEST_F(EnemyTest, ABoulderHopsAtEachGroundContact) {
    Load();
    Boulder& boulder = Spawn<Boulder>("Boulder", 10, 0.3f);
    // Keeps the boulder out of view and so not rolling, which leaves the vertical motion of the
    // landings to measure.
    ViewRightAt(0);
    auto& body = *boulder.gameObject().GetComponent<engine::Rigidbody2D>();
    // Dropped twice from 0.2 above its resting place: each landing begins a ground contact.
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop == 0 ? "first landing" : "second landing");
        // Lifting it ends the contact with the ground, so the second landing begins a new one. A
        // hop that worked just once would fail here.
        if (drop == 1) boulder.transform().SetPosition({10, 0.3f, 0});
        float fastestUp = 0, top = 0, low = 1;
        bool landed = false;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            landed = landed || At(boulder).y < 0.12f;
            // Heights and speeds count from the landing on. The 0.3 it drops from would otherwise
            // be the top and break the 0.12 limit below.
            if (!landed) continue;
            fastestUp = std::max(fastestUp, body.velocity().y);
            top = std::max(top, At(boulder).y);
            low = std::min(low, At(boulder).y);
        }
        // 20 x 0.02 / mass 1: 0.4 units/s up at the landing, less a step of gravity.
        EXPECT_GT(fastestUp, 0.15f) << "it hops";
        // About 0.008 units of hop: it settles on the ground rather than bouncing off it.
        EXPECT_GT(low, 0.09f);
        EXPECT_LT(top, 0.12f);
    }
}

// The hero reaches 0.07 to either side. At 4.8 he covers 4.73 to 4.87 and meets the ray at 4.85;
// at 4.7 he ends at 4.77 and misses it. In height, an icicle at 5.0 has its ray end at 0.2, below
// his top of 0.26, while one at 5.1 ends at 0.3, above him.
struct IcicleCase {
    float heroX;  // the icicle hangs at x = 5: its ray runs down at x = 4.85
    float icicleY;
    bool falls;
};

class IcicleRows : public EnemyTest, public ::testing::WithParamInterface<IcicleCase> {};

TEST_P(IcicleRows, ItFallsOnlyWhenTheHeroCrossesItsRay) {
    const IcicleCase& c = GetParam();
    Load();
    Icicle& icicle = Spawn<Icicle>("Icicle", 5, c.icicleY);
    auto& rb = *icicle.gameObject().GetComponent<engine::Rigidbody2D>();
    rb.SetKinematic(false);  // the icicle makes itself kinematic when it starts
    PlaceHero(c.heroX);
    Frames(2);
    EXPECT_EQ(icicle.gameObject().name(), "Icicle");
    // The body was made dynamic before the first frame, so a kinematic one here shows that the
    // icicle set it itself.
    EXPECT_EQ(!rb.isKinematic(), c.falls);
    // Takes the hero off the ray, so a fall that goes on does not depend on him staying there.
    PlaceHero(0);
    Frames(30);
    EXPECT_EQ(At(icicle).y < c.icicleY - 0.3f, c.falls) << "it stays dynamic once falling";
}

// The ray starts 0.2 above the icicle's centre and reaches 5 units down; the hero stands
// from y = 0 to 0.26, 0.14 wide.
INSTANTIATE_TEST_SUITE_P(Hazards, IcicleRows,
                         ::testing::Values(IcicleCase{4.85f, 2, true}, IcicleCase{4.8f, 2, true},
                                           IcicleCase{4.9f, 2, true}, IcicleCase{5.0f, 2, false},
                                           IcicleCase{4.7f, 2, false}, IcicleCase{4.85f, 5.0f, true},
                                           IcicleCase{4.85f, 5.1f, false}));

TEST_F(EnemyTest, AnIcicleShattersOnTheGroundAndIsGoneHalfASecondLater) {
    Load();
    Icicle& icicle = Spawn<Icicle>("Icicle", 5, 1);
    auto* renderer = icicle.gameObject().GetComponent<engine::SpriteRenderer>();
    auto& rb = *icicle.gameObject().GetComponent<engine::Rigidbody2D>();
    Frames(1);
    ASSERT_NE(renderer->sprite, nullptr);
    const engine::Sprite* hanging = renderer->sprite;
    // Drops it without the hero. This has to follow the first frame, in which the icicle starts
    // and would make itself kinematic again.
    rb.SetKinematic(false);
    int frames = 0;
    // The collider going off marks the moment it shatters. The limit of 120 frames ends the loop
    // if that never happens, and the assertion then reports it.
    while (icicle.gameObject().GetComponent<engine::BoxCollider2D>()->enabled() && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 120) << "it shatters on the ground";
    EXPECT_NE(renderer->sprite, hanging);
    EXPECT_NEAR(At(icicle).y, 0.07f, 0.03f);
    float y = At(icicle).y;
    // 20 frames stay within the half second, so the icicle still exists when its position is read.
    // With 14 more it is 34 frames, past the 30 after which it is gone, and the reference must no
    // longer be used.
    Frames(20);
    EXPECT_EQ(At(icicle).y, y) << "frozen where it broke";
    Frames(14);
    EXPECT_TRUE(Gone("Icicle"));
}

TEST_F(EnemyTest, AnIcicleHitWhileHangingShattersInPlace) {
    Load();
    Icicle& icicle = Spawn<Icicle>("Icicle", 3, 1.5f);
    Frames(1);
    PlayerController::score = 0;
    Throw(icicle.gameObject());
    EXPECT_FALSE(icicle.gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(PlayerController::score, 50) << "the hammer's points for an enemy";
    // With Throw's 2 frames this makes 12 of the 30 it has left. The height must match exactly, as
    // a shattered icicle that never fell has not moved at all.
    Frames(10);
    EXPECT_EQ(At(icicle).y, 1.5f);
    Frames(25);
    EXPECT_TRUE(Gone("Icicle"));
}

TEST_F(EnemyTest, AFireHazardIsNamedRedFlame) {
    Load();
    Make("Fire", 3, 0);
    Frames(1);
    EXPECT_NE(runner.Find("RedFlame"), nullptr);
    // The old name must be gone too, which shows that the fire was renamed and not joined by a
    // second object.
    EXPECT_TRUE(Gone("Fire"));
}

}  // namespace
}  // namespace enemy_test
