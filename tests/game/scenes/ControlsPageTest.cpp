// The controls page: reached from the title's own button, the settings screen and the pause
// screen (by a tap and by keys), it lists every action with the keys and pad button bound to
// it, and "back" (its button, Escape) closes it and leaves the screen under it as it was.
#include <gtest/gtest.h>

#include "engine/input/InputDevice.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/controls/ControlsPage.h"
#include "game/controls/PlayPause.h"
#include "tests/game/scenes/MenuRunner.h"

namespace {

using engine::Key;
using scenes_tests::MenuRunner;

// The first level, paused by Escape.
void PauseFirstLevel(MenuRunner& r) {
    // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(30);
    r.Press(Key::Escape);
    ASSERT_TRUE(game::PlayPause::paused);
}

// A row of the page as it reads: its four keys, then its pad button.
std::string Row(MenuRunner& r, const std::string& row) {
    // The result looks like "RIGHT D - - | -": each key label is followed by a space, then comes
    // the bar and the pad label. An unbound place reads "-".
    std::string text;
    for (int i = 1; i <= 4; ++i) text += r.TextOf(row + "/Key " + std::to_string(i) + "/Label") + " ";
    return text + "| " + r.TextOf(row + "/Pad/Label");
}

// The page is opened twice in each scene, so that its Back button and Escape are each seen to
// close it. The scene name is compared at the end because a single Escape must not reach the
// screen underneath too.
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
        EXPECT_EQ(Row(r, "Controls Page/Jump"), "SPACE UP W Z | A");
        EXPECT_EQ(Row(r, "Controls Page/Throw"), "F X SHIFT SHIFT | X");
        EXPECT_EQ(Row(r, "Controls Page/Left"), "LEFT A - - | -");
        EXPECT_EQ(Row(r, "Controls Page/Right"), "RIGHT D - - | -");
        EXPECT_EQ(Row(r, "Controls Page/Pause"), "ESC P - - | START");
        r.Tap("Controls Page/Back");
        EXPECT_FALSE(r.Shown("Controls Page"));
        r.Tap("Canvas/Controls");
        r.Press(Key::Escape);
        EXPECT_FALSE(r.Shown("Controls Page"));
        EXPECT_EQ(r.SceneName(), c.scene) << "Escape closed the page, not the screen";
    }
}

// The focus is set directly on the button, so the test does not depend on where the layout places
// it among its neighbours.
TEST(ControlsPageTest, TheTitlesButtonIsItsOwnAndReachableByKeys) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Entry"));
    r.Frames(150);
    auto& nav = r.scene().System<engine::UiSystem>()->navigator();
    nav.Focus(r.Object("Canvas/Controls").GetComponent<engine::Selectable>());
    // While the focus is hidden, the first arrow key only makes it visible. It stays on the same
    // button, which the next line checks; only then does Return press the button meant here.
    r.Press(Key::Down);  // shows the focus
    ASSERT_EQ(&nav.focused()->gameObject(), r.FindAny("Canvas/Controls"));
    r.Press(Key::Return);
    EXPECT_TRUE(r.Shown("Controls Page"));
    // Opening the page does not have to move the focus by itself; the check comes after one more
    // key. Looking for a ControlsPage among the parents accepts any control of the page, so the
    // order of its table can change.
    r.Press(Key::Down);  // the focus moves onto the page, which covers the menu
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_NE(nav.focused()->gameObject().GetComponentInParent<game::ControlsPage>(), nullptr);
    nav.Focus(r.Object("Controls Page/Back").GetComponent<engine::Selectable>());
    r.Press(Key::Return);
    EXPECT_FALSE(r.Shown("Controls Page"));
}

TEST(ControlsPageTest, ThePauseScreenOpensItByKeysAndEscapeClosesItStillPaused) {
    MenuRunner r;
    ASSERT_NO_FATAL_FAILURE(PauseFirstLevel(r));
    auto& nav = r.scene().System<engine::UiSystem>()->navigator();
    r.Press(Key::Down);
    // Walks right until the button named "Controls" has the focus, at most four presses. The loop
    // also ends when nothing is focused; the two asserts below then tell a lost focus from a
    // button that was not reached.
    for (int i = 0; i < 4 && nav.focused() && nav.focused()->gameObject().name() != "Controls"; ++i)
        r.Press(Key::Right);
    ASSERT_NE(nav.focused(), nullptr);
    ASSERT_EQ(nav.focused()->gameObject().name(), "Controls");
    r.Press(Key::Return);
    ASSERT_TRUE(r.Shown("Canvas/Controls Page"));
    EXPECT_EQ(Row(r, "Canvas/Controls Page/Pause"), "ESC P - - | START");
    // Two presses of the same key do different things in turn: the first closes the page and
    // leaves the level paused, the second reaches the pause screen and resumes.
    r.Press(Key::Escape);
    EXPECT_FALSE(r.Shown("Canvas/Controls Page"));
    EXPECT_TRUE(game::PlayPause::paused);
    r.Press(Key::Escape);
    EXPECT_FALSE(game::PlayPause::paused);
}

