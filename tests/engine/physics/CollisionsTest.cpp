// Solid contacts: begin and end with their world points, both sides told, pairs that ignore
// each other, and handlers that create and destroy things in the middle of the calls.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/TemplateLibrary.h"
#include "tests/engine/physics/PhysicsStage.h"

using engine::BodyType;
using engine::Vector2;
using physics_tests::ContactProbe;
using physics_tests::PhysicsStage;

namespace {

// A 0.5 box dropped from 1 unit onto ground whose top is at y = 0.
struct Drop : PhysicsStage {
    // Members are initialised in the order they are declared, after the PhysicsStage base. Each
    // object must therefore stay above the box, body and probe that are built from it.
    engine::GameObject& ground = Object("Ground", {0, -0.5f}, "Ground");
    engine::BoxCollider2D& groundBox = Box(ground, {20, 1});
    engine::GameObject& crate = Object("Crate", {0, 1});
    engine::BoxCollider2D& crateBox = Box(crate, {0.5f, 0.5f});
    // The crate's underside starts at 1 - 0.25 = 0.75, so it lands after about 0.39 s at about
    // sqrt(2 * 9.81 * 0.75) = 3.8 units per second. The tests' waiting times and speed limits rest
    // on these numbers.
    engine::Rigidbody2D& rb = Body(crate, BodyType::Dynamic, 1);
    // Probes record the contact calls their object receives, so a test can count them by kind or
    // run its own code through onCall.
    ContactProbe& crateSees = Probe(crate);
    ContactProbe& groundSees = Probe(ground);
};

// Each side gets the contact from its own point of view: collider and rigidbody are the other
// object's, and the normal points towards the receiver. Normal and relative velocity therefore
// change sign between the crate and the ground.
TEST(Collisions, BeginWithWorldPointsNormalsAndRelativeVelocityOnBothSides) {
    Drop stage;
    stage.runner.Seconds(1);
    ASSERT_EQ(stage.crateSees.Count("collision enter"), 1);
    ASSERT_EQ(stage.groundSees.Count("collision enter"), 1);
    const engine::Collision2D& c = stage.crateSees.First("collision enter")->collision;
    EXPECT_EQ(c.collider, &stage.groundBox);
    EXPECT_EQ(c.ownCollider, &stage.crateBox);
    // The ground has a collider but no body, so the crate is told of no rigidbody. Handlers must
    // expect null here.
    EXPECT_EQ(c.rigidbody, nullptr);
    // A flat landing gives one point at each lower corner. This is an ASSERT because the loop
    // below reads both points.
    ASSERT_EQ(c.contactCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(c.GetContact(i).point.y, 0, 0.02f) << "on the ground's top";
        EXPECT_NEAR(std::fabs(c.GetContact(i).point.x), 0.25f, 0.02f) << "at the crate's corners";
        EXPECT_NEAR(c.GetContact(i).normal.y, 1, 1e-4f) << "pushing the crate up";
    }
    // Relative velocity is the other's minus the receiver's: 0 - (-3.8) = 3.8 for the crate. It
    // has to be the speed before the impact, since after landing both are at rest.
    EXPECT_GT(c.relativeVelocity.y, 3.5f) << "the ground comes at the crate, which fell 0.75 units";
    const engine::Collision2D& g = stage.groundSees.First("collision enter")->collision;
    EXPECT_EQ(g.gameObject().name(), "Crate");
    EXPECT_EQ(g.rigidbody, &stage.rb);
    EXPECT_NEAR(g.GetContact(0).normal.y, -1, 1e-4f);
    EXPECT_LT(g.relativeVelocity.y, -3.5f);
    EXPECT_EQ(stage.crateSees.Count("trigger stay"), 0) << "solid contacts have no stay calls";
}

TEST(Collisions, EndWhenTheBodiesPartOrAColliderGoes) {
    Drop stage;
    stage.runner.Seconds(1);
    // At 8 units per second the crate is about 1.4 units up after 0.2 s, well clear of the ground.
    // It is back after 2 * 8 / 9.81 = 1.63 s, so the 2 s wait further down includes the second
    // landing.
    stage.rb.SetVelocity({0, 8});
    stage.runner.Seconds(0.2f);
    EXPECT_EQ(stage.crateSees.Count("collision exit"), 1);
    EXPECT_EQ(stage.groundSees.Count("collision exit"), 1);
    // Nothing touches any more when the contact ends, so a handler must not read a contact point
    // in an exit call.
    EXPECT_EQ(stage.crateSees.First("collision exit")->collision.contactCount, 0);
    stage.runner.Seconds(2);
    ASSERT_EQ(stage.crateSees.Count("collision enter"), 2);
    // The exit call is made inside SetEnabled: the count goes up with no step in between.
    stage.groundBox.SetEnabled(false);
    EXPECT_EQ(stage.crateSees.Count("collision exit"), 2);
    // The resting crate has to wake up when its support is gone. Half a second of falling takes it
    // from 0.25 to about -1.
    stage.runner.Seconds(0.5f);
    EXPECT_LT(stage.crate.transform().position().y, -0.5f) << "sleeping on removed ground is no option";
}

// The collider is on Shell and the body on Egg, so one contact must reach the probes of both, once
// each. The circle sits at the egg's centre with radius 0.2, which is the height the egg rests at.
TEST(Collisions, AChildColliderReportsToItsObjectAndToTheBodyItMovesWith) {
    PhysicsStage stage;
    stage.Box(stage.Object("Ground", {0, -0.5f}, "Ground"), {20, 1});
    auto& egg = stage.Object("Egg", {0, 1});
    stage.Body(egg, BodyType::Dynamic, 1);
    auto& shell = stage.scene().CreateObject("Shell", &egg.transform());
    auto& circle = shell.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.2f);
    ContactProbe& eggSees = stage.Probe(egg);
    ContactProbe& shellSees = stage.Probe(shell);
    stage.runner.Seconds(1);
    EXPECT_EQ(eggSees.Count("collision enter"), 1);
    EXPECT_EQ(shellSees.Count("collision enter"), 1);
    EXPECT_NEAR(egg.transform().position().y, 0.2f, 0.02f);
    circle.SetEnabled(false);
    EXPECT_EQ(shellSees.Count("collision exit"), 1);
    EXPECT_EQ(eggSees.Count("collision exit"), 1) << "the body's object hears the end it heard begin";
}

