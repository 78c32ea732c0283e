// Rigid bodies: one-step forces, frozen axes, gravity from project data, no steps at time
// scale 0, fields read from scene files, and bad values reported.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsStage.h"

using engine::BodyType;
using engine::Vector2;
using physics_tests::PhysicsStage;

namespace {

// Length in seconds of one physics step, used for the hand-worked velocities below. It must equal
// the step the stage really runs: a force of 120 on mass 1 gives 120 * 0.02 = 2.4 only at this
// value.
constexpr float kStep = 0.02f;

// The expected change is worked by hand as force * kStep / mass, plus gravity for the step when
// gravityScale isn't 0. HeavierBody: 120 * 0.02 / 2 = 1.2 and 35 * 0.02 / 2 = 0.35.
struct ForceCase {
    const char* name;
    float mass;
    float gravityScale;
    Vector2 force;
    Vector2 change;  // velocity change over the step
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ForceCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class OneStepForce : public ::testing::TestWithParam<ForceCase> {};

// Three steps, each with its own part: the first brings the body into plain motion, the second
// applies the force, and the third shows that the force doesn't act again. Comparing velocities
// before and after leaves out whatever gravity added in the first step.
TEST_P(OneStepForce, ChangesTheVelocityByForceTimesStepOverMassForOneStepOnly) {
    const ForceCase& c = GetParam();
    PhysicsStage stage;
    auto& egg = stage.Object("Egg", {0, 5});
    stage.Box(egg, {0.3f, 0.3f});
    auto& rb = stage.Body(egg, BodyType::Dynamic, c.gravityScale);
    rb.SetMass(c.mass);
    stage.StepOnce();
    Vector2 before = rb.velocity();
    rb.AddForce(c.force);
    // The force is only stored until the next step. Once that step has run, the same getter must
    // return zero, or the force would be applied again.
    EXPECT_EQ(rb.pendingForce(), c.force);
    stage.StepOnce();
    Vector2 after = rb.velocity();
    EXPECT_NEAR(after.x - before.x, c.change.x, 1e-5f);
    EXPECT_NEAR(after.y - before.y, c.change.y, 1e-5f);
    EXPECT_EQ(rb.pendingForce(), Vector2{});
    stage.StepOnce();
    // The change that gravity alone makes in the third step: about -0.196 for UnderGravity, and 0
    // for the cases with gravityScale 0.
    float gravityOnly = -9.81f * kStep * c.gravityScale;
    EXPECT_NEAR(rb.velocity().x - after.x, 0, 1e-5f) << "the force is gone after its step";
    EXPECT_NEAR(rb.velocity().y - after.y, gravityOnly, 1e-5f);
}

// UnderGravity adds both effects in y: 0.7 - 0.1962 = 0.5038. EggKick checks a mass below 1 and a
// negative force: -90 * 0.02 / 0.5 = -3.6. The last argument makes the names part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forces, OneStepForce,
                         ::testing::Values(ForceCase{"HammerThrow", 1, 0, {120, 35}, {2.4f, 0.7f}},
                                           ForceCase{"HeavierBody", 2, 0, {120, 35}, {1.2f, 0.35f}},
                                           ForceCase{
                                               "UnderGravity", 1, 1, {120, 35}, {2.4f, 0.7f - 9.81f * kStep}},
                                           ForceCase{"EggKick", 0.5f, 0, {-90, 120}, {-3.6f, 4.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike in OneStepForce, no step runs between adding the body and AddForce, so the force has to
// be kept until the first step. The expected 2.4 and 0.7 are 120 * 0.02 and 35 * 0.02, which hold
// for mass 1 and no gravity; neither is set here.
TEST(Bodies, AForceAddedBeforeTheBodyExistsActsInItsFirstStep) {
    PhysicsStage stage;
    auto& hammer = stage.Object("Hammer", {0, 0});
    hammer.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    auto& rb = stage.Body(hammer, BodyType::Dynamic);
    rb.AddForce({120, 35});  // as a thrown weapon does when it starts
    stage.StepOnce();
    EXPECT_NEAR(rb.velocity().x, 2.4f, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 0.7f, 1e-5f);
}

// The comparisons are exact because a kinematic body must not react at all. On a dynamic body of
// mass 1 the same force would add 500 * 0.02 = 10 units per second in one step.
TEST(Bodies, ForcesMoveOnlyDynamicBodies) {
    PhysicsStage stage;
    auto& icicle = stage.Object("Icicle", {0, 0});
    stage.Box(icicle, {0.2f, 0.4f});
    auto& rb = stage.Body(icicle, BodyType::Kinematic);
    rb.AddForce({0, 500});
    stage.Steps(2);
    EXPECT_EQ(rb.velocity(), Vector2{});
    EXPECT_EQ(icicle.transform().position().y, 0);
}

// xMoves and yMoves say whether the position must differ from the start at the end, whatever
// causes it. None starts at rest and moves only through gravity and the added force.
struct FreezeCase {
    const char* name;
    bool freezeX, freezeY;
    Vector2 velocity;
    bool xMoves, yMoves;
};
void PrintTo(const FreezeCase& c, std::ostream* os) {
    *os << c.name;
}

class FrozenAxes : public ::testing::TestWithParam<FreezeCase> {};

// Position is compared with != and no tolerance, so a frozen axis may not drift by even a rounding
// error, while a free axis has to leave its start value.
TEST_P(FrozenAxes, HoldTheirPlaceUnderGravityAndForces) {
    const FreezeCase& c = GetParam();
    PhysicsStage stage;
    auto& fish = stage.Object("Swordfish", {1, 2});
    stage.Box(fish, {0.5f, 0.3f});
    auto& rb = stage.Body(fish, BodyType::Dynamic, 1);
    rb.SetConstraints(c.freezeX, c.freezeY, true);
    // Set after the constraints, so Both, with {2, 3}, also checks that a velocity given along a
    // frozen axis doesn't move the body.
    rb.SetVelocity(c.velocity);
    stage.Steps(3);
    // Added after three steps, so the body is already simulated when the force arrives. It pushes
    // on both axes, and the 20 steps after it would show a frozen axis giving way.
    rb.AddForce({-40, 250});
    stage.Steps(20);
    engine::Vector3 p = fish.transform().position();
    EXPECT_EQ(p.x != 1.0f, c.xMoves) << "x = " << p.x;
    EXPECT_EQ(p.y != 2.0f, c.yMoves) << "y = " << p.y;
    // A held position isn't enough: the velocity must read exactly 0 too, or a script reading it
    // would see motion that doesn't happen.
    if (c.freezeX) {
        EXPECT_EQ(rb.velocity().x, 0);
    }
    if (c.freezeY) {
        EXPECT_EQ(rb.velocity().y, 0);
    }
    EXPECT_EQ(fish.transform().rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Constraints, FrozenAxes,
                         ::testing::Values(FreezeCase{"Both", true, true, {2, 3}, false, false},
                                           FreezeCase{"OnlyX", true, false, {2, 0}, false, true},
                                           FreezeCase{"OnlyY", false, true, {2, 0}, true, false},
                                           FreezeCase{"None", false, false, {0, 0}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The body is held for 25 steps before the axis is freed. The fall afterwards shows that it starts
// moving again although nothing else touched it, and that it falls from rest, with no speed saved
// up while frozen.
TEST(Bodies, LiftingTheFreezeOfOneAxisLetsTheBodyFallAlongIt) {
    PhysicsStage stage;
    auto& fish = stage.Object("Swordfish", {0, 2});
    stage.Box(fish, {0.5f, 0.3f});
    auto& rb = stage.Body(fish, BodyType::Dynamic, 1);
    rb.SetConstraints(true, true, true);
    stage.Steps(25);
    EXPECT_EQ(fish.transform().position().y, 2.0f);
    rb.SetFreezeY(false);
    // 25 steps of 0.02 s are 0.5 s. The formula below gives 1.226 units, while adding up whole
    // steps with the velocity updated first gives about 1.275, so the tolerance of 0.15 leaves
    // room for stepping.
    stage.Steps(25);
    // Half a second of free fall: about 1.2 units.
    EXPECT_NEAR(fish.transform().position().y, 2.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_EQ(fish.transform().position().x, 0.0f);
}

// The fish is dynamic with gravity on, so only its constraints hold it up. Its top is at 0.25 and
// the rock's half height is 0.25, which puts the resting rock's centre at 0.5.
TEST(Bodies, AFrozenBodyIsNotPushedAside) {
    PhysicsStage stage;
    auto& fish = stage.Object("Swordfish", {0, 0});
    stage.Box(fish, {1, 0.5f});
    stage.Body(fish, BodyType::Dynamic, 1).SetConstraints(true, true, true);
    auto& rock = stage.Object("Rock", {0, 1});
    stage.Box(rock, {0.5f, 0.5f});
    stage.Body(rock, BodyType::Dynamic, 1);
    stage.Steps(50);
    EXPECT_EQ(fish.transform().position().y, 0.0f);
    EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.03f) << "the rock rests on the frozen body";
}

// The ground has a collider and no body, and still stops the crate: with its top at y = 0, the
// crate's centre rests at 0.25. The lift starts halfway inside the ground and must still cover its
// full path, 100 steps * 0.02 s * 1 unit per second = 2.
TEST(Bodies, KinematicBodiesMoveByTheirVelocityAndDynamicOnesComeToRestOnGround) {
    PhysicsStage stage;
    auto& ground = stage.Object("Ground", {0, -0.5f}, "Ground");
    stage.Box(ground, {20, 1});
    auto& crate = stage.Object("Crate", {0, 2});
    stage.Box(crate, {0.5f, 0.5f});
    stage.Body(crate, BodyType::Dynamic, 1);
    auto& lift = stage.Object("Lift", {5, 0});
    stage.Box(lift, {1, 0.2f});
    stage.Body(lift, BodyType::Kinematic).SetVelocity({0, 1});
    stage.Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(lift.transform().position().y, 2.0f, 1e-3f);
}

// Changing the parent of an object changes which body its collider belongs to. The lid stands 3
// units beside the crate, so the two shapes never touch and only the parent link can carry it
// down.
TEST(Bodies, AColliderGivenToABodyRidesWithItAndStaysPutWhenTakenOff) {
    PhysicsStage stage;
    auto& crate = stage.Object("Crate", {0, 5});
    stage.Box(crate, {0.5f, 0.5f});
    auto& rb = stage.Body(crate, BodyType::Dynamic, 1);
    auto& lid = stage.Object("Lid", {3, 5});
    auto& lidBox = stage.Box(lid, {0.5f, 0.1f});
    stage.StepOnce();
    EXPECT_EQ(lidBox.attachedRigidbody(), nullptr);
    lid.transform().SetParent(&crate.transform());
    stage.Steps(10);
    EXPECT_EQ(lidBox.attachedRigidbody(), &rb);
    // Saved while the lid is still a child. After it is taken off, its position must equal this
    // value exactly, though the crate goes on falling.
    float y = lid.transform().position().y;
    EXPECT_LT(y, 4.9f);
    // At x = 3 the ray passes far from the crate, which reaches only to x = 0.25, so the lid is
    // the only shape it can hit.
    auto hit = stage.world().Raycast({3, 6}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.gameObject(), &lid) << "its shape went down with the crate";
    lid.transform().SetParent(nullptr);
    stage.Steps(10);
    EXPECT_EQ(lidBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(lid.transform().position().y, y);
    // The ray checks the shape in the physics world, not just the transform. The lid is 0.1 high,
    // so its top is at y + 0.05 and a ray from y = 6 travels 6 - (y + 0.05).
    EXPECT_NEAR(stage.world().Raycast({3, 6}, {0, -1}, 10).distance, 6 - (y + 0.05f), 1e-4f);
}

// The crate is already falling when time stops, so a step that slipped through would show in its
// position as well as in the step count. The last three frames show that the fall goes on once the
// scale is back at 1.
TEST(Bodies, NoStepRunsAtTimeScaleZero) {
    PhysicsStage stage;
    auto& crate = stage.Object("Crate", {0, 2});
    stage.Box(crate, {0.5f, 0.5f});
    stage.Body(crate, BodyType::Dynamic, 1);
    stage.Steps(2);
    float y = crate.transform().position().y;
    uint64_t steps = stage.world().stepCount();
    stage.scene().time().timeScale = 0;
    stage.runner.Frames(30);
    EXPECT_EQ(stage.world().stepCount(), steps);
    EXPECT_EQ(crate.transform().position().y, y);
    stage.scene().time().timeScale = 1;
    stage.runner.Frames(3);
    EXPECT_LT(crate.transform().position().y, y);
}

// The expected values must match the Bodies scene file. Changing a field there means changing it
// here, and mass, gravity scale and drag are compared exactly.
TEST(Bodies, FieldsComeFromTheSceneFileAndChildCollidersMoveWithTheBody) {
    PhysicsStage stage("Bodies");
    engine::GameObject* egg = stage.runner.Find("Egg");
    ASSERT_TRUE(egg);
    auto* rb = egg->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(rb->mass(), 2.0f);
    EXPECT_EQ(rb->gravityScale(), 1.5f);
    EXPECT_EQ(rb->linearDrag(), 0.25f);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_EQ(stage.runner.Find("Lift")->GetComponent<engine::Rigidbody2D>()->bodyType(),
              BodyType::Kinematic);
    EXPECT_FALSE(stage.runner.Find("Zone")->GetComponent<engine::BoxCollider2D>()->enabled());
    // Long enough for the egg to fall and settle. Its height comes from a collider on its child,
    // so it would be wrong if the child's shape weren't part of the egg's body.
    stage.runner.Seconds(2);
    // The egg rests on its child's circle (radius 0.2, 0.05 below the egg's centre).
    EXPECT_NEAR(egg->transform().position().y, 0.25f, 0.02f);
    auto* shell = stage.runner.Find("Egg/Shell")->GetComponent<engine::CircleCollider2D>();
    EXPECT_EQ(shell->attachedRigidbody(), rb);
}

// The runner is used directly because the load has to fail. Each check looks for one part of the
// message (file, object path, field, bad value), so the wording around them may change.
TEST(Bodies, ABodyTypeThatIsNoneRefusesTheSceneNamingThePlace) {
    testing_support::SceneRunner runner(physics_tests::FixturesDir());
    EXPECT_FALSE(runner.engine().LoadScene("BadBodyType"));
    EXPECT_TRUE(runner.engine().log().ContainsError("BadBodyType.json"));
    EXPECT_TRUE(runner.engine().log().ContainsError("Crate/Lid"));
    EXPECT_TRUE(runner.engine().log().ContainsError("bodyType"));
    EXPECT_TRUE(runner.engine().log().ContainsError("\"floaty\""));
}

// In contrast to a bad bodyType, these values don't stop the scene from loading: the objects exist
// and can be found, and the errors name them. The two-point polygon is left out of the world.
TEST(Bodies, UnusableShapesAndMassesAreReportedByObject) {
    PhysicsStage stage("BadShapes");
    stage.StepOnce();
    const engine::Log& log = stage.runner.engine().log();
    EXPECT_TRUE(log.ContainsError("PolygonCollider2D on \"Ramp\": points: needs 3 to 8 points, got 2"));
    EXPECT_TRUE(log.ContainsError("BoxCollider2D on \"Flat\": size must be above 0"));
    EXPECT_TRUE(log.ContainsError("Rigidbody2D on \"Heavy\": mass must be above 0"));
    EXPECT_FALSE(stage.runner.Find("Ramp")->GetComponent<engine::Collider2D>()->inWorld());
}

// Gravity and the other settings come from project.json's "physics" section.
class ProjectSettings : public ::testing::Test {
protected:
    // As a fixture member it outlives the runner that each test creates from it, since a test's
    // locals are destroyed first.
    testing_support::TempFolder folder;
    // Call it before creating a SceneRunner on the folder, because the project settings are read
    // when the runner is made. The argument is pasted in as it is, so it must be a complete JSON
    // value. Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on return.
    void Write(const std::string& physics) {
        std::filesystem::create_directories(folder.path() / "scenes");
        std::ofstream(folder.path() / "scenes" / "Empty.json") << R"({"objects": []})";
        std::ofstream(folder.path() / "project.json") << R"({"physics": )" << physics << "}";
    }
};

TEST_F(ProjectSettings, GravityIsProjectData) {
    Write(R"({"gravity": [1, -20]})");
    testing_support::SceneRunner runner(folder.path());
    ASSERT_TRUE(runner.Load("Empty"));
    auto* world = runner.scene().System<engine::PhysicsWorld>();
    EXPECT_EQ(world->gravity(), (Vector2{1, -20}));
    auto& stone = runner.scene().CreateObject("Stone");
    stone.AddComponent<engine::CircleCollider2D>();
    auto& rb = stone.AddComponent<engine::Rigidbody2D>();
    runner.Frames(6);  // five steps
    // Multiplying by the real step count keeps the check right if the number of steps per frame
    // changes. With five steps the velocity is -20 * 0.02 * 5 = -2 in y and 0.1 in x.
    EXPECT_NEAR(rb.velocity().y, -20 * kStep * float(world->stepCount()), 1e-4f);
    EXPECT_NEAR(rb.velocity().x, kStep * float(world->stepCount()), 1e-4f);
}

// Covers three kinds of mistake: a wrong type, a number where a bool is needed (1 isn't taken as
// true) and an unknown key. No scene is loaded, so the errors must come from starting up, and
// gravity must still have its default.
TEST_F(ProjectSettings, WrongSettingsAreReportedAndKeepTheirDefaults) {
    Write(R"({"gravity": "down", "allowSleeping": 1, "bounce": true})");
    testing_support::SceneRunner runner(folder.path());
    const engine::Log& log = runner.engine().log();
    EXPECT_TRUE(log.ContainsError("project.json: physics.gravity must be [x, y]"));
    EXPECT_TRUE(log.ContainsError("project.json: physics.allowSleeping must be true or false"));
    EXPECT_TRUE(log.ContainsError("project.json: physics.bounce: unknown setting"));
    EXPECT_EQ(runner.scene().System<engine::PhysicsWorld>()->gravity(), (Vector2{0, -9.81f}));
}

}  // namespace
