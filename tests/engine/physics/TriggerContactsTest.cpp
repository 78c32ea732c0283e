// Trigger contacts: begin, continue once per step, and end, for every kind of pair the game
// has (Box2D alone reports only pairs with a dynamic body), and contacts ended by switching
// a collider off, deactivating or destroying its object.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsStage.h"

using engine::BodyType;
using engine::Vector2;
using physics_tests::ContactProbe;
using physics_tests::PhysicsStage;

namespace {

/// Moves its object through its transform, as the hero's ray-cast mover does.
class Walker : public engine::Component {
public:
    Vector2 speed;
    // Scaled by the frame time, so speed is in units per second. Only the transform is written: in
    // the walked cases the object has no body, and the physics world has to notice the move by
    // itself.
    void Update() override { transform().Translate(engine::Vector3(speed * scene().time().deltaTime)); }
};

// Walked means no Rigidbody2D at all: the transform is moved by a Walker.
enum class Mover { Dynamic, Kinematic, Walked };
enum class Target { Plain, Kinematic, StaticBody };

struct PassCase {
    const char* name;
    Mover mover;
    Target target;
    bool moverIsTrigger;
};
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPass : public ::testing::TestWithParam<PassCase> {};

// A 0.5 box crosses a 1 × 1 box at 3 units/s, from x = -3 to beyond x = 3.
TEST_P(TriggerPass, BeginsContinuesEachStepAndEndsOnBothSides) {
    const PassCase& c = GetParam();
    PhysicsStage stage;
    auto& target = stage.Object("Target", {0, 0});
    // Exactly one of the two boxes is the trigger, picked by moverIsTrigger, so each case is a
    // trigger contact and the solid side is tried both moving and standing.
    stage.Box(target, {1, 1}, !c.moverIsTrigger);
    if (c.target == Target::Kinematic) stage.Body(target, BodyType::Kinematic);
    if (c.target == Target::StaticBody) stage.Body(target, BodyType::Static);
    auto& mover = stage.Object("Mover", {-3, 0});
    stage.Box(mover, {0.5f, 0.5f}, c.moverIsTrigger);
    if (c.mover == Mover::Walked) {
        mover.AddComponent<Walker>().speed = {3, 0};
    } else {
        stage.Body(mover, c.mover == Mover::Dynamic ? BodyType::Dynamic : BodyType::Kinematic)
            .SetVelocity({3, 0});
    }
    ContactProbe& seenByMover = stage.Probe(mover);
    ContactProbe& seenByTarget = stage.Probe(target);

    // At 3 units/s this covers 7.5 units, from -3 to about 4.5, well past the last touch at x =
    // 0.75, so the exit has come in by then.
    stage.runner.Seconds(2.5f);

    ASSERT_GT(mover.transform().position().x, 3.5f);
    for (ContactProbe* probe : {&seenByMover, &seenByTarget}) {
        SCOPED_TRACE(probe == &seenByMover ? "mover's calls" : "target's calls");
        // These stop the test when a call is missing, because First returns null for a kind that
        // was never written down.
        ASSERT_EQ(probe->Count("trigger enter"), 1);
        ASSERT_EQ(probe->Count("trigger exit"), 1);
        EXPECT_EQ(probe->Count("collision enter"), 0) << "a trigger pushes nothing";
        // Half a second of overlap is 25 steps of 0.02 s; the margin of 2 below allows for steps
        // that fall just before or after the edges meet.
        uint64_t enter = probe->First("trigger enter")->step, exit = probe->First("trigger exit")->step;
        std::vector<uint64_t> stays = probe->Steps("trigger stay");
        // Overlapping while the centres are less than 0.75 apart: 1.5 units at 3 units/s.
        EXPECT_NEAR(double(exit - enter), 25.0, 2.0);
        // Enter and exit take a step each and the stays fill the gap: an enter at step 40 and an
        // exit at 65 leave 41 to 64, which is 65 - 40 - 1 = 24 calls. The loop then shows that no
        // step is skipped or told twice.
        ASSERT_EQ(stays.size(), size_t(exit - enter - 1)) << "one stay call per step in between";
        for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enter + 1 + i);
    }
    EXPECT_EQ(seenByMover.First("trigger enter")->other, "Target");
    EXPECT_EQ(seenByTarget.First("trigger enter")->other, "Mover");
    EXPECT_EQ(stage.world().contactCount(), 0u);
}