// The egg ignores one pair of colliders, the hero skips a floor because of its layer, and the
// crate shows that the same ground still holds other bodies.
TEST(Collisions, IgnoredPairsAndLayersThatDoNotCollideNeverTouch) {
    PhysicsStage stage;
    auto& ground = stage.Object("Ground", {0, -0.5f}, "Ground");
    auto& groundBox = stage.Box(ground, {20, 1});
    // Its top is at y = 0, level with the ground that runs on beneath the hero. If the two layers
    // collided, the hero would get a second enter call or one naming this floor.
    auto& floor = stage.Object("PlayerOnlyFloor", {5, -0.5f}, "PlayerOnly");
    stage.Box(floor, {2, 1});
    auto& egg = stage.Object("Egg", {0, 1});
    auto& eggBox = stage.Box(egg, {0.5f, 0.5f});
    stage.Body(egg, BodyType::Dynamic, 1);
    auto& crate = stage.Object("Crate", {2, 1});
    stage.Box(crate, {0.5f, 0.5f});
    stage.Body(crate, BodyType::Dynamic, 1);
    auto& hero = stage.Object("Hero", {5, 1}, "Player");
    stage.Box(hero, {0.5f, 0.5f});
    stage.Body(hero, BodyType::Dynamic, 1);
    stage.world().IgnoreCollision(eggBox, groundBox);
    stage.world().IgnoreCollision(eggBox, groundBox);  // set twice, as an egg does every frame
    ContactProbe& eggSees = stage.Probe(egg);
    ContactProbe& heroSees = stage.Probe(hero);
    stage.runner.Seconds(1.5f);
    EXPECT_LT(egg.transform().position().y, -2) << "fell through the ground it ignores";
    EXPECT_TRUE(eggSees.calls.empty());
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
    EXPECT_EQ(heroSees.Count("collision enter"), 1) << "only the ground below the Player-only floor";
    EXPECT_EQ(heroSees.First("collision enter")->other, "Ground");
}

// The crate is at rest on the ground when the pair is ignored, so the contact has to end and the
// crate has to wake. The exit is counted two frames later, not straight after the call as with a
// disabled collider.
TEST(Collisions, IgnoringAPairThatTouchesEndsItsContact) {
    Drop stage;
    stage.runner.Seconds(1);
    stage.world().IgnoreCollision(stage.crateBox, stage.groundBox);
    stage.runner.Frames(2);
    EXPECT_EQ(stage.crateSees.Count("collision exit"), 1);
    stage.runner.Seconds(0.5f);
    EXPECT_LT(stage.crate.transform().position().y, 0);
}

// --- Handlers that change the world. ---

enum class Act { DestroySelf, DestroyOther, DestroySelfNow, DestroyOtherNow, ColliderOff, Spawn, RemoveBody };
// act picks the branch the handler takes, and it also decides which counts the test expects at the
// end.
struct ActCase {
    const char* name;
    Act act;
};
void PrintTo(const ActCase& c, std::ostream* os) {
    *os << c.name;
}

class HandlerActs : public ::testing::TestWithParam<ActCase> {};

