// Ray casts and circle overlaps: the nearest hit, hits from inside, layer masks, transforms
// written just before a query, shapes resized at run time, and collider bounds.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/physics/PhysicsStage.h"

using engine::BodyType;
using engine::Vector2;
using physics_tests::PhysicsStage;

namespace {

// Three 1 × 1 boxes on the x axis at 2, 4 and 6 (made far first, so creation order cannot
// pick the winner), a circle of radius 0.5 at (0, 3) and a 45° slope rising to the right
// with its foot at (0, -3).
class RayStage : public PhysicsStage {
public:
    RayStage() {
        for (float x : {6.0f, 2.0f, 4.0f})
            Box(Object("Box" + std::to_string(int(x)), {x, 0}, "Ground"), {1, 1});
        Object("Ball", {0, 3}, "Ground").AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
        // In world space the corners are (-1, -3), (1, -3) and (1, -1), so the sloping face is the
        // line y = x - 2; at x = 0.8 its height is -1.2.
        Object("Slope", {0, -3}, "Ground")
            .AddComponent<engine::PolygonCollider2D>()
            .SetPoints({{-1, 0}, {1, 0}, {1, 2}});
    }
};

// For a miss only the absence of a hit is checked; distance and normal are not read.
struct RayCase {
    const char* name;
    Vector2 origin, direction;
    float length;
    const char* hit;  // nullptr: a miss
    float distance;
    Vector2 normal;
};
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class NearestHit : public ::testing::TestWithParam<RayCase> {};

TEST_P(NearestHit, IsTheFirstColliderAlongTheRay) {
    const RayCase& c = GetParam();
    RayStage stage;
    engine::RaycastHit2D hit = stage.world().Raycast(c.origin, c.direction, c.length);
    // The message asks for the object's name only when the check fails, which is just when there
    // is a hit to name.
    if (!c.hit) {
        EXPECT_FALSE(hit) << "hit " << hit.gameObject().name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject().name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    // The distance is in world units whatever the length of the direction: {5, 0} with distance
    // 1.5 must give the point (1.5, 0), not (7.5, 0).
    Vector2 expected = c.origin + c.direction.Normalized() * c.distance;
    EXPECT_NEAR(hit.point.x, expected.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expected.y, 1e-4f);
    // RightFromOrigin gives 1.5 / 10 = 0.15; an infinite ray has no finite length to divide by, so
    // its fraction is left unchecked.
    if (std::isfinite(c.length)) {
        EXPECT_NEAR(hit.fraction, c.distance / c.length, 1e-5f);
    }
}

constexpr float kFar = engine::PhysicsWorld::kUnlimited;
const float kSlopeNormal = std::sqrt(0.5f);

// Box2's near face is at x = 1.5, so a length of 1.4 misses and exactly 1.5 still hits: the end of
// the ray counts. The slope case starts at y = 5 and meets the face at -1.2, which makes 6.2. A
// zero direction is a miss, not an error, even with a length of 10.
INSTANTIATE_TEST_SUITE_P(
    Rays, NearestHit,
    ::testing::Values(
        RayCase{"RightFromOrigin", {0, 0}, {1, 0}, 10, "Box2", 1.5f, {-1, 0}},
        RayCase{"LeftFromFarSide", {9, 0}, {-1, 0}, 10, "Box6", 2.5f, {1, 0}},
        RayCase{"BetweenBoxes", {3, 0}, {1, 0}, 10, "Box4", 0.5f, {-1, 0}},
        RayCase{"UnnormalisedDirection", {0, 0}, {5, 0}, 10, "Box2", 1.5f, {-1, 0}},
        RayCase{"TooShort", {0, 0}, {1, 0}, 1.4f, nullptr, 0, {}},
        RayCase{"ExactlyLongEnough", {0, 0}, {1, 0}, 1.5f, "Box2", 1.5f, {-1, 0}},
        RayCase{"DownOntoBox", {4, 3}, {0, -1}, 10, "Box4", 2.5f, {0, 1}},
        RayCase{"UpIntoBall", {0, 0}, {0, 1}, 10, "Ball", 2.5f, {0, -1}},
        RayCase{
            "UnlimitedDownOntoSlope", {0.8f, 5}, {0, -1}, kFar, "Slope", 6.2f, {-kSlopeNormal, kSlopeNormal}},
        RayCase{"PastEverything", {0, 10}, {1, 0}, 100, nullptr, 0, {}},
        RayCase{"NoDirection", {0, 0}, {0, 0}, 10, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InsideCase {
    const char* name;
    Vector2 origin, direction;
    const char* hit;
};
void PrintTo(const InsideCase& c, std::ostream* os) {
    *os << c.name;
}

class RayFromInside : public ::testing::TestWithParam<InsideCase> {};

// A collider holding the origin is hit at once, even by a ray of length 0. With no surface crossed
// there is no face to take a normal from, so the expected normal points straight back along the
// ray.
TEST_P(RayFromInside, HitsTheColliderHoldingTheOriginAtDistanceZero) {
    const InsideCase& c = GetParam();
    RayStage stage;
    for (float length : {10.0f, 0.0f}) {
        engine::RaycastHit2D hit = stage.world().Raycast(c.origin, c.direction, length);
        ASSERT_TRUE(hit) << "length " << length;
        EXPECT_EQ(hit.gameObject().name(), c.hit);
        EXPECT_EQ(hit.distance, 0);
        EXPECT_EQ(hit.point, c.origin);
        EXPECT_EQ(hit.normal, -c.direction.Normalized());
    }
}

// BoxEdge starts on Box2's left face and points away from it, so the border counts as inside. The
// circle's origin is about 0.22 from the centre, under the radius of 0.5; the polygon's lies at y
// = -2.5, between the base at -3 and the slope at -1.2.
INSTANTIATE_TEST_SUITE_P(Shapes, RayFromInside,
                         ::testing::Values(InsideCase{"Box", {2.2f, 0.1f}, {1, 0}, "Box2"},
                                           InsideCase{"BoxEdge", {1.5f, 0}, {-1, 0}, "Box2"},
                                           InsideCase{"Circle", {0.1f, 3.2f}, {0, -1}, "Ball"},
                                           InsideCase{"Polygon", {0.8f, -2.5f}, {0, 1}, "Slope"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
    const char* name;
    std::vector<std::string_view> layers;
    const char* hit;
    int overlapping;  // colliders within 3 units of the origin on those layers
};
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerMasks : public ::testing::TestWithParam<MaskCase> {};

// The fruit lies behind the ray, which starts at the origin and goes right, so only the overlap
// queries can find it: with all three layers in the mask the ray still gives the wall while the
// count is 3. With the enemy layer alone the ray passes through the wall to the pig behind it.
TEST_P(LayerMasks, LeaveOutTheLayersNotInTheMask) {
    const MaskCase& c = GetParam();
    PhysicsStage stage;
    stage.Box(stage.Object("Wall", {1, 0}, "Ground"), {0.5f, 2});
    stage.Box(stage.Object("Pig", {2, 0}, "Enemy"), {0.5f, 0.5f});
    stage.Box(stage.Object("Fruit", {-1, 0}, "Default"), {0.5f, 0.5f}, true);
    uint32_t mask = 0;
    for (auto layer : c.layers) mask |= stage.scene().layers().GetMask(layer);
    engine::RaycastHit2D hit = stage.world().Raycast({0, 0}, {1, 0}, 10, mask);
    if (c.hit) {
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.gameObject().name(), c.hit);
    } else {
        EXPECT_FALSE(hit);
    }
    EXPECT_EQ(stage.world().OverlapCircleCount({0, 0}, 3, mask), c.overlapping);
    EXPECT_EQ(stage.world().OverlapCircle({0, 0}, 3, mask) != nullptr, c.overlapping > 0);
}

INSTANTIATE_TEST_SUITE_P(Masks, LayerMasks,
                         ::testing::Values(MaskCase{"Ground", {"Ground"}, "Wall", 1},
                                           MaskCase{"Enemy", {"Enemy"}, "Pig", 1},
                                           MaskCase{"GroundAndEnemy", {"Ground", "Enemy"}, "Wall", 2},
                                           MaskCase{"Everything", {"Default", "Ground", "Enemy"}, "Wall", 3},
                                           MaskCase{"Nothing", {"Nothing"}, nullptr, 0},
                                           MaskCase{"Player", {"Player"}, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Queries, ARayRightAfterATransformWriteSeesTheNewPlace) {
    PhysicsStage stage;
    auto& platform = stage.Object("Platform", {5, 0});
    stage.Box(platform, {1, 1});
    auto& rig = stage.Object("Rig", {0, 5});
    auto& arm = stage.scene().CreateObject("Arm", &rig.transform());
    arm.transform().SetLocalPosition({5, 0, 0});
    stage.Box(arm, {1, 1});
    auto& crate = stage.Object("Crate", {5, -5});
    stage.Box(crate, {1, 1});
    stage.Body(crate, BodyType::Dynamic);
    // This is the only step in the test: the moves below are followed by queries with no frame
    // between, so each query has to pick up the transforms itself.
    stage.StepOnce();
    auto distance = [&](float y) { return stage.world().Raycast({0, y}, {1, 0}, 20).distance; };
    ASSERT_NEAR(distance(0), 4.5f, 1e-4f);

    platform.transform().SetPosition({8, 0, 0});
    EXPECT_NEAR(distance(0), 7.5f, 1e-4f) << "a plain collider";
    platform.transform().Translate({1, 0, 0});
    EXPECT_NEAR(distance(0), 8.5f, 1e-4f) << "moved again within the same frame";
    rig.transform().SetPosition({2, 5, 0});
    EXPECT_NEAR(distance(5), 6.5f, 1e-4f) << "a child carried by its parent";
    crate.transform().SetPosition({3, -5, 0});
    EXPECT_NEAR(distance(-5), 2.5f, 1e-4f) << "a rigid body";
}

TEST(Queries, SizesChangedAtRunTimeTakeEffectAtOnce) {
    PhysicsStage stage;
    auto& spring = stage.Object("Springboard", {0, 0});
    auto& box = stage.Box(spring, {0.26f, 0.139859f});
    box.SetOffset({0, -0.0400705f});
    auto& ball = stage.Object("Ball", {5, 0}).AddComponent<engine::CircleCollider2D>();
    ball.SetRadius(0.5f);
    stage.StepOnce();
    auto down = [&](float x) { return stage.world().Raycast({x, 1}, {0, -1}, 5).distance; };
    // The top of the box is half its height plus the offset, 0.0699295 - 0.0400705 = 0.029859, and
    // the ray starts at y = 1.
    EXPECT_NEAR(down(0), 1 - (0.139859f / 2 - 0.0400705f), 1e-4f);
    box.SetSize({0.26f, 0.2190534f});
    box.SetOffset({0, -0.0004732981f});
    EXPECT_NEAR(down(0), 1 - (0.2190534f / 2 - 0.0004732981f), 1e-4f);
    ball.SetRadius(0.8f);
    EXPECT_NEAR(down(5), 0.2f, 1e-4f);
    // At 0.7 beside the centre the circle's edge is √(0.64 - 0.49), about 0.387, high. The old
    // radius of 0.5 would not reach this far sideways at all, so a stale shape cannot pass.
    EXPECT_NEAR(down(5.7f), 1 - std::sqrt(0.8f * 0.8f - 0.7f * 0.7f), 1e-4f);
}

TEST(Queries, TriggersAreSeenUnlessSwitchedOffAndSwitchedOffCollidersAreNot) {
    PhysicsStage stage;
    auto& fruit = stage.Object("Fruit", {2, 0});
    auto& box = stage.Box(fruit, {1, 1}, true);
    EXPECT_TRUE(stage.world().Raycast({0, 0}, {1, 0}, 5));
    stage.world().SetQueriesHitTriggers(false);
    EXPECT_FALSE(stage.world().Raycast({0, 0}, {1, 0}, 5));
    EXPECT_EQ(stage.world().OverlapCircleCount({2, 0}, 1), 0);
    // Triggers count again before the collider goes off, so the two checks that follow can fail to
    // find it only because it is disabled.
    stage.world().SetQueriesHitTriggers(true);
    box.SetEnabled(false);
    EXPECT_FALSE(stage.world().Raycast({0, 0}, {1, 0}, 5));
    EXPECT_EQ(stage.world().OverlapCircle({2, 0}, 1), nullptr);
}

TEST(Queries, RaycastAllListsEveryHitNearestFirst) {
    RayStage stage;
    std::array<engine::RaycastHit2D, 8> hits;
    int n = stage.world().RaycastAll({0, 0}, {1, 0}, 10, engine::PhysicsWorld::kAllLayers, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].gameObject().name(), "Box2");
    EXPECT_EQ(hits[1].gameObject().name(), "Box4");
    EXPECT_EQ(hits[2].gameObject().name(), "Box6");
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);
    // With room for two, the call returns what it wrote, 2, and not the 3 hits on the ray; Box6 is
    // the one dropped.
    std::array<engine::RaycastHit2D, 2> two;
    ASSERT_EQ(stage.world().RaycastAll({0, 0}, {1, 0}, 10, engine::PhysicsWorld::kAllLayers, two), 2);
    EXPECT_EQ(two[1].gameObject().name(), "Box4") << "a short list keeps the nearest";
}

TEST(Queries, CircleOverlapsTouchTheShapesThemselves) {
    RayStage stage;
    std::array<engine::Collider2D*, 4> found{};
    // Box2 spans x 1.5..2.5: a circle at 1 of radius 0.49 falls short, 0.51 reaches it.
    EXPECT_EQ(stage.world().OverlapCircleAll({1, 0}, 0.49f, engine::PhysicsWorld::kAllLayers, found), 0);
    ASSERT_EQ(stage.world().OverlapCircleAll({1, 0}, 0.51f, engine::PhysicsWorld::kAllLayers, found), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "Box2");
    EXPECT_EQ(stage.world().OverlapCircleCount({0, 2}, 0.49f), 0) << "the ball's edge is 0.5 away";
    EXPECT_EQ(stage.world().OverlapCircleCount({0, 2}, 0.51f), 1);
    // The circle reaches x from 1.4 to 4.6 and so touches Box2 and Box4, while Box6 begins at 5.5;
    // ball and slope are more than 2 away.
    EXPECT_EQ(stage.world().OverlapCircleCount({3, 0}, 1.6f), 2);
}

TEST(Queries, BoundsFollowOffsetScaleAndRotationAlsoWhileSwitchedOff) {
    PhysicsStage stage;
    auto& parent = stage.Object("Parent", {10, 0});
    parent.transform().SetLocalScale({2, 3, 1});
    auto& child = stage.scene().CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 0.5f});
    auto& box = stage.Box(child, {1, 2});
    box.SetOffset({0.5f, 0});
    engine::Bounds b = box.bounds();
    // The offset is scaled with the parent: 1 + 0.5 = 1.5 in the parent's space, doubled to 3,
    // plus 10 gives 13. Half the size (1, 2), scaled by (2, 3), gives extents (1, 3).
    EXPECT_NEAR(b.center.x, 10 + 2 * 1.5f, 1e-5f);
    EXPECT_NEAR(b.center.y, 3, 1e-5f);
    EXPECT_NEAR(b.center.z, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1, 1e-5f);
    EXPECT_NEAR(b.extents.y, 3, 1e-5f);
    EXPECT_NEAR(b.min().x, 12, 1e-5f);
    EXPECT_NEAR(b.max().y, 6, 1e-5f);
    EXPECT_NEAR(b.size().y, 6, 1e-5f);
    box.SetEnabled(false);
    EXPECT_NEAR(box.bounds().max().y, 6, 1e-5f);
    parent.transform().SetRotation(90);
    b = box.bounds();
    EXPECT_NEAR(b.extents.x, 3, 1e-4f) << "a turned box spans its height sideways";
    EXPECT_NEAR(b.extents.y, 1, 1e-4f);
    // The collider is still off here, and a point test on the collider itself must work all the
    // same.
    EXPECT_TRUE(box.OverlapPoint(b.center.xy()));
}

}  // namespace
