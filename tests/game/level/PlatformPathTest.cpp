// How a moving platform travels its waypoints: back and forth or round, pausing, eased, and
// what it makes of a path without length.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/game/level/PlatformFixture.h"

namespace platform_test {
namespace {

/// The platform's x each frame for `frames` frames.
std::vector<float> Track(PlatformTest& t, MovingPlatform& p, int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
        t.Frames(1);
        xs.push_back(PlatformTest::At(p).x);
    }
    return xs;
}

/// The frame index at which x first stands at `target` (to float noise) from `from` on.
int Reaches(const std::vector<float>& xs, float target, int from = 0) {
    for (int i = from; i < int(xs.size()); ++i)
        if (std::fabs(xs[size_t(i)] - target) < 1.5e-6f) return i;
    return -1;
}

TEST_F(PlatformTest, ABackAndForthPlatformPausesAtEachEnd) {
    Load();
    // 1 unit at 1 unit/s: a second each way, half a second at each end.
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {1, 0}, 1);
    p.waitTime = 0.5f;
    std::vector<float> xs = Track(*this, p, 300);
    int there = Reaches(xs, 6);
    EXPECT_NEAR(there, 59, 1) << "a second out";
    int leaves = there;
    while (leaves + 1 < int(xs.size()) && std::fabs(xs[size_t(leaves + 1)] - 6) < 1.5e-6f) ++leaves;
    EXPECT_NEAR(leaves - there, 30, 1) << "half a second at the far end";
    int back = Reaches(xs, 5, leaves + 1);
    EXPECT_NEAR(back - leaves, 60, 1) << "a second back";
    int again = back;
    while (again + 1 < int(xs.size()) && std::fabs(xs[size_t(again + 1)] - 5) < 1.5e-6f) ++again;
    EXPECT_NEAR(again - back, 30, 1) << "half a second at the start";
    EXPECT_GT(xs[size_t(again + 10)], 5.1f) << "and out again";
    for (float x : xs) {
        EXPECT_GE(x, 5 - 1e-4f);
        EXPECT_LE(x, 6 + 1e-4f);
    }
}

struct EaseCase {
    float easeAmount;
    float firstStep;   // displacement of its first moving frame, units
    float middleStep;  // of the frame halfway along
};

class EaseRows : public PlatformTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseRows, EasingShapesTheSpeedAlongASegmentButNotItsLength) {
    const EaseCase& c = GetParam();
    Load();
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {1, 0}, 1);
    p.easeAmount = c.easeAmount;
    std::vector<float> xs = Track(*this, p, 70);
    EXPECT_NEAR(xs[0] - 5, c.firstStep, 2e-4f);
    EXPECT_NEAR(xs[30] - xs[29], c.middleStep, 2e-4f);
    EXPECT_NEAR(Reaches(xs, 6), 59, 1) << "a second, eased or not";
    for (size_t i = 1; i < 59; ++i) EXPECT_GT(xs[i], xs[i - 1]) << "never stops or turns midway";
}

// Ease(x) = x^a / (x^a + (1 - x)^a), a = easeAmount + 1, stepped by 1/60 of the segment.
INSTANTIATE_TEST_SUITE_P(Platforms, EaseRows,
                         ::testing::Values(EaseCase{0, 1.0f / 60, 1.0f / 60},
                                           // 1/3482 in the first 60th, twice the mean speed midway
                                           EaseCase{1, 0.000287f, 0.03330f},
                                           EaseCase{2, 0.0000049f, 0.04985f}));

TEST_F(PlatformTest, ALoopGoesOnFromTheLastWaypointToTheFirst) {
    Load();
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {1, 0}, 1);
    p.localWaypoints.push_back({1, 1, 0});
    p.cyclic = true;
    // 1 s to (6, 0.5), 1 s to (6, 1.5), then 1.41 s diagonally back to the start; each
    // arrival may take one frame more, as 60 steps of a 60th add up to a hair under 1.
    Frames(61);
    EXPECT_NEAR(At(p).x, 6, 1e-4);
    EXPECT_LT(At(p).y, 0.52f);
    Frames(61);
    EXPECT_NEAR(At(p).x, 6, 1e-4);
    EXPECT_GT(At(p).y, 1.48f);
    Frames(86);
    EXPECT_LT(At(p).x, 5.03f);
    EXPECT_LT(At(p).y, 0.53f);
    Frames(20);
    EXPECT_GT(At(p).x, 5.2f) << "out along the first segment again";
    EXPECT_NEAR(At(p).y, 0.5f, 1e-4);
}

TEST_F(PlatformTest, ABackAndForthPathOfThreeTurnsAtItsEnds) {
    Load();
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {1, 0}, 1);
    p.localWaypoints.push_back({2, 0, 0});
    std::vector<float> xs = Track(*this, p, 300);
    int far = Reaches(xs, 7);
    EXPECT_NEAR(far, 119, 2);
    int home = Reaches(xs, 5, far);
    EXPECT_NEAR(home - far, 120, 2) << "back through the middle waypoint";
    for (float x : xs) EXPECT_LE(x, 7 + 1e-4f);
}

struct BadPathCase {
    const char* name;
    std::vector<Vector3> waypoints;
    bool warned;
    bool travels;  // reaches x = 6 within 3 s and comes back
};

void PrintTo(const BadPathCase& c, std::ostream* os) {
    *os << c.name;
}

class BadPathRows : public PlatformTest, public ::testing::WithParamInterface<BadPathCase> {};

TEST_P(BadPathRows, APathWithoutLengthIsStoodStillOrPassedAtOnce) {
    const BadPathCase& c = GetParam();
    Load();
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {1, 0}, 1);
    p.localWaypoints = c.waypoints;
    std::vector<float> xs = Track(*this, p, 180);
    int far = Reaches(xs, 6);
    EXPECT_EQ(far >= 0, c.travels);
    if (c.travels) {
        EXPECT_GE(Reaches(xs, 5, far), 0);
    } else {
        for (float x : xs) ASSERT_EQ(x, 5.0f);
    }
    EXPECT_EQ(At(p).y, 0.5f);
    EXPECT_EQ(runner.scene().log().ContainsError("fewer than two waypoints"), c.warned);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, BadPathRows,
    ::testing::Values(BadPathCase{"none", {}, true, false}, BadPathCase{"one", {{0, 0, 0}}, true, false},
                      BadPathCase{"two equal", {{0, 0, 0}, {0, 0, 0}}, false, false},
                      BadPathCase{"a repeated waypoint", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, false, true}),
    [](const ::testing::TestParamInfo<BadPathCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
}  // namespace platform_test
