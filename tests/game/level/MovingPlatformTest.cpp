// Moving platforms with the real hero on them: what they carry, push and leave alone, when they
// start, and the ends of bonus and destroyable platforms.
#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "game/items/Key.h"
#include "tests/game/level/PlatformFixture.h"

namespace platform_test {
namespace {

enum class Outcome {
    Rides,           // moves with the platform, feet on its top, standing on ground
    PushedAhead,     // the platform's leading side stays against his
    NotLifted,       // the platform rises through him and he does not go up with it
    NotPushedTwice,  // a corner found by both rays moves him once: down, not sideways
};

struct PassengerCase {
    const char* name;
    const char* platform;  // fixture template
    Vector2 at;            // the platform's start
    Vector2 path;          // its second waypoint, relative to the start
    bool heroOnTop;        // else he stands on the ground at heroX
    float heroX;
    Outcome outcome;
};

void PrintTo(const PassengerCase& c, std::ostream* os) {
    *os << c.name;
}

class PassengerRows : public PlatformTest, public ::testing::WithParamInterface<PassengerCase> {};

TEST_P(PassengerRows, ThePlatformMovesItsPassengerThroughHisOwnController) {
    const PassengerCase& c = GetParam();
    Load();
    // 0.6 units/s along a straight segment: 0.01 units a frame.
    MovingPlatform& p = Platform(c.platform, c.at, c.path, 0.6f);
    bool settle = c.outcome == Outcome::Rides || c.outcome == Outcome::PushedAhead;
    if (settle) p.speed = 0;
    if (c.heroOnTop) {
        Frames(1);  // the platform starts: its box has its place
        StandHeroOn(p);
    } else {
        PlaceHero(c.heroX, 0);
    }
    if (settle) {
        Frames(20);
        p.speed = 0.6f;
    }
    Vector3 hero0 = At(*hero);
    Vector3 platform0 = At(p);

    switch (c.outcome) {
        case Outcome::Rides:
            for (int i = 0; i < 30; ++i) {
                Frames(1);
                ASSERT_NEAR(HeroFeet(), Box(p).max().y, 1e-4) << "frame " << i << ": feet on its top";
                ASSERT_TRUE(heroMover().collisions.below) << "frame " << i;
            }
            EXPECT_NEAR(At(*hero).x - hero0.x, At(p).x - platform0.x, 1e-4);
            EXPECT_NEAR(At(*hero).y - hero0.y, At(p).y - platform0.y, 1e-4);
            EXPECT_GT((At(p) - platform0).Length(), 0.29f);
            break;
        case Outcome::PushedAhead: {
            float side = c.path.x > 0 ? 1.0f : -1.0f;
            for (int i = 0; i < 30; ++i) Frames(1);
            float lead = side > 0 ? Box(p).max().x : Box(p).min().x;
            float back = side > 0 ? Box(*hero).min().x : Box(*hero).max().x;
            EXPECT_NEAR(back, lead, 1e-4) << "pushed by the displacement less the gap";
            EXPECT_GT((At(*hero).x - hero0.x) * side, 0.2f);
            EXPECT_NEAR(HeroFeet(), 0, 1e-4) << "pushed along the ground";
            break;
        }
        case Outcome::NotLifted:
            for (int i = 0; i < 10; ++i) {
                Frames(1);
                ASSERT_LE(At(*hero).y, hero0.y + 1e-6) << "frame " << i;
            }
            EXPECT_GT(At(p).y - platform0.y, 0.09f);
            break;
        case Outcome::NotPushedTwice:
            Frames(1);
            ASSERT_EQ(p.passengerMovement.size(), 1u);
            EXPECT_EQ(p.passengerMovement[0].transform.Get(), &hero->gameObject());
            EXPECT_TRUE(p.passengerMovement[0].moveBeforePlatform);
            EXPECT_FALSE(p.passengerMovement[0].standingOnPlatform);
            EXPECT_NEAR(At(*hero).x, hero0.x, 1e-5) << "the horizontal rays leave him to the vertical ones";
            EXPECT_GT(At(p).x, platform0.x);
            break;
    }
}

// The hero is 0.14 wide and 0.26 tall; standing on the ground at x his box spans x ± 0.07 and
// y 0 to 0.26. Platform boxes: 0.48 × 0.1, one-way 0.32 × 0.08.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PassengerRows,
    ::testing::Values(
        PassengerCase{"lifting", "Platform", {2, 0.5f}, {0, 1}, true, 0, Outcome::Rides},
        PassengerCase{"lowering", "Platform", {2, 1}, {0, -0.6f}, true, 0, Outcome::Rides},
        PassengerCase{"carried right", "Platform", {2, 0.5f}, {1, 0}, true, 0, Outcome::Rides},
        PassengerCase{"carried left", "Platform", {2, 0.5f}, {-1, 0}, true, 0, Outcome::Rides},
        PassengerCase{"carried up and right", "Platform", {2, 0.5f}, {1, 1}, true, 0, Outcome::Rides},
        PassengerCase{"carried down and left", "Platform", {2, 1}, {-0.6f, -0.6f}, true, 0, Outcome::Rides},
        // Right edge at 1.88, 0.05 short of his left side at 1.93.
        PassengerCase{"pushed right", "Platform", {1.64f, 0.1f}, {1, 0}, false, 2, Outcome::PushedAhead},
        // Left edge at 2.12, 0.05 short of his right side at 2.07.
        PassengerCase{"pushed left", "Platform", {2.36f, 0.1f}, {-1, 0}, false, 2, Outcome::PushedAhead},
        // Its bottom-right corner 0.03 inside his top-left one, going down and right.
        PassengerCase{"corner not pushed twice",
                      "Platform",
                      {1.72f, 0.28f},
                      {0.6f, -0.6f},
                      false,
                      2,
                      Outcome::NotPushedTwice},
        PassengerCase{"one-way lifting", "OneWayPlatform", {2, 0.5f}, {0, 1}, true, 0, Outcome::Rides},
        PassengerCase{"one-way lowering", "OneWayPlatform", {2, 1}, {0, -0.6f}, true, 0, Outcome::Rides},
        PassengerCase{"one-way carried right", "OneWayPlatform", {2, 0.5f}, {1, 0}, true, 0, Outcome::Rides},
        // Spanning y 0.11 to 0.19, across his legs: he is not wholly above it.
        PassengerCase{"one-way rising through him",
                      "OneWayPlatform",
                      {2, 0.15f},
                      {0, 1},
                      false,
                      2,
                      Outcome::NotLifted}),
    [](const ::testing::TestParamInfo<PassengerCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ' || ch == '-') ch = '_';
        return name;
    });

TEST_F(PlatformTest, TheSamePlatformNotOneWayLiftsHimFromInside) {
    Load();
    PlaceHero(2, 0);
    MovingPlatform& p = Platform("OneWayPlatform", {2, 0.15f}, {0, 1}, 0.6f);
    p.oneWayPlatform = false;
    float y = At(*hero).y;
    Frames(3);
    EXPECT_GT(At(*hero).y, y + 0.02f) << "where the one-way case above leaves him be";
}

TEST_F(PlatformTest, ACarriedHeroStillStopsAtACeiling) {
    Load();
    // The ceiling's underside is at 1.2: the hero's head meets it when his feet are at 0.94.
    MovingPlatform& p = Platform("Platform", {22, 0.5f}, {0, 2}, 0.6f);
    p.speed = 0;
    Frames(1);
    StandHeroOn(p);
    Frames(5);
    p.speed = 0.6f;
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, Box(*hero).max().y);
    }
    EXPECT_LE(highest, 1.2f + 1e-4f);
    EXPECT_NEAR(highest, 1.2f, 0.02f);
}