// The page on the settings screen, open.
struct OpenPage {
    MenuRunner r;
    // Uses EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor. A failed load is therefore reported, but the test goes on.
    OpenPage() {
        EXPECT_TRUE(r.Load("Settings"));
        r.Frames(2);
        r.Tap("Canvas/Controls");
    }
    // Reads the setting from the running engine, so a test can see what a key change stored
    // without closing the page.
    std::string Stored(const char* key) { return r.engine().settings().GetString(key); }
};

// A tap on a place makes it wait, and the next key decides what happens: a fitting key is bound,
// Backspace empties the place, and a keyboard key leaves a pad place alone. A touch elsewhere ends
// the wait.
TEST(ControlsPageTest, AChosenPlaceTakesTheNextKeyAndStoresItAtOnce) {
    OpenPage p;
    p.r.Tap("Controls Page/Jump/Key 1");
    EXPECT_EQ(p.r.TextOf("Controls Page/Jump/Key 1/Label"), "?");
    EXPECT_EQ(p.r.TextOf("Controls Page/Status"), "PRESS A KEY FOR JUMP (BACKSPACE EMPTIES)");
    p.r.Press(Key::K);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W Z | A");
    // The stored text uses the key names, not the labels: "Up" and "GamepadA" are stored where the
    // page shows "UP" and "A". The keys come first, then a bar and the pad button.
    EXPECT_EQ(p.Stored("bindJump"), "K Up W Z | GamepadA");
    p.r.Tap("Controls Page/Jump/Key 4");
    p.r.Press(Key::Backspace);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W - | A") << "Backspace empties the place";
    p.r.Tap("Controls Page/Jump/Pad");
    EXPECT_EQ(p.r.TextOf("Controls Page/Status"), "PRESS A PAD BUTTON FOR JUMP");
    p.r.Press(Key::K);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W - | A") << "a key is no pad button: left as it was";
    p.r.Tap("Controls Page/Jump/Pad");
    p.r.Press(Key::GamepadRightShoulder);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W - | RB");
    p.r.Tap("Controls Page/Jump/Key 2");
    // Both halves of the touch arrive before the single frame runs, so the page has to notice a
    // touch that is already over.
    p.r.input().TouchDown(5, {5, 5});  // a touch beside the table
    p.r.input().TouchUp(5, {5, 5});
    p.r.Frames(1);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W - | RB") << "left as it was";
    EXPECT_EQ(p.r.TextOf("Controls Page/Status"), "CHOOSE A PLACE, THEN PRESS ITS NEW KEY");
    // The unchanged row alone would not show that the wait has ended. If the second place were
    // still waiting, M would now replace UP.
    p.r.Press(Key::M);
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "K UP W - | RB") << "no longer waiting";
}

// Binding a key that is already in use exchanges the two places, so no key ends up on two actions
// and no action loses a place. Here Left gives up A for F, and Throw, which held F, receives A.
// The same rule holds for pad buttons and between two places of one action, where Space and Z
// change sides.
TEST(ControlsPageTest, AKeyAnotherActionHeldMovesOverAndThatActionTakesTheOneItReplaced) {
    OpenPage p;
    p.r.Tap("Controls Page/Left/Key 2");  // A
    p.r.Press(Key::F);                    // the throw's first key
    EXPECT_EQ(Row(p.r, "Controls Page/Left"), "LEFT F - - | -");
    EXPECT_EQ(Row(p.r, "Controls Page/Throw"), "A X SHIFT SHIFT | X");
    EXPECT_EQ(p.r.TextOf("Controls Page/Status"), "F MOVED: THROW TOOK THE KEY IT REPLACED");
    p.r.Tap("Controls Page/Pause/Pad");  // Start
    p.r.Press(Key::GamepadA);            // the jump's button
    EXPECT_EQ(Row(p.r, "Controls Page/Pause"), "ESC P - - | A");
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "SPACE UP W Z | START");
    p.r.Tap("Controls Page/Jump/Key 1");
    p.r.Press(Key::Z);  // its own fourth key: the two places change keys
    EXPECT_EQ(Row(p.r, "Controls Page/Jump"), "Z UP W SPACE | START");
}

