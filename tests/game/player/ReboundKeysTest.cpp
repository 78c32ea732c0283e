// Keys the player chose work in play: a rebound run key runs and the key it replaced no
// longer does, a rebound jump key and pad button jump, and on the skateboard the rebound run
// keys choose the speed.
#include "game/controls/BindingsSystem.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

using engine::Key;
using engine::KeySource;
using game::Action;

struct ReboundKeysTest : HeroTest {
    /// Changes the bindings as the controls page does, before the level loads.
    void Rebind(const std::function<void(game::ActionBindings&)>& change) {
        auto* system = runner.scene().System<game::BindingsSystem>();
        game::ActionBindings b = system->bindings();
        change(b);
        system->Set(b);
    }
    void TearDown() override {
        runner.scene().System<game::BindingsSystem>()->Set(game::ActionBindings::Defaults());
    }
};

TEST_F(ReboundKeysTest, ARunKeyPutInAsPlaceRunsAndTheOneItReplacedDoesNot) {
    Rebind([](game::ActionBindings& b) { b.BindKey(Action::Left, 1, Key::J); });  // A's place
    Load();
    keys().KeyDown(Key::J);
    Frames(20);
    EXPECT_EQ(PlayerController::input.x, -1);
    EXPECT_LT(PlayerController::velocity.x, -0.5f);
    keys().KeyUp(Key::J);
    Load();
    keys().KeyDown(Key::A);
    Frames(20);
    EXPECT_EQ(PlayerController::input.x, 0) << "A is no run key now";
    keys().KeyUp(Key::A);
}

TEST_F(ReboundKeysTest, AReboundJumpKeyAndPadButtonJumpAndTheOldOnesDoNot) {
    Rebind([](game::ActionBindings& b) {
        b.BindKey(Action::Jump, 0, Key::K);  // Space's place
        b.BindPad(Action::Jump, Key::GamepadY);
    });
    const struct {
        const char* name;
        Key key;
        KeySource source;
        bool jumps;
    } cases[] = {{"K", Key::K, KeySource::Keyboard, true},
                 {"pad Y", Key::GamepadY, KeySource::GamepadButton, true},
                 {"Space", Key::Space, KeySource::Keyboard, false},
                 {"pad A", Key::GamepadA, KeySource::GamepadButton, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        keys().SetKey(c.key, true, c.source);
        keys().SetKey(c.key, false, c.source);
        Frames(1);
        EXPECT_EQ(PlayerController::velocity.y > 2.0f, c.jumps);
    }
}

TEST_F(ReboundKeysTest, OnTheSkateboardTheReboundRunKeysChooseTheSpeed) {
    Rebind([](game::ActionBindings& b) {
        b.BindKey(Action::Right, 1, Key::L);  // D's place
        b.BindKey(Action::Left, 1, Key::J);   // A's place
    });
    const struct {
        Key key;
        float speed;
    } cases[] = {{Key::L, 1.5f}, {Key::J, 0.7f}, {Key::D, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::KeyName(c.key));
        Load();
        PlayerController::skating = true;
        keys().KeyDown(c.key);
        Frames(30);
        EXPECT_EQ(hero->moveSpeed, c.speed);
        keys().KeyUp(c.key);
        PlayerController::skating = false;
    }
}

TEST_F(ReboundKeysTest, APadsStickRunsWhateverTheArrowsAreBoundTo) {
    Rebind([](game::ActionBindings& b) {
        b.BindKey(Action::Left, 0, Key::J);  // the left arrow's place
        b.BindKey(Action::Right, 0, Key::L);
    });
    for (auto [source, runs] :
         {std::pair{KeySource::Keyboard, false}, std::pair{KeySource::GamepadStick, true}}) {
        SCOPED_TRACE(runs ? "stick" : "keyboard arrow");
        Load();
        keys().SetKey(Key::Left, true, source);
        Frames(20);
        EXPECT_EQ(PlayerController::input.x, runs ? -1 : 0);
        keys().SetKey(Key::Left, false, source);
    }
}

}  // namespace
}  // namespace hero_test
