// The life cycle the game relies on: creation before start, start before the first frame,
// destruction at the requested moment, scene loads that clear everything but static values.
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/support/SceneRunner.h"

using core_tests::Probe;
using testing_support::SceneRunner;

namespace {

// Follows objects from loading to destruction through Probe, a component that writes a line to a
// shared journal for its life cycle calls. A test loads a fixture scene, runs counted frames, then
// compares the positions of lines in the journal: a smaller index happened earlier, and -1 means
// it did not happen. The journal is static and outlives a scene and a test, so SetUp empties it,
// and some tests empty it again after a load. Probe is registered before a load because the scene
// files name it as a component.
struct LifecycleTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    void SetUp() override {
        Probe::journal.clear();
        Probe::Register(runner.engine().registry());
    }
    Probe& ProbeOf(const std::string& path) { return *runner.Find(path)->GetComponent<Probe>(); }
};

TEST_F(LifecycleTest, EveryObjectOfALoadedSceneExistsAndIsAwakeBeforeAnyStarts) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    // References written in the file point at objects made before and after them.
    EXPECT_EQ(ProbeOf("A").peer.Get(), runner.Find("C"));
    EXPECT_EQ(ProbeOf("C").peer.Get(), runner.Find("B/B1"));
    runner.Frames(1);
    // If nothing had started, firstStart would stay at the journal's end and the comparison would
    // hold. The loop over the labels below rules that out by demanding a start line.
    int lastAwake = -1, firstStart = int(Probe::journal.size());
    for (size_t i = 0; i < Probe::journal.size(); ++i) {
        if (Probe::journal[i].rfind("awake", 0) == 0) lastAwake = int(i);
        if (Probe::journal[i].rfind("start", 0) == 0) firstStart = std::min(firstStart, int(i));
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_EQ(Probe::Find("awake Sleeper"), -1) << "an inactive object wakes when first activated";
    for (const char* label : {"A", "B", "B1", "C"}) {
        // The space after the label keeps "B" from matching the lines of "B1".
        int start = Probe::Find(std::string("start ") + label + " ");
        int update = Probe::Find(std::string("update ") + label + " ");
        ASSERT_GE(start, 0) << label;
        EXPECT_LT(start, update) << label;
    }
}

TEST_F(LifecycleTest, AnObjectCreatedDuringAFrameStartsBeforeItsFirstUpdate) {
    ASSERT_TRUE(runner.Load("WithTemplate"));
    Probe& spawner = ProbeOf("Spawner");
    engine::ObjectRef made;
    // The lambda refers to the local made, so it may run only while this test is on the stack. The
    // frame check makes it create a single object.
    spawner.onUpdate = [&](Probe& p) {
        if (p.scene().time().frameCount == 2) made = p.scene().Instantiate(*p.spawn, {1, 2, 0}).ref();
    };
    runner.Frames(3);
    ASSERT_TRUE(made);
    // The number after "@" is the frame: woken in 2 by Instantiate itself, then started and
    // updated in 3.
    EXPECT_GE(Probe::Find("awake label @2"), 0) << "made and awake inside frame 2";
    EXPECT_EQ(Probe::Find("update label @2"), -1) << "no update in the frame that made it";
    int start = Probe::Find("start label @3");
    int update = Probe::Find("update label @3");
    ASSERT_GE(start, 0);
    EXPECT_LT(start, update);
}

TEST_F(LifecycleTest, TemplateCopiesPointAtTheirOwnParts) {
    ASSERT_TRUE(runner.Load("WithTemplate"));
    Probe& spawner = ProbeOf("Spawner");
    engine::GameObject& one = runner.scene().Instantiate(*spawner.spawn, {1, 0, 0});
    engine::GameObject& two = runner.scene().Instantiate(*spawner.spawn, {5, 0, 0});
    for (engine::GameObject* copy : {&one, &two}) {
        engine::GameObject* text = &copy->transform().GetChild(0)->gameObject();
        // In the template the root and its text point at each other. A copy must point within
        // itself, not back at the template or across to the other copy.
        EXPECT_EQ(copy->GetComponent<Probe>()->peer.Get(), text);
        EXPECT_EQ(text->GetComponent<Probe>()->peer.Get(), copy);
        EXPECT_EQ(copy->tag(), "Label");
        EXPECT_FLOAT_EQ(text->transform().position().y, 0.5f);
    }
    EXPECT_FLOAT_EQ(two.transform().position().x, 5.0f);
    // The child was given no place of its own by the call; its x of 5 comes from the parent it
    // hangs on.
    EXPECT_FLOAT_EQ(two.transform().GetChild(0)->position().x, 5.0f);
    // A scene's instance takes its overrides, the template keeps its own values.
    engine::GameObject* placed = runner.Find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponent<Probe>()->label, "placed");
    EXPECT_EQ(runner.Find("Placed/Text")->GetComponent<Probe>()->label, "placed text");
    EXPECT_EQ(one.GetComponent<Probe>()->label, "label");
    EXPECT_FLOAT_EQ(placed->transform().position().x, 3.0f);
}

