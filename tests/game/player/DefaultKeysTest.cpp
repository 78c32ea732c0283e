// Every usual key of an action does what the action does: the jump on Space, Up, W and Z, the
// throw and the sprint on F, X and either Shift; A and D run, and on the skateboard they
// choose the speed.
#include "game/controls/Controls.h"
#include "game/player/Projectile.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;

struct KeyCase {
    const char* name;
    Key key;
};

TEST_F(HeroTest, EachJumpKeyJumpsFromTheGround) {
    const KeyCase cases[] = {{"Space", Key::Space}, {"Up", Key::Up}, {"W", Key::W}, {"Z", Key::Z}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        keys().Tap(c.key);
        Frames(1);
        EXPECT_GT(PlayerController::velocity.y, 2.0f);
        EXPECT_EQ(Sounding("jumpLow"), 1);
    }
}

TEST_F(HeroTest, EachThrowKeySprintsWhileHeldAndThrowsOncePerPress) {
    const KeyCase cases[] = {
        {"F", Key::F}, {"X", Key::X}, {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        PlayerController::projectileNo = 1;
        keys().KeyDown(Key::Right);
        keys().KeyDown(c.key);
        Frames(1);
        EXPECT_EQ(Count("Projectile"), 1);
        EXPECT_EQ(Sounding("shoot"), 1);
        Frames(30);
        EXPECT_EQ(hero->moveSpeed, 1.5f);
        EXPECT_LE(Count("Projectile"), 1) << "a held key is one throw";
        keys().KeyUp(c.key);
        keys().KeyUp(Key::Right);
        Frames(2);
    }
}

TEST_F(HeroTest, AAndDRunAndOnTheSkateboardChooseTheSpeed) {
    const struct {
        const char* name;
        Key key;
        float direction, skatingSpeed;
    } cases[] = {{"D", Key::D, 1, 1.5f}, {"A", Key::A, -1, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        keys().KeyDown(c.key);
        Frames(20);
        EXPECT_EQ(PlayerController::input.x, c.direction);
        PlayerController::skating = true;
        Frames(5);
        EXPECT_EQ(PlayerController::input.x, 1) << "the board always runs right";
        EXPECT_EQ(hero->moveSpeed, c.skatingSpeed);
        keys().KeyUp(c.key);
        PlayerController::skating = false;
        Frames(1);
    }
}

}  // namespace
}  // namespace hero_test