// A crate falls through a trigger onto the ground; its handler acts on the first enter call.
TEST_P(HandlerActs, InsideAContactCallIsSafe) {
    // The zone reaches from y = 0.15 to 0.45. The falling crate enters it before it lands, and at
    // rest (0 to 0.5) still overlaps it, so an exit comes only if the handler's act causes one.
    Act act = GetParam().act;
    PhysicsStage stage;
    auto& ground = stage.Object("Ground", {0, -0.5f}, "Ground");
    stage.Box(ground, {20, 1});
    auto& zone = stage.Object("Zone", {0, 0.3f});
    stage.Box(zone, {2, 0.3f}, true);
    auto& crate = stage.Object("Crate", {0, 1});
    stage.Box(crate, {0.5f, 0.5f});
    stage.Body(crate, BodyType::Dynamic, 1);
    ContactProbe& crateSees = stage.Probe(crate);
    ContactProbe& zoneSees = stage.Probe(zone);
    ContactProbe& groundSees = stage.Probe(ground);
    // Loaded before the fall, so the handler only has to create objects from it.
    const engine::Template* pebble = stage.runner.engine().templates().Load("Pebble");
    ASSERT_TRUE(pebble);
    bool done = false;
    // The handler may destroy the probe that is calling it, so nothing after the switch may use
    // self or call. The locals are captured by reference and must live until the last frame has
    // run.
    crateSees.onCall = [&](ContactProbe& self, const ContactProbe::Call& call) {
        if (done || call.kind != "trigger enter") return;
        done = true;
        engine::Scene& scene = self.scene();
        // The call gives only the other object's name, so it is looked up in the scene. On this
        // first trigger enter that is the zone, which makes the DestroyOther acts remove the zone
        // and not the ground.
        engine::GameObject& other = *scene.Find(call.other);
        switch (act) {
            case Act::DestroySelf:
                scene.Destroy(self.gameObject());
                break;
            case Act::DestroyOther:
                scene.Destroy(other);
                break;
            case Act::DestroySelfNow:
                scene.DestroyImmediate(self.gameObject());
                break;
            case Act::DestroyOtherNow:
                scene.DestroyImmediate(other);
                break;
            case Act::ColliderOff:
                self.gameObject().GetComponent<engine::Collider2D>()->SetEnabled(false);
                break;
            case Act::Spawn:
                for (int i = 0; i < 20; ++i) scene.Instantiate(*pebble, {0, 0.3f, 0});
                break;
            case Act::RemoveBody:
                // Takes off only the body; the collider stays. Crate, zone and ground are then all
                // without a body, and the test expects no contact between them.
                scene.DestroyComponent(*self.gameObject().GetComponent<engine::Rigidbody2D>());
                break;
        }
    };
    stage.runner.Seconds(2);
    ASSERT_TRUE(done);
    // Once an object is destroyed, its probe reference is dead. These flags keep the checks below
    // from reading zoneSees after the zone is gone, and crateSees isn't read at all.
    bool crateGone = act == Act::DestroySelf || act == Act::DestroySelfNow;
    bool zoneGone = act == Act::DestroyOther || act == Act::DestroyOtherNow;
    if (act == Act::Spawn) {
        // Pebbles carry bodies, so the zone meets each of them; the crate rests inside it.
        EXPECT_EQ(zoneSees.Count("trigger enter"), 21);
        // The pebbles have to stay in the zone: one that left would add an exit here, and one that
        // landed would add a collision enter on the ground.
        EXPECT_EQ(zoneSees.Count("trigger exit"), 0);
        // Ground, zone and crate plus 20 pebbles.
        EXPECT_EQ(stage.scene().ObjectCount(), 23u);
    } else if (!zoneGone) {
        EXPECT_EQ(zoneSees.Count("trigger enter"), 1);
        EXPECT_EQ(zoneSees.Count("trigger exit"), 1) << "the crate's collider left the world";
    }
    // Without its collider the crate falls past the ground, and without its body it doesn't fall
    // at all. Losing the zone or gaining pebbles changes nothing about the landing.
    bool crateLands = !crateGone && act != Act::ColliderOff && act != Act::RemoveBody;
    EXPECT_EQ(groundSees.Count("collision enter"), crateLands ? 1 : 0);
    stage.runner.Frames(2);
    // A crate that landed still touches the ground, so zero contacts can be asked for only in the
    // other cases. There it shows that no contact outlived the object, collider or body it came
    // from.
    if (!crateLands) {
        EXPECT_EQ(stage.world().contactCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, HandlerActs,
                         ::testing::Values(ActCase{"DestroySelf", Act::DestroySelf},
                                           ActCase{"DestroyOther", Act::DestroyOther},
                                           ActCase{"DestroySelfNow", Act::DestroySelfNow},
                                           ActCase{"DestroyOtherNow", Act::DestroyOtherNow},
                                           ActCase{"ColliderOff", Act::ColliderOff},
                                           ActCase{"Spawn", Act::Spawn},
                                           ActCase{"RemoveBody", Act::RemoveBody}),
                         [](const auto& info) { return std::string(info.param.name); });

// The exception must stop at the contact call, be logged with the object's name and its text, and
// leave the ground's call for the same contact untouched.
TEST(Collisions, AFailingHandlerIsReportedAndTheOthersStillRun) {
    Drop stage;
    stage.crateSees.onCall = [](ContactProbe&, const ContactProbe::Call&) {
        throw std::runtime_error("broken");
    };
    stage.runner.Seconds(1);
    EXPECT_TRUE(stage.runner.engine().log().ContainsError("contact handler of \"Crate\" failed: broken"));
    EXPECT_EQ(stage.groundSees.Count("collision enter"), 1);
}

}  // namespace