TEST_F(LifecycleTest, DelayedDestructionHappensOnceAtTheEarliestRequestedTime) {
    struct Case {
        float first, second;
        int expectedFrame;  // frame whose end removes the object
    };
    // Traced: {1, 3} is due at frame 60 or 190 and goes at 60; {3, 1} at 180 or 70 and goes at 70;
    // {0.5, 0.5} at 30 or 40 and goes at 30.
    for (Case c : {Case{1.0f, 3.0f, 60}, Case{3.0f, 1.0f, 60}, Case{0.5f, 0.5f, 30}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        ASSERT_TRUE(runner.Load("Lifecycle"));
        // The "destroy A" line of the case before is still in the journal and would spoil the
        // count at the end.
        Probe::journal.clear();
        engine::GameObject* a = runner.Find("A");
        engine::ObjectRef ref = a->ref();
        // Frames are counted from here, as the engine's counter has already moved on in the cases
        // after the first.
        uint64_t start = runner.engine().time().frameCount;
        runner.scene().Destroy(*a, c.first);
        runner.Frames(10);
        runner.scene().Destroy(*a, c.second);  // asked 10 frames later: 1/6 s later
        int framesLeft = c.expectedFrame - 10;
        // The expected frame is counted from the request that wins. If that is the second, the 10
        // frames already run are added back: 60 - 10 + 10 = 60 more, ending at frame 70.
        if (c.second < c.first) framesLeft += 10;  // its own clock starts later
        runner.Frames(framesLeft - 1);
        EXPECT_TRUE(ref) << "not yet";
        runner.Frames(1);
        EXPECT_FALSE(ref) << "now, at frame " << runner.engine().time().frameCount - start;
        // Runs past the later of the two due times, frame 190 at most, so a leftover second
        // request would show up as another destroy line.
        runner.Frames(200);
        int destroys = 0;
        for (const auto& line : Probe::journal) destroys += line.rfind("destroy A ", 0) == 0;
        EXPECT_EQ(destroys, 1);
    }
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsGoneEverywhere) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    engine::GameObject* b = runner.Find("B");
    // Refs are taken before Destroy. Once the frame has ended the plain pointer b must not be
    // used, while a Ref can still be asked and reads as false.
    engine::ObjectRef bRef = b->ref();
    engine::Ref<Probe> childProbe = runner.Find("B/B1")->GetComponent<Probe>();
    runner.scene().Destroy(*b);
    EXPECT_TRUE(bRef) << "end-of-frame destruction waits for the frame's end";
    runner.Frames(1);
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childProbe) << "children go with their parent";
    EXPECT_EQ(runner.Find("B"), nullptr);
    EXPECT_EQ(ProbeOf("A").peer.Get(), runner.Find("C"));
    // A new object in the freed slot is not the old one.
    engine::GameObject& fresh = runner.scene().CreateObject("Fresh");
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(fresh.ref());
}

