// The controls page: reached from the title's own button, the settings screen and the pause
// screen (by a tap and by keys), it lists every action with the keys the hero reads, and
// "back" (its button, Escape) closes it and leaves the screen under it as it was.
#include <gtest/gtest.h>

#include "engine/input/InputDevice.h"
#include "engine/ui/Selectable.h"
#include "game/controls/PlayPause.h"
#include "tests/game/scenes/MenuRunner.h"

namespace {

using engine::Key;
using scenes_tests::MenuRunner;

TEST(ControlsPageTest, TheTitleAndTheSettingsOpenItAndBackOrEscapeCloseIt) {
    const struct {
        const char* scene;
        int settle;  // frames until the screen's buttons are up
    } cases[] = {{"Entry", 150}, {"Settings", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        MenuRunner r;
        ASSERT_TRUE(r.Load(c.scene));
        r.Frames(c.settle);
        EXPECT_FALSE(r.Shown("Controls Page"));
        r.Tap("Canvas/Controls");
        ASSERT_TRUE(r.Shown("Controls Page"));
        EXPECT_EQ(r.TextOf("Controls Page/Jump/Keys"), "SPACE  UP  W  Z");
        EXPECT_EQ(r.TextOf("Controls Page/Throw/Keys"), "F  X  SHIFT");
        EXPECT_EQ(r.TextOf("Controls Page/Run/Keys"), "LEFT  RIGHT  A  D");
        r.Tap("Controls Page/Back");
        EXPECT_FALSE(r.Shown("Controls Page"));
        r.Tap("Canvas/Controls");
        r.Press(Key::Escape);
        EXPECT_FALSE(r.Shown("Controls Page"));
        EXPECT_EQ(r.SceneName(), c.scene) << "Escape closed the page, not the screen";
    }
}

TEST(ControlsPageTest, TheTitlesButtonIsItsOwnAndReachableByKeys) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Entry"));
    r.Frames(150);
    auto& nav = r.scene().System<engine::UiSystem>()->navigator();
    nav.Focus(r.Object("Canvas/Controls").GetComponent<engine::Selectable>());
    r.Press(Key::Down);  // shows the focus
    ASSERT_EQ(&nav.focused()->gameObject(), r.FindAny("Canvas/Controls"));
    r.Press(Key::Return);
    EXPECT_TRUE(r.Shown("Controls Page"));
    r.Press(Key::Down);  // the focus moves onto the page, which covers the menu
    EXPECT_EQ(&nav.focused()->gameObject(), r.FindAny("Controls Page/Back"));
    r.Press(Key::Return);
    EXPECT_FALSE(r.Shown("Controls Page"));
}

TEST(ControlsPageTest, ThePauseScreenOpensItByKeysAndEscapeClosesItStillPaused) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(30);
    r.Press(Key::Escape);
    ASSERT_TRUE(game::PlayPause::paused);
    auto& nav = r.scene().System<engine::UiSystem>()->navigator();
    r.Press(Key::Down);
    for (int i = 0; i < 4 && nav.focused() && nav.focused()->gameObject().name() != "Controls"; ++i)
        r.Press(Key::Right);
    ASSERT_NE(nav.focused(), nullptr);
    ASSERT_EQ(nav.focused()->gameObject().name(), "Controls");
    r.Press(Key::Return);
    ASSERT_TRUE(r.Shown("Canvas/Controls Page"));
    EXPECT_EQ(r.TextOf("Canvas/Controls Page/Pause/Keys"), "ESCAPE");
    r.Press(Key::Escape);
    EXPECT_FALSE(r.Shown("Canvas/Controls Page"));
    EXPECT_TRUE(game::PlayPause::paused);
    r.Press(Key::Escape);
    EXPECT_FALSE(game::PlayPause::paused);
}

}  // namespace