TEST(ControlsPageTest, DefaultsBringBackTheUsualKeysAndTheyAreReadBackInTheNextRun) {
    // The folder outlives both runners. The first runner is destroyed at the end of the inner
    // block, so the second starts anew on the same folder and can know the L binding only from
    // what was stored there.
    testing_support::TempFolder data;
    {
        MenuRunner r(data.path());
        ASSERT_TRUE(r.Load("Settings"));
        r.Frames(2);
        r.Tap("Canvas/Controls");
        r.Tap("Controls Page/Right/Key 2");
        r.Press(Key::L);
        r.Frames(1);
    }
    MenuRunner r(data.path());
    ASSERT_TRUE(r.Load("Settings"));
    r.Frames(2);
    r.Tap("Canvas/Controls");
    EXPECT_EQ(Row(r, "Controls Page/Right"), "RIGHT L - - | -") << "read back";
    r.Tap("Controls Page/Defaults");
    EXPECT_EQ(Row(r, "Controls Page/Right"), "RIGHT D - - | -");
    EXPECT_EQ(r.TextOf("Controls Page/Status"), "THE USUAL KEYS ARE BACK");
    // Defaults are stored as well as shown. Empty places leave no mark in the stored text, and
    // with no pad button nothing follows the bar and its space.
    EXPECT_EQ(r.engine().settings().GetString("bindRight"), "Right D | ");
}

TEST(ControlsPageTest, WhileAPlaceWaitsTheScreenUnderItTakesNoKey) {
    MenuRunner r;
    ASSERT_NO_FATAL_FAILURE(PauseFirstLevel(r));
    // Opens the page by a direct call, since the way through the pause screen's button has its own
    // test.
    r.Object("Canvas/Controls Page").GetComponent<game::ControlsPage>()->Show();
    r.Frames(1);
    r.Tap("Canvas/Controls Page/Pause/Key 2");
    // Escape already sits in the first place of Pause, so binding it to the second exchanges the
    // two: ESC P becomes P ESC. Had the page or the pause screen also acted on the key, the page
    // would be closed or the level running.
    r.Press(Key::Escape);  // the new key, not "back" nor "resume"
    EXPECT_TRUE(r.Shown("Canvas/Controls Page"));
    EXPECT_TRUE(game::PlayPause::paused);
    EXPECT_EQ(Row(r, "Canvas/Controls Page/Pause"), "P ESC - - | START");
}

// L, K and Q are held by no action beforehand, so nothing is exchanged and D, Space and Escape end
// up bound to nothing. That lets the second half check both sides: the new key works in the menus
// and the old one does nothing.
TEST(ControlsPageTest, TheMenusAnswerTheKeysThePlayerChose) {
    OpenPage p;
    MenuRunner& r = p.r;
    r.Tap("Controls Page/Right/Key 2");
    r.Press(Key::L);  // right: L instead of D
    r.Tap("Controls Page/Jump/Key 1");
    r.Press(Key::K);  // jump: K instead of Space
    r.Tap("Controls Page/Pause/Key 1");
    r.Press(Key::Q);  // pause: Q instead of Escape
    r.Tap("Controls Page/Back");
    ASSERT_FALSE(r.Shown("Controls Page"));

    auto& nav = r.scene().System<engine::UiSystem>()->navigator();
    r.Press(Key::Down);  // shows the focus
    // Starts from a known button whose neighbour to the right is Speed, so a move by L can be told
    // from no move at all.
    nav.Focus(r.Object("Canvas/Jump Help").GetComponent<engine::Selectable>());
    r.Press(Key::L);
    EXPECT_EQ(nav.focused()->gameObject().name(), "Speed") << "L moves right";
    r.Press(Key::D);
    EXPECT_EQ(nav.focused()->gameObject().name(), "Speed") << "D no longer does";
    // Space is tried before K: the page must still be closed after the first for the second to
    // prove anything.
    nav.Focus(r.Object("Canvas/Controls").GetComponent<engine::Selectable>());
    r.Press(Key::Space);
    EXPECT_FALSE(r.Shown("Controls Page")) << "Space no longer presses";
    r.Press(Key::K);
    EXPECT_TRUE(r.Shown("Controls Page")) << "K presses";
    r.Press(Key::Q);
    EXPECT_FALSE(r.Shown("Controls Page")) << "Q goes back";
    r.Press(Key::Escape);
    EXPECT_EQ(r.SceneName(), "Settings") << "Escape no longer leaves";
    r.Press(Key::Q);
    // Leaving the screen may take some frames, so this waits up to two seconds for the title.
    r.RunUntilScene("Entry", 2);
    EXPECT_EQ(r.SceneName(), "Entry") << "Q leaves the settings screen";
}

}  // namespace
