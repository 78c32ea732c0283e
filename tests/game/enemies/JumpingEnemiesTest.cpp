// The frog, the octopus and the swordfish: enemies that move by forces.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/enemies/Frog.h"
#include "game/enemies/Octopus.h"
#include "game/enemies/Swordfish.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Frog;
using game::Octopus;

// Each jump is one step's force on a mass of 1: (-70, 150) gives (-1.4, 3) units/s.
TEST_F(EnemyTest, AFrogJumpsAtTheHeroAndAgainAfterEachLandingWhileHeIsToItsLeft) {
    Load();
    Frog& frog = Spawn<Frog>("Frog", 0.9f, 0.1f);
    Frames(30);  // it lands; the hero within 1 unit makes it jump
    ASSERT_LT(frog.rb->velocity().x, -1) << "up and to the left";
    // The frog has to keep jumping left, so the hero moves from its landing spots to a place still
    // on its left.
    PlaceHero(-4);  // out of its way, still to its left
    int jumps = 0;
    bool rising = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        bool up = frog.rb->velocity().y > 1;
        // A jump counts once, on the first frame its upward speed passes 1 unit/s. The later
        // rising frames of the same jump find rising already set.
        if (up && !rising) ++jumps;
        rising = up;
    }
    EXPECT_GE(jumps, 2) << "0.5 s after each landing";
    PlaceHero(4);  // now to its right: it stays
    // These 90 frames let a jump already under way come to its end before x is taken as the
    // resting place.
    Frames(90);
    float x = At(frog).x;
    Frames(120);
    EXPECT_NEAR(At(frog).x, x, 1e-3);
}

TEST_F(EnemyTest, AShelledFrogHitInTheAirLosesItsShellAndJumpsOn) {
    Load();
    Frog& frog = Spawn<Frog>("Frog", 0.9f, 0.01f);
    Frames(3);
    PlaceHero(-4);
    // Six frames are 0.1 s: at about 3 units/s the frog is well off the ground but far from
    // landing, so the hit comes in mid-flight.
    Frames(6);
    ASSERT_GT(At(frog).y, 0.1f) << "in the air";
    Throw(frog.gameObject());
    EXPECT_FALSE(frog.hasShell);
    EXPECT_TRUE(frog.collider->enabled());
    Frames(1);
    EXPECT_EQ(frog.anim->currentStateName(), "FrogJump") << "\"damage\" shows it without its helmet";
    float x = At(frog).x;
    Frames(120);
    EXPECT_LT(At(frog).x, x - 0.5f) << "its next landing starts the next jump";
}

// The counterpart of the hit in the air: there the landing still to come starts a new jump, here
// the landing is over and the jump it started is lost with the shell.
TEST_F(EnemyTest, AShelledFrogHitOnTheGroundLosesItsWaitingJumpForGood) {
    Load();
    Frog& frog = Spawn<Frog>("Frog", 0.9f, 0.1f);
    Frames(30);
    PlaceHero(-4);
    // Wait for the landing after the first jump, then hit it while its next jump waits.
    for (int i = 0; i < 120 && frog.rb->velocity().y != 0; ++i) Frames(1);
    // 0.1 s after touching down lies inside the 0.5 s wait, so the next jump is pending but has
    // not begun when the shot hits.
    Frames(6);
    Throw(frog.gameObject());
    EXPECT_FALSE(frog.hasShell);
    float x = At(frog).x;
    // Three seconds are six times the wait, long enough for a jump that was merely delayed to show
    // up.
    Frames(180);
    EXPECT_NEAR(At(frog).x, x, 1e-3);
}

TEST_F(EnemyTest, AFrogThatCannotJumpStaysGroundedInItsLook) {
    Load();
    // At 0.5 it is nearer the hero than the 0.9 that set off a jump in the first test, so canJump
    // alone holds it back.
    Frog& frog = Spawn<Frog>("Frog", 0.5f, 0.1f);
    frog.canJump = false;
    Frames(60);
    EXPECT_TRUE(frog.anim->GetBool("grounded"));
    frog.transform().SetPosition({0.5f, 1.0f, 0});  // lifted off: the ground contact ends
    // Ten frames are too few to fall back from a height of 1, so the flag is read while the frog
    // is still in the air.
    Frames(10);
    EXPECT_TRUE(frog.anim->GetBool("grounded")) << "only a jumping frog clears it";
    Frames(60);
    EXPECT_NEAR(At(frog).x, 0.5f, 1e-3) << "never jumps";
}

struct ReverseCase {
    float heroOffset;  // hero x minus frog x
    bool jumps;
};

class ReverseFrogRows : public EnemyTest, public ::testing::WithParamInterface<ReverseCase> {};

// The window for a jump has two ends: the hero must be more than about half a unit past the frog,
// yet still within about one unit.
TEST_P(ReverseFrogRows, AReverseFrogJumpsRightOnceTheHeroHasPassedIt) {
    const ReverseCase& c = GetParam();
    Load();
    Frog& frog = Spawn<Frog>("Frog", 3, 0.01f);
    frog.reverseFrog = true;
    PlaceHero(3 + c.heroOffset);
    Frames(20);
    bool jumped = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // A normal jump goes left at -1.4 units/s, so only the reversed one, at 2 to the right,
        // passes this test.
        jumped = jumped || frog.rb->velocity().x > 1;
    }
    EXPECT_EQ(jumped, c.jumps) << "(100, 200): 2 units/s right, 4 up";
}

INSTANTIATE_TEST_SUITE_P(Jumping, ReverseFrogRows,
                         ::testing::Values(ReverseCase{-0.5f, false}, ReverseCase{0, false},
                                           ReverseCase{0.4f, false}, ReverseCase{0.6f, true},
                                           ReverseCase{0.95f, true}, ReverseCase{1.2f, false}));

