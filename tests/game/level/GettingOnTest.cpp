// The hero running and jumping onto a moving platform, as a player does: which heights and
// gaps he makes with the platform standing, coming towards him or running away; and his jump
// off one, whichever way it goes.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Key.h"
#include "tests/game/level/PlatformFixture.h"

namespace platform_test {
namespace {

using engine::Key;

struct GettingOnCase {
    float rise;   // its top above the ground
    float gap;    // from his front to its near edge when he jumps
    float speed;  // along x, units/s: 0 standing, below 0 towards him
    bool getsOn;
};

void PrintTo(const GettingOnCase& c, std::ostream* os) {
    *os << "rise " << c.rise << ", gap " << c.gap << ", speed " << c.speed;
}

class GettingOnRows : public PlatformTest, public ::testing::WithParamInterface<GettingOnCase> {};

TEST_P(GettingOnRows, ARunningJumpLandsOnItOrMisses) {
    const GettingOnCase& c = GetParam();
    Load();
    // Its near edge 2 units ahead of him (4 for one coming towards him), travelling 3 units.
    float nearEdge = c.speed < 0 ? 4.07f : 2.07f;
    MovingPlatform& p = Platform("Platform", {nearEdge + 0.24f, c.rise - 0.05f},
                                 {c.speed < 0 ? -3.0f : 3.0f, 0}, std::fabs(c.speed));
    keys().KeyDown(Key::Right);
    bool jumped = false;
    int landed = -1;
    for (int f = 0; f < 400 && (landed < 0 || f < landed + 60); ++f) {
        if (!jumped && Box(p).min().x - Box(*hero).max().x <= c.gap) {
            keys().Tap(Key::Space);
            jumped = true;
        }
        Frames(1);
        bool onTop = heroMover().collisions.below && std::fabs(HeroFeet() - Box(p).max().y) < 1e-3f;
        if (jumped && onTop && landed < 0) {
            landed = f;
            keys().KeyUp(Key::Right);  // and he stands on it
        }
    }
    ASSERT_TRUE(jumped);
    EXPECT_EQ(landed >= 0, c.getsOn);
    if (c.getsOn) {
        EXPECT_NEAR(HeroFeet(), Box(p).max().y, 1e-3) << "still riding a second later";
        EXPECT_TRUE(heroMover().collisions.below);
    }
}

// The hero runs at 1 unit/s; a running jump rises 0.67 and lands 0.70 further on.
INSTANTIATE_TEST_SUITE_P(
    Platforms, GettingOnRows,
    ::testing::Values(GettingOnCase{0.48f, 0.48f, 0, true}, GettingOnCase{0.64f, 0.3f, 0, true},
                      GettingOnCase{0.48f, 0.8f, 0, false}, GettingOnCase{0.8f, 0.1f, 0, false},
                      GettingOnCase{0.48f, 0.7f, -0.5f, true}, GettingOnCase{0.48f, 0.15f, 0.5f, true},
                      GettingOnCase{0.48f, 0.48f, 0.5f, false}));

struct JumpOffCase {
    const char* name;
    Vector2 path;  // the platform's way, at 0.6 units/s
};

void PrintTo(const JumpOffCase& c, std::ostream* os) {
    *os << c.name;
}

class JumpOffRows : public PlatformTest, public ::testing::WithParamInterface<JumpOffCase> {};

TEST_P(JumpOffRows, AJumpFromAMovingPlatformIsTheHerosOwn) {
    const JumpOffCase& c = GetParam();
    Load();
    MovingPlatform& p = Platform("Platform", {2, 1}, c.path, 0.6f);
    p.speed = 0;
    Frames(1);
    StandHeroOn(p);
    Frames(10);
    p.speed = 0.6f;
    Frames(10);
    float feet = HeroFeet();
    keys().Tap(engine::Key::Space);
    float highest = feet;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (i > 2 && heroMover().collisions.below) break;  // landed again
        highest = std::max(highest, HeroFeet());
    }
    // The same 0.33 as a standing jump from the ground, from wherever he leaves the platform:
    // it neither throws him higher going up nor holds him back going down.
    EXPECT_NEAR(highest - feet, 0.327f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Platforms, JumpOffRows,
                         ::testing::Values(JumpOffCase{"standing", {0, 0}}, JumpOffCase{"rising", {0, 1}},
                                           JumpOffCase{"sinking", {0, -1}}, JumpOffCase{"sideways", {1, 0}}),
                         [](const ::testing::TestParamInfo<JumpOffCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace platform_test
