// Step routines: waits in scaled game time, stops by name, ends with deactivation.
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/support/SceneRunner.h"

using core_tests::Probe;
using engine::Routine;
using engine::Wait;
using testing_support::SceneRunner;

namespace {

// These tests start coroutines on the Probes of the "Lifecycle" scene, advance the engine by a set
// number of frames and compare counters that the coroutines change. A frame is 1/60 s of game time
// at time scale 1, which is how the frame counts follow from the waits. The counters are locals of
// the test passed by reference, so they can still be read after a routine or its owner is gone.
// SetUp has to register Probe before loading, because the scene's objects carry it.
struct RoutineTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    void SetUp() override {
        // The journal is static and outlives each runner, so entries of an earlier test would
        // otherwise satisfy a later search.
        Probe::journal.clear();
        Probe::Register(runner.engine().registry());
        ASSERT_TRUE(runner.Load("Lifecycle"));
        runner.Frames(1);
    }
    // The path must name an active object that has a Probe, since both results are dereferenced
    // unchecked. Inactive objects are reached through Roots() instead.
    Probe& ProbeOf(const std::string& path) { return *runner.Find(path)->GetComponent<Probe>(); }
    // Never ends by itself, so a counter that stands still shows the routine was stopped. It
    // counts after the wait, so the counter is unchanged until the first wait is over.
    static Routine Counting(int& counter, float wait) {
        for (;;) {
            co_await Wait(wait);
            ++counter;
        }
    }
};

TEST_F(RoutineTest, WaitsInScaledTimeAndStandsStillAtTimeScaleZero) {
    bool done = false;
    // The flag is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures would vanish with the temporary lambda at the end of this statement. The wait
    // of 0.5 s ends on frame 30.
    ProbeOf("A").StartRoutine("Half", [](bool& flag) -> Routine {
        co_await Wait(0.5f);
        flag = true;
    }(done));
    runner.Frames(29);
    EXPECT_FALSE(done) << "not yet";
    runner.Frames(1);
    EXPECT_TRUE(done) << "now";

    done = false;
    ProbeOf("A").StartRoutine("Half", [](bool& flag) -> Routine {
        co_await Wait(0.5f);
        flag = true;
    }(done));
    runner.engine().time().timeScale = 0;
    runner.Frames(300);
    EXPECT_FALSE(done) << "no wait ends at time scale 0";
    // Each frame now adds 0.5 / 60 s, and the 300 frames at scale 0 added nothing, so the full 0.5
    // s is still to come.
    runner.engine().time().timeScale = 0.5f;
    runner.Frames(59);
    EXPECT_FALSE(done) << "half speed: 0.5 s of game time takes 60 frames";
    runner.Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ARoutineRunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    int steps = 0;
    ProbeOf("A").StartRoutine("Frames", [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame();
        }
    }(steps));
    EXPECT_EQ(steps, 1);
    runner.engine().time().timeScale = 0;
    runner.Frames(3);
    EXPECT_EQ(steps, 4) << "a frame wait ends whatever the time scale";
}

TEST_F(RoutineTest, StoppingByNameStopsOnlyThatBehavioursRoutinesOfThatName) {
    int aBlink = 0, aBlink2 = 0, aMove = 0, bBlink = 0;
    Probe& a = ProbeOf("A");
    Probe& b = ProbeOf("B");
    a.StartRoutine("Blink", Counting(aBlink, 0.1f));
    a.StartRoutine("Blink", Counting(aBlink2, 0.1f));
    a.StartRoutine("Move", Counting(aMove, 0.1f));
    b.StartRoutine("Blink", Counting(bBlink, 0.1f));
    // Six frames are 0.1 s, about one round of each counter. The 60 frames after the stop allow
    // about ten more, so asking for over 5 leaves room for rounding.
    runner.Frames(6);
    a.StopRoutine("Blink");
    EXPECT_EQ(a.RunningRoutines("Blink"), 0);
    int before[] = {aBlink, aBlink2, aMove, bBlink};
    runner.Frames(60);
    EXPECT_EQ(aBlink, before[0]);
    EXPECT_EQ(aBlink2, before[1]);
    EXPECT_GT(aMove, before[2] + 5);
    EXPECT_GT(bBlink, before[3] + 5);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartAnother) {
    Probe& a = ProbeOf("A");
    int second = 0;
    a.StartRoutine("First", [](Probe& p, int& n) -> Routine {
        co_await Wait(0.1f);
        p.StartRoutine("Second", Counting(n, 0.1f));
        // The call comes from inside the routine it names, so control returns to this body and its
        // frame has to stay alive until the next co_await suspends it.
        p.StopRoutine("First");
        co_await Wait(10);  // never resumed
        n = -1000;
    }(a, second));
    runner.Frames(30);
    EXPECT_EQ(a.RunningRoutines("First"), 0);
    EXPECT_GT(second, 0);
}

TEST_F(RoutineTest, DeactivatingAnObjectEndsItsRoutinesAndThoseOfItsChildren) {
    int parent = 0, child = 0;
    ProbeOf("B").StartRoutine("Tick", Counting(parent, 0.05f));
    ProbeOf("B/B1").StartRoutine("Tick", Counting(child, 0.05f));
    runner.Frames(10);
    runner.Find("B")->SetActive(false);
    // The counts are taken after deactivation with no frame in between, so any later step would
    // show as a difference.
    int p = parent, c = child;
    runner.Frames(30);
    runner.scene().Find("B");  // inactive: not found by name
    EXPECT_EQ(parent, p);
    EXPECT_EQ(child, c);
    // Only B was switched off, yet its child's behaviour must be told too.
    EXPECT_GE(Probe::Find("disable B1"), 0);
    // Activating again wakes the behaviours but does not bring the routines back.
    engine::GameObject* b = nullptr;
    for (auto* root : runner.scene().Roots())
        if (root->name() == "B") b = root;
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    runner.Frames(30);
    EXPECT_EQ(parent, p);
    EXPECT_EQ(b->GetComponent<Probe>()->RunningRoutines(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    int n = 0;
    ProbeOf("C").StartRoutine("Tick", Counting(n, 0.05f));
    runner.Frames(10);
    runner.scene().DestroyImmediate(*runner.Find("C"));
    // The owner is already gone here; only the counter in the test is read.
    int before = n;
    runner.Frames(30);
    EXPECT_EQ(n, before);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
    engine::GameObject* sleeper = nullptr;
    for (auto* root : runner.scene().Roots())
        if (root->name() == "Sleeper") sleeper = root;
    ASSERT_NE(sleeper, nullptr);
    int n = 0;
    // GetComponent works on the inactive object, but StartRoutine must refuse with a logged error.
    // Had the routine started, ten frames would have been enough for a 0.05 s wait to end.
    sleeper->GetComponent<Probe>()->StartRoutine("Tick", Counting(n, 0.05f));
    runner.Frames(10);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(runner.engine().log().ContainsError("inactive"));
}

}  // namespace