struct BounceCase {
    float yForce;
    // For 150 the speed is 0.02 * 150 = 3, and 9 / 19.62 = 0.459; for 100 it is 2, and 4 / 19.62 =
    // 0.204.
    float height;  // (0.02 yForce)^2 / 2g
};

class BounceRows : public EnemyTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceRows, AnOctopusBouncesForEverFromTheStart) {
    const BounceCase& c = GetParam();
    Load();
    ViewRightAt(-20);  // it does not wait for the view
    Octopus& octopus = Spawn<Octopus>("Octopus", 5, 0.01f);
    // Set before the first frame runs, so that every bounce uses the row's force.
    octopus.yForce = c.yForce;
    Frames(60);
    float top = 0;
    int landings = 0;
    bool low = false;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        top = std::max(top, At(octopus).y);
        bool down = At(octopus).y < 0.02f;
        // Low frames in a row are one landing; the octopus must climb above 0.02 again before the
        // next one counts.
        if (down && !low) ++landings;
        low = down;
    }
    EXPECT_NEAR(top, c.height, 0.03f);
    // At 3 units/s a bounce lasts about 0.61 s, so the 4 s watched leave ample room for three
    // landings.
    EXPECT_GE(landings, 3);
}

INSTANTIATE_TEST_SUITE_P(Jumping, BounceRows,
                         ::testing::Values(BounceCase{150, 0.459f}, BounceCase{100, 0.204f}));

TEST_F(EnemyTest, AnOctopusIsHeardNearTheHeroAloneAndFadesInHalfASecond) {
    Load();
    Octopus& octopus = Spawn<Octopus>("Octopus", 1.5f, 0.01f);
    auto* source = octopus.gameObject().GetComponent<engine::AudioSource>();
    Frames(10);
    EXPECT_EQ(source->volume, 1);
    PlaceHero(-10);
    // 15 frames are 0.25 s, half of the fade, hence a volume near 0.5. The 20 frames after them
    // carry it past the full half second, down to exactly 0.
    Frames(15);
    EXPECT_NEAR(source->volume, 0.5f, 0.05f);
    Frames(20);
    EXPECT_EQ(source->volume, 0);
}

TEST_F(EnemyTest, ThreeOctopusesTogetherAreSilentEvenBesideTheHero) {
    Load();
    Octopus* octopuses[3];
    // The middle one stands at 1.5, where a single octopus plays at full volume, so it is their
    // number and not the distance that silences them.
    for (int i = 0; i < 3; ++i) octopuses[i] = &Spawn<Octopus>("Octopus", 1.2f + 0.3f * float(i), 0.01f);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        for (Octopus* o : octopuses)
            EXPECT_EQ(o->gameObject().GetComponent<engine::AudioSource>()->volume, 0);
    }
}

TEST_F(EnemyTest, AnOctopusShowsTheFirstFrameWhileRising) {
    Load();
    Octopus& octopus = Spawn<Octopus>("Octopus", 5, 0.01f);
    int rising = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (octopus.rb->velocity().y > 0.2f) {
            ++rising;
            EXPECT_EQ(octopus.anim->currentStateName(), "OctopusIdle0");
            // The state name alone would also match a clip that runs on; a time below 0.1 shows
            // that it is held at its start.
            EXPECT_LT(octopus.anim->normalizedTime(), 0.1f);
        }
    }
    // Without this the test would pass even if the octopus never rose and the checks above never
    // ran.
    EXPECT_GT(rising, 10);
}

TEST_F(EnemyTest, ASwordfishHangsUntilWokenThenLeapsOffItsCompanion) {
    Load();
    // The fish at x 5 lies beyond the view's right edge until that edge moves to 10 below.
    ViewRightAt(0);
    auto& fish = Spawn<game::Swordfish>("Swordfish", 5, 1.2f);
    // Made at x 3 on purpose: the later check at x 5 shows that the fish pulls it along sideways
    // and leaves its height alone.
    engine::GameObject& companion = Make("SwordfishCompanion", 3, 0.5f);
    fish.collisionObject = &companion;
    Frames(60);
    EXPECT_EQ(At(fish), (engine::Vector3{5, 1.2f, 0})) << "frozen until woken";
    EXPECT_EQ(companion.transform().position(), (engine::Vector3{5, 0.5f, 0})) << "kept under it";
    ViewRightAt(10);
    float top = 0, low = 9;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // The first second is left out, so top and low describe the repeated leaps and not the
        // first drop from 1.2.
        if (i > 60) {
            top = std::max(top, At(fish).y);
            low = std::min(low, At(fish).y);
        }
        EXPECT_EQ(companion.transform().position().x, At(fish).x);
    }
    // (-40, 250): 0.8 units/s left and 5 up, about 1.27 units high.
    EXPECT_GT(low, 0.5f) << "never past its companion";
    // 1.5 is above the starting height of 1.2, so only a leap can reach it: from about 0.5, 25 /
    // 19.62 = 1.27 units of rise lead to roughly 1.77.
    EXPECT_GT(top, 1.5f);
    EXPECT_LT(At(fish).x, 5);
}

TEST_F(EnemyTest, AWokenSwordfishWithoutItsCompanionFallsAway) {
    Load();
    // The view's edge is already to the right of the fish at -101, so it wakes without a further
    // move of the view.
    ViewRightAt(-100);
    auto& fish = Spawn<game::Swordfish>("Swordfish", -101, 1.2f);
    Frames(60);
    // One second of free fall is about 4.9 units, from 1.2 to about -3.7, with nothing there to
    // stop it.
    EXPECT_LT(At(fish).y, -2);
}

}  // namespace
}  // namespace enemy_test