// Only the first and last pairs have a dynamic body. The two walked pairs have no body on either
// side, so nothing but the changed transform tells the world that they moved.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPass,
    ::testing::Values(PassCase{"DynamicThroughStatic", Mover::Dynamic, Target::Plain, false},
                      PassCase{"KinematicThroughStatic", Mover::Kinematic, Target::Plain, false},
                      PassCase{"KinematicThroughKinematic", Mover::Kinematic, Target::Kinematic, false},
                      PassCase{"KinematicThroughStaticBody", Mover::Kinematic, Target::StaticBody, false},
                      PassCase{"WalkedThroughStatic", Mover::Walked, Target::Plain, false},
                      PassCase{"KinematicTriggerThroughSolid", Mover::Kinematic, Target::Plain, true},
                      PassCase{"WalkedTriggerThroughSolid", Mover::Walked, Target::Plain, true},
                      PassCase{"DynamicTriggerThroughKinematic", Mover::Dynamic, Target::Kinematic, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes overlap from the start, one covering x from -0.5 to 0.5 and the other from -0.3 to
// 0.7. A pair with no body is expected to report only once one of its colliders has moved; the
// walked cases above are the other half of this rule.
TEST(TriggerContacts, TwoPlainCollidersThatNeverMoveReportNothing) {
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    stage.Box(zone, {1, 1}, true);
    auto& ground = stage.Object("Ground", {0.2f, 0});
    stage.Box(ground, {1, 1});
    ContactProbe& probe = stage.Probe(zone);
    stage.Steps(5);
    EXPECT_TRUE(probe.calls.empty()) << "level pieces overlapping where they were placed stay quiet";
}

// --- Contacts ended from outside. ---

enum class Ending { ColliderOff, ObjectInactive, Destroyed, DestroyedNow, BodyRemoved };

struct EndCase {
    const char* name;
    Ending ending;
    bool onZone;  // done to the trigger zone (true) or to the body inside it (false)
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEnding : public ::testing::TestWithParam<EndCase> {};

TEST_P(ContactEnding, EndsTheContactAtOnceAndForGood) {
    const EndCase& c = GetParam();
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    stage.Box(zone, {2, 2}, true);
    auto& hero = stage.Object("Hero", {0, 0}, "Player");
    stage.Box(hero, {0.5f, 0.5f});
    stage.Body(hero, BodyType::Kinematic);
    ContactProbe& heroSees = stage.Probe(hero);
    ContactProbe& zoneSees = stage.Probe(zone);
    stage.Steps(3);
    ASSERT_EQ(heroSees.Count("trigger enter"), 1);

    engine::GameObject& acted = c.onZone ? zone : hero;
    // Calls are read from the side that is left alone, since the other probe may be destroyed with
    // its object.
    ContactProbe& survivor = c.onZone ? heroSees : zoneSees;
    switch (c.ending) {
        case Ending::ColliderOff:
            acted.GetComponent<engine::Collider2D>()->SetEnabled(false);
            break;
        case Ending::ObjectInactive:
            acted.SetActive(false);
            break;
        case Ending::Destroyed:
            // Destroy is carried out during a frame, so one is run here; DestroyImmediate below
            // needs none.
            stage.scene().Destroy(acted);
            stage.runner.Frames(1);
            break;
        case Ending::DestroyedNow:
            stage.scene().DestroyImmediate(acted);
            break;
        case Ending::BodyRemoved:
            // Named through hero and not acted: the zone has no Rigidbody2D to remove, so this
            // ending is used only with onZone false.
            stage.scene().DestroyComponent(*hero.GetComponent<engine::Rigidbody2D>());
            break;
    }
    // Apart from the Destroyed cases no frame has run since the change, so the exit has to be
    // delivered from inside the call that ended the contact.
    EXPECT_EQ(survivor.Count("trigger exit"), 1) << "the exit comes before the next step";
    int stays = survivor.Count("trigger stay");
    stage.Steps(3);
    EXPECT_EQ(survivor.Count("trigger exit"), 1);
    // Without its body the hero's collider is a plain one that has not moved: still quiet.
    EXPECT_EQ(survivor.Count("trigger stay"), stays) << "no stay after the end";
    EXPECT_EQ(survivor.Count("trigger enter"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactEnding,
                         ::testing::Values(EndCase{"ZoneSwitchedOff", Ending::ColliderOff, true},
                                           EndCase{"HeroSwitchedOff", Ending::ColliderOff, false},
                                           EndCase{"ZoneDeactivated", Ending::ObjectInactive, true},
                                           EndCase{"HeroDeactivated", Ending::ObjectInactive, false},
                                           EndCase{"ZoneDestroyed", Ending::Destroyed, true},
                                           EndCase{"HeroDestroyed", Ending::Destroyed, false},
                                           EndCase{"ZoneDestroyedNow", Ending::DestroyedNow, true},
                                           EndCase{"HeroBodyRemoved", Ending::BodyRemoved, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing moves in this test. Switching the zone's box off ends the contact with an exit, and
// switching it on again makes the next step report a new enter rather than a stay; the hero is
// still inside at the end, hence two enters and one exit.
TEST(TriggerContacts, ASwitchedOffColliderBeginsAgainWhenSwitchedOn) {
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    auto& box = stage.Box(zone, {2, 2}, true);
    auto& hero = stage.Object("Hero", {0, 0});
    stage.Box(hero, {0.5f, 0.5f});
    stage.Body(hero, BodyType::Kinematic);
    ContactProbe& probe = stage.Probe(hero);
    stage.Steps(2);
    box.SetEnabled(false);
    stage.Steps(2);
    box.SetEnabled(true);
    stage.Steps(2);
    EXPECT_EQ(probe.Count("trigger enter"), 2);
    EXPECT_EQ(probe.Count("trigger exit"), 1);
}

TEST(TriggerContacts, ChangingTheBodyTypeKeepsTheContactGoing) {
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    stage.Box(zone, {2, 2}, true);
    auto& icicle = stage.Object("Icicle", {0, 0});
    stage.Box(icicle, {0.5f, 0.5f});
    // With gravity off the icicle stays in the zone under either body type, so only the type
    // change itself could break the contact.
    auto& rb = stage.Body(icicle, BodyType::Kinematic);
    ContactProbe& probe = stage.Probe(icicle);
    stage.Steps(3);
    rb.SetKinematic(false);
    stage.Steps(3);
    rb.SetKinematic(true);
    stage.Steps(3);
    EXPECT_EQ(probe.Count("trigger enter"), 1);
    EXPECT_EQ(probe.Count("trigger exit"), 0);
    // Nine steps in all: one enter and then 9 - 1 = 8 stays, so neither change costs a step or
    // restarts the contact.
    EXPECT_EQ(probe.Count("trigger stay"), 8);
}

TEST(TriggerContacts, IgnoredPairsAndLayersThatDoNotCollideStayQuiet) {
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    auto& zoneBox = stage.Box(zone, {2, 2}, true);
    auto& hidden = stage.Object("PlayerOnlyZone", {0, 0}, "PlayerOnly");
    stage.Box(hidden, {2, 2}, true);
    auto& hero = stage.Object("Hero", {0, 0}, "Player");
    auto& heroBox = stage.Box(hero, {0.5f, 0.5f});
    stage.Body(hero, BodyType::Kinematic);
    // The zone is silenced by the ignored pair and PlayerOnlyZone by its layer, so the hero,
    // inside both from the start, tests the two filters at once.
    stage.world().IgnoreCollision(heroBox, zoneBox);
    ContactProbe& probe = stage.Probe(hero);
    stage.Steps(3);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_TRUE(stage.world().GetIgnoreCollision(zoneBox, heroBox));
    stage.world().IgnoreCollision(heroBox, zoneBox, false);
    stage.Steps(2);
    EXPECT_EQ(probe.Count("trigger enter"), 1);
    EXPECT_EQ(probe.First("trigger enter")->other, "Zone") << "Player and PlayerOnly never touch";
}

}  // namespace

namespace {

TEST(TriggerContacts, ASceneLoadEndsContactsWithoutCallingAnyHandler) {
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    stage.Box(zone, {2, 2}, true);
    auto& walker = stage.Object("Walker", {0, 0});
    stage.Box(walker, {0.5f, 0.5f});
    stage.Body(walker, BodyType::Kinematic);
    int exits = 0;
    auto leak = [&](ContactProbe& probe, const ContactProbe::Call& call) {
        if (call.kind != "trigger exit") return;
        ++exits;
        probe.scene().CreateObject("Leak");
    };
    stage.Probe(zone).onCall = leak;
    stage.Probe(walker).onCall = leak;
    stage.runner.Frames(3);
    ASSERT_EQ(exits, 0);
    // zone and walker end with the old scene, so their references must not be used from here on.
    ASSERT_TRUE(stage.runner.Load("Empty"));
    stage.runner.Frames(2);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(stage.scene().Find("Leak"), nullptr) << "nothing of the old scene reaches the new one";
    EXPECT_EQ(stage.scene().ObjectCount(), 0u);
}

}  // namespace

namespace {

TEST(TriggerContacts, BothSidesHearAContactThatTheFirstEndsAtOnce) {
    // Each side switches its collider off as it hears the contact begin (an enemy killed by a
    // projectile does): whichever is told first, the other still hears it begin, then end.
    PhysicsStage stage;
    auto& zone = stage.Object("Zone", {0, 0});
    stage.Box(zone, {2, 2}, true);
    // At x = 3 the hero's box begins at 2.75, clear of the zone's edge at 1, so the first step
    // reports nothing and the contact begins only after the move.
    auto& hero = stage.Object("Hero", {3, 0});
    stage.Box(hero, {0.5f, 0.5f});
    stage.Body(hero, BodyType::Kinematic);
    auto off = [](ContactProbe& self, const ContactProbe::Call& call) {
        // The probe writes a call down before it runs this, so an exit set off by SetEnabled lands
        // after the enter in its list.
        if (call.kind == "trigger enter")
            self.gameObject().GetComponent<engine::Collider2D>()->SetEnabled(false);
    };
    ContactProbe& heroSees = stage.Probe(hero);
    ContactProbe& zoneSees = stage.Probe(zone);
    heroSees.onCall = off;
    zoneSees.onCall = off;
    stage.Steps(1);
    hero.transform().SetPosition({0, 0, 0});
    stage.Steps(2);
    for (ContactProbe* probe : {&heroSees, &zoneSees}) {
        EXPECT_EQ(probe->Count("trigger enter"), 1) << probe->gameObject().name();
        EXPECT_EQ(probe->Count("trigger exit"), 1) << probe->gameObject().name();
        // Two calls in all: enter and exit with no stay between, although a second step has run.
        ASSERT_EQ(probe->calls.size(), 2u);
        EXPECT_EQ(probe->calls[0].kind, "trigger enter") << "the begin before the end";
    }
}

}  // namespace
