// The same inputs give the same frames: two headless runs of the demo course with the same
// key presses end in the same state, object for object.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/Key.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;

namespace {

// Plays the same key script twice, each time in a new runner, and compares one hash of the final
// scene. Mix folds the raw bits of a float into the hash, so even a difference in the last bit
// counts. StateHash walks the object tree and feeds it positions and rotations.
uint64_t Mix(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}

uint64_t StateHash(engine::Scene& scene) {
    uint64_t h = 1469598103934665603ull;
    struct Walk {
        static uint64_t Tree(uint64_t h, engine::Transform& t) {
            engine::Vector3 p = t.position();
            h = Mix(Mix(Mix(h, p.x), p.y), t.rotation());
            // A parent goes in before its children and siblings in list order, so a changed order
            // alters the hash too.
            for (engine::Transform* c : t.children()) h = Tree(h, *c);
            return h;
        }
    };
    for (engine::GameObject* root : scene.Roots()) h = Walk::Tree(h, root->transform());
    return h;
}

uint64_t Replay() {
    SceneRunner runner{testing_support::SourceDir() / "assets"};
    // 0 stands for a failed load; the test rejects it, or two failed loads would pass as equal.
    if (!runner.Load("Demo")) return 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Keys change before the frame runs: Right is held for frames 20 to 149, Space for 90 to
        // 94.
        if (frame == 20) runner.input().KeyDown(engine::Key::Right);
        if (frame == 90) runner.input().KeyDown(engine::Key::Space);
        if (frame == 95) runner.input().KeyUp(engine::Key::Space);
        if (frame == 150) runner.input().KeyUp(engine::Key::Right);
        runner.Frames(1);
    }
    return StateHash(runner.scene());
}

TEST(Determinism, TheSameInputsGiveTheSameFrames) {
    uint64_t first = Replay();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Replay(), first);
}

}  // namespace