TEST_F(LifecycleTest, SceneLoadRemovesEveryObjectAndRoutineAndKeepsStaticValues) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    Probe::staticValue = 42;
    std::vector<engine::ObjectRef> old;
    for (const char* n : {"A", "B", "B/B1", "C"}) {
        old.push_back(runner.Find(n)->ref());
        // The probe is passed as a parameter and not captured. A coroutine keeps its parameters in
        // its own frame, while captures would live in the lambda, which is gone after this
        // statement though the routine runs on.
        runner.Find(n)->GetComponent<Probe>()->StartRoutine("Forever", [](Probe& p) -> engine::Routine {
            // The routine does not end by itself, so just the scene load can stop it.
            for (;;) {
                p.Note("tick");
                co_await engine::Wait(0.1f);
            }
        }(ProbeOf(n)));
    }
    runner.Frames(5);
    ASSERT_TRUE(runner.Load("Empty"));
    // Removes the ticks written before the load. The 30 frames that follow span about five waits
    // of 0.1 s, so a surviving routine would write again.
    Probe::journal.clear();
    runner.Frames(30);
    for (const auto& r : old) EXPECT_FALSE(r);
    EXPECT_EQ(Probe::Find("tick"), -1) << "no routine of the old scene runs";
    EXPECT_EQ(runner.scene().ObjectCount(), 1u);
    EXPECT_NE(runner.Find("Lonely"), nullptr);
    EXPECT_EQ(runner.engine().activeSceneName(), "Empty");
    EXPECT_EQ(Probe::staticValue, 42);
}

TEST_F(LifecycleTest, BackgroundLoadSwitchesAtTheEndOfTheFrame) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    engine::ObjectRef a = runner.Find("A")->ref();
    bool sawOldSceneAfterRequest = false;
    ProbeOf("B").onUpdate = [&](Probe& p) {
        // The request comes in the middle of an update, while the old scene's objects are still
        // being run. They must stay until the frame ends, which the Find right after it checks.
        p.scene().engine().LoadSceneAsync("Empty");
        sawOldSceneAfterRequest = p.scene().Find("C") != nullptr;
    };
    runner.Frames(1);
    EXPECT_TRUE(sawOldSceneAfterRequest);
    EXPECT_FALSE(a);
    EXPECT_EQ(runner.engine().activeSceneName(), "Empty");
}

}  // namespace

namespace {

TEST_F(LifecycleTest, AComponentSwitchedOffInTheFileStartsWhenSwitchedOn) {
    ASSERT_TRUE(runner.Load("Disabled"));
    runner.Frames(3);
    // The object is active, so its component wakes with the scene, but being switched off holds
    // back enable, start and update.
    EXPECT_GE(Probe::Find("awake off"), 0);
    EXPECT_EQ(Probe::Find("enable off"), -1);
    EXPECT_EQ(Probe::Find("start off"), -1);
    EXPECT_EQ(Probe::Find("update off"), -1);
    ProbeOf("Switch").SetEnabled(true);
    runner.Frames(1);
    // The start that was held back is made up for within one frame, in the usual order: enable,
    // start, update.
    EXPECT_LT(Probe::Find("enable off"), Probe::Find("start off"));
    EXPECT_LT(Probe::Find("start off"), Probe::Find("update off"));
}

}  // namespace

namespace {

TEST_F(LifecycleTest, AnInactiveObjectWakesAndStartsWhenFirstActivated) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    runner.Frames(5);
    engine::GameObject* sleeper = nullptr;
    // Looks through the roots, which include inactive objects such as "Sleeper".
    for (auto* root : runner.scene().Roots())
        if (root->name() == "Sleeper") sleeper = root;
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(Probe::Find("awake Sleeper"), -1);
    sleeper->SetActive(true);
    runner.Frames(1);
    int awake = Probe::Find("awake Sleeper"), enable = Probe::Find("enable Sleeper");
    int start = Probe::Find("start Sleeper"), update = Probe::Find("update Sleeper");
    ASSERT_GE(awake, 0);
    EXPECT_LT(awake, enable);
    EXPECT_LT(enable, start);
    EXPECT_LT(start, update);
    // Switched off and on again: no second Start.
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    runner.Frames(1);
    int starts = 0;
    for (const auto& line : Probe::journal) starts += line.rfind("start Sleeper", 0) == 0;
    EXPECT_EQ(starts, 1);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, AFailingBehaviourIsLoggedAndTheFrameGoesOn) {
    ASSERT_TRUE(runner.Load("Lifecycle"));
    // Thrown in both frames that follow. The engine has to catch it around the single update and
    // put the object's name and the exception's text in the log.
    ProbeOf("A").onUpdate = [](Probe&) { throw std::runtime_error("broken"); };
    runner.Frames(2);
    EXPECT_TRUE(runner.engine().log().ContainsError("Update of \"A\" failed: broken"));
    // "@2" shows more than that C ran: the engine also went on to a second frame after the failure
    // in the first.
    EXPECT_GE(Probe::Find("update C @2"), 0) << "the objects after it still run";
}

}  // namespace
