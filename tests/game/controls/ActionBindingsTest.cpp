// The bindings themselves: the usual keys, a key or pad button that another action holds
// moving over with the replaced one going back, and the stored text read back, a damaged
// text named with its file and its action keeping the usual keys.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/controls/ActionBindings.h"
#include "tests/support/TestEnv.h"

namespace {

using engine::Key;
using game::Action;
using game::ActionBindings;
using game::Binding;

// Checks the table that ties each action to a few keyboard slots and one pad button. BindKey and
// BindPad change one slot and return the action that had to give up the key, or nothing. Write
// stores the table in the settings and Read builds it again, falling back to Defaults action by
// action, so the tests compare whole tables or single actions with the defaults.
TEST(ActionBindings, TheUsualKeysAreTheGamesOwnAndThePadsABXAndStart) {
    const struct {
        Action action;
        Binding want;
    } cases[] = {
        {Action::Left, {{Key::Left, Key::A}, Key::None}},
        {Action::Right, {{Key::Right, Key::D}, Key::None}},
        {Action::Jump, {{Key::Space, Key::Up, Key::W, Key::Z}, Key::GamepadA}},
        {Action::Throw, {{Key::F, Key::X, Key::LeftShift, Key::RightShift}, Key::GamepadX}},
        {Action::Pause, {{Key::Escape, Key::P}, Key::GamepadStart}},
    };
    ActionBindings d = ActionBindings::Defaults();
    for (const auto& c : cases) EXPECT_EQ(d.of(c.action), c.want) << ActionBindings::Name(c.action);
}

TEST(ActionBindings, ATakenKeyOrButtonMovesOverAndTheOtherActionTakesTheReplacedOne) {
    ActionBindings b = ActionBindings::Defaults();
    // Jump's slot 0 held Space and Pause's slot 1 held P. The two change places, and the call
    // returns Pause as the action that was affected.
    EXPECT_EQ(b.BindKey(Action::Jump, 0, Key::P), Action::Pause);
    EXPECT_EQ(b.of(Action::Jump).keys[0], Key::P);
    EXPECT_EQ(b.of(Action::Pause).keys[1], Key::Space) << "Space went where P was";
    EXPECT_EQ(b.BindKey(Action::Left, 2, Key::K), std::nullopt) << "a free key moves nothing";
    EXPECT_EQ(b.BindPad(Action::Throw, Key::GamepadA), Action::Jump);
    EXPECT_EQ(b.of(Action::Jump).pad, Key::GamepadX);
    // A refused key returns nothing, just as a free one does, so only the unchanged slot shows
    // that it was refused.
    EXPECT_EQ(b.BindKey(Action::Left, 0, Key::GamepadB), std::nullopt);
    EXPECT_EQ(b.of(Action::Left).keys[0], Key::Left) << "a pad button is no keyboard key";
    EXPECT_EQ(b.BindPad(Action::Left, Key::K), std::nullopt);
    EXPECT_EQ(b.of(Action::Left).pad, Key::None) << "nor a key a pad button";
}

TEST(ActionBindings, StoredBindingsReadBackAndADamagedOneIsNamedAndKeepsTheUsualKeys) {
    testing_support::TempFolder data;
    engine::Log log;
    log.SetEcho(false);
    engine::Settings settings(data.path() / "settings.json", log);
    EXPECT_EQ(ActionBindings::Read(settings, &log), ActionBindings::Defaults()) << "nothing stored";
    ActionBindings mine = ActionBindings::Defaults();
    // Slot 3 held RightShift, which the stored text below no longer lists.
    mine.BindKey(Action::Throw, 3, Key::K);
    mine.BindPad(Action::Pause, Key::GamepadBack);
    mine.Write(settings);
    // The keys stand in slot order with spaces between, then a bar and the pad button.
    EXPECT_EQ(settings.GetString("bindThrow"), "F X LeftShift K | GamepadX");
    EXPECT_EQ(ActionBindings::Read(settings, &log), mine);
    // Neither the missing settings file nor the missing entries count as damage, so nothing has
    // been logged so far.
    EXPECT_TRUE(log.Lines().empty());

    // Wobble names no key. That one word costs Jump its whole entry, including the valid Space and
    // GamepadA, while the other actions keep theirs.
    settings.SetString("bindJump", "Space Wobble | GamepadA");
    ActionBindings read = ActionBindings::Read(settings, &log);
    EXPECT_EQ(read.of(Action::Jump), ActionBindings::Defaults().of(Action::Jump));
    EXPECT_EQ(read.of(Action::Throw), mine.of(Action::Throw)) << "the good ones are kept";
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("settings.json"), std::string::npos) << line;
    EXPECT_NE(line.find("bindJump"), std::string::npos) << line;
    EXPECT_NE(line.find("Wobble"), std::string::npos) << line;
}

}  // namespace