TEST_F(PlatformTest, AnObjectWithoutARaycastControllerIsSkipped) {
    Load();
    MovingPlatform& p = Platform("Platform", {2, 0.5f}, {0, 1}, 0.6f);
    p.speed = 0;
    Frames(1);
    engine::GameObject& crate = Make("Crate", 1.9f, Box(p).max().y + 0.1f);
    StandHeroOn(p);
    hero->transform().SetPosition({2.1f, At(*hero).y, 0});
    Frames(2);
    p.speed = 0.6f;
    float crateY = crate.transform().position().y;
    float heroY = At(*hero).y;
    Frames(10);
    EXPECT_NEAR(crate.transform().position().y, crateY, 1e-6) << "found by the rays but not moved";
    EXPECT_NEAR(At(*hero).y - heroY, 0.1f, 1e-3) << "the hero beside it rides on";
}

struct TouchCase {
    const char* name;
    bool customRay;
    Vector2 heroAt;  // the hero's feet where he crosses the detection ray
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchRows : public PlatformTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchRows, ItWaitsForTheHeroThenMovesForGood) {
    const TouchCase& c = GetParam();
    Load();
    MovingPlatform& p = Platform("Platform", {3, 0.5f}, {0, 1}, 0.6f);
    p.onTouchMovement = true;
    if (c.customRay) {
        // A line 0.6 long, 0.1 above the ground, starting 1.5 left of the platform.
        p.customizableRay = true;
        p.customRayPosition = {-1.5f, -0.4f, 0};
        p.customRayLength = 0.6f;
    }
    Frames(90);
    EXPECT_FALSE(p.canMove);
    EXPECT_EQ(At(p).y, 0.5f) << "not yet";

    PlaceHero(c.heroAt.x, c.heroAt.y);
    Frames(1);
    EXPECT_TRUE(p.canMove);
    EXPECT_EQ(At(p).y, 0.5f) << "it moves from the next frame";
    Frames(1);
    EXPECT_NEAR(At(p).y, 0.51f, 1e-4);

    PlaceHero(0, 0);  // gone again: it goes on all the same
    Frames(30);
    EXPECT_TRUE(p.canMove);
    EXPECT_NEAR(At(p).y, 0.81f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TouchRows,
                         ::testing::Values(TouchCase{"the line along its top", false, {3.1f, 0.55f}},
                                           TouchCase{"a custom ray", true, {1.7f, 0}}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) {
                             return info.param.customRay ? std::string("custom") : std::string("top");
                         });

TEST_F(PlatformTest, TheHeroBesideTheLineDoesNotStartIt) {
    Load();
    MovingPlatform& p = Platform("Platform", {3, 0.5f}, {0, 1}, 0.6f);
    p.onTouchMovement = true;
    PlaceHero(3, 0);  // under it, clear of the line 0.02 above its top
    Frames(60);
    EXPECT_FALSE(p.canMove);
    EXPECT_EQ(At(p).y, 0.5f);
}

TEST_F(PlatformTest, ABonusPlatformCarriesOneLastTimeThenVanishesWhenTheKeyIsTaken) {
    Load();
    MovingPlatform& p = Platform("Platform", {2, 0.5f}, {0, 1}, 0.6f);
    p.bonusPlatform = true;
    p.speed = 0;
    Frames(1);
    StandHeroOn(p);
    Frames(5);
    p.speed = 0.6f;
    Frames(10);
    ASSERT_NE(runner.Find("Platform"), nullptr) << "no key yet";
    float y = At(*hero).y;
    game::Key::enableBonusStage = true;
    Frames(1);
    EXPECT_NEAR(At(*hero).y - y, 0.01f, 1e-4) << "lifted in its last frame";
    EXPECT_EQ(runner.Find("Platform"), nullptr) << "gone at the end of that frame";
    Frames(10);
    EXPECT_LT(At(*hero).y, y) << "nothing holds him up any more";
}

TEST_F(PlatformTest, ADestroyablePlatformGoesItsTimeAfterItFirstMoves) {
    Load();
    MovingPlatform& p = Platform("Platform", {5, 0.5f}, {0, 1}, 0.6f);
    p.destroyable = true;
    p.destroyTime = 1;
    p.onTouchMovement = true;
    Frames(120);
    ASSERT_NE(runner.Find("Platform"), nullptr) << "waiting for the hero does not count";
    StandHeroOn(p);
    Frames(1);  // the ray finds him; it moves from the next frame
    Frames(59);
    EXPECT_NE(runner.Find("Platform"), nullptr) << "not yet";
    Frames(2);
    EXPECT_EQ(runner.Find("Platform"), nullptr) << "a second after its first moving frame";
}

}  // namespace
}  // namespace platform_test
