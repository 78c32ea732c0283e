// The title menu: which buttons come up, the new-game warning, the shortcuts, the way back
// from a paused level, and the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/input/Key.h"
#include "game/controls/PlayPause.h"
#include "game/scenes/Entry.h"
#include "tests/game/scenes/MenuRunner.h"
#include "tests/support/TestEnv.h"

using game::GameData;
using scenes_tests::MenuRunner;

namespace {

// The title slides in over 0.6 s and the four buttons take 0.6 s more.
constexpr float kMenuReady = 1.4f;

struct ContinueCase {
    const char* name;
    // Empty means that no record is written before the title loads, as on a first start.
    std::optional<GameData> record;
    bool shown;
};

TEST(EntryTest, ContinueShowsOnlyForAGameThatCanGoOn) {
    // The third number is the lives. 0 still counts as a game to continue, because the life in
    // play is not included, while -1 is a game over. The last case has three lives left and yet no
    // Continue: its stage number 0 marks that there is no level to go on with.
    const ContinueCase cases[] = {
        {"fresh installation", std::nullopt, false},
        {"game in progress", GameData{2, 3, 1, 5000, 1, 0, 1, 0}, true},
        {"no lives left but the one in play", GameData{1, 1, 0, 0, 0, 0, 0, 0}, true},
        {"game over", GameData{2, 1, -1, 5000, 0, 0, 0, 0}, false},
        {"game finished", GameData{0, 1, 3, 90000, 0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRunner r;
        if (c.record) r.WriteRecord(*c.record);
        ASSERT_TRUE(r.Load("Entry"));
        r.Frames(2);
        EXPECT_FALSE(r.Shown("Canvas/New Game")) << "buttons wait for the title";
        // The wait of 1.4 s covers the 0.6 s slide and the 0.6 s of buttons with 0.2 s to spare.
        r.Seconds(kMenuReady);
        EXPECT_EQ(r.Shown("Canvas/Continue"), c.shown);
        for (const char* b : {"Canvas/New Game", "Canvas/Settings", "Canvas/Exit"})
            EXPECT_TRUE(r.Shown(b)) << b;
        EXPECT_TRUE(r.Find("Menu")->GetComponent<game::Entry>()->canClick);
    }
}

// The title writes a record within its first frame when there is none. Stage 0 in it keeps
// Continue hidden, as in the finished game of the test above.
TEST(EntryTest, AFreshInstallationWritesTheTitlesOwnRecord) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Entry"));
    r.Frames(1);
    ASSERT_TRUE(r.Record());
    EXPECT_EQ(r.Record()->stageNo, 0);
}

TEST(EntryTest, ATapOnNewGameBeforeTheLastButtonIsUpDoesNothing) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Entry"));
    r.Frames(1);
    ASSERT_FALSE(r.Shown("Canvas/New Game"));
    // New game is entry 1: up 0.4 s before the last one.
    while (!r.Shown("Canvas/New Game")) r.Frames(1);
    // Makes sure the tap below falls in the short time when New Game is visible but the menu is
    // not yet complete; otherwise the test would prove nothing.
    ASSERT_FALSE(r.Shown("Canvas/Exit"));
    r.Tap("Canvas/New Game");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
    EXPECT_EQ(r.Record()->stageNo, 0) << "no new game written";
    // Longer than the 0.4 s that remain until the last button is up, so the same tap now has to
    // work.
    r.Seconds(0.5f);
    r.Tap("Canvas/New Game");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "SceneLoader");
    EXPECT_EQ(*r.Record(), (GameData{1, 1, 2, 0, 0, 0, 0, 0}));
}

// Each field of the saved game is nonzero, so anything the new game failed to reset would show in
// the final comparison.
TEST(EntryTest, WithASavedGameNewGameAsksFirstAndYesOverwritesTheWholeRecord) {
    MenuRunner r;
    const GameData saved{3, 2, 4, 77000, 2, 1, 2, 2};
    r.WriteRecord(saved);
    ASSERT_TRUE(r.Load("Entry"));
    r.Seconds(kMenuReady);
    ASSERT_FALSE(r.Shown("Canvas/New Game Warning"));

    r.Tap("Canvas/New Game");
    EXPECT_TRUE(r.Shown("Canvas/New Game Warning"));
    r.Tap("Canvas/New Game Warning/Box/No");
    EXPECT_FALSE(r.Shown("Canvas/New Game Warning"));
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
    // Answering No must leave the record as it was, which is why it is compared before the warning
    // is opened a second time.
    EXPECT_EQ(*r.Record(), saved);

    r.Tap("Canvas/New Game");
    r.Tap("Canvas/New Game Warning/Box/Yes");
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "SceneLoader");
    EXPECT_EQ(*r.Record(), (GameData{1, 1, 2, 0, 0, 0, 0, 0}));
}

struct ShortcutCase {
    const char* button;
    const char* level;
    int32_t stageNo, levelNo, checkPoint;
    // Lets the test call the shortcut's handler directly when its button is hidden and cannot be
    // tapped.
    void (game::Entry::*handler)();  // what its button calls
};

constexpr ShortcutCase kShortcuts[] = {
    {"Canvas/Go 1-4", "1-4", 1, 4, 2, &game::Entry::Load14},
    {"Canvas/Go 3-1", "3-1", 3, 1, 3, &game::Entry::Load31},
    {"Canvas/Go 5-2", "5-2", 5, 2, 4, &game::Entry::Load52},
    {"Canvas/Go 6-3", "6-3", 6, 3, 4, &game::Entry::Load63},
};
// The lives are 0 here so that the 2 written by a shortcut is visible as a change, and score and
// the last three fields are nonzero so that losing one of them would be noticed.
constexpr GameData kSavedGame{2, 2, 0, 40000, 1, 1, 2, 3};

// A shortcut to a level the game holds starts it and keeps score, weapon, pot and rings; one to
// a level not built yet is not on the title, and the saved game stays as it was.
TEST(EntryTest, AShortcutShowsOnlyForABuiltLevelAndKeepsScoreWeaponPotAndRings) {
    for (const auto& c : kShortcuts) {
        SCOPED_TRACE(c.button);
        MenuRunner r;
        r.WriteRecord(kSavedGame);
        ASSERT_TRUE(r.Load("Entry"));
        r.Seconds(kMenuReady);
        // The expected behaviour depends on which levels the assets hold, so the test needs no
        // change when another level is added. With the level absent, even a direct call of the
        // handler must neither change the scene nor write the record.
        if (!r.engine().HasScene(c.level)) {
            EXPECT_FALSE(r.Shown(c.button));
            (r.Find("Menu")->GetComponent<game::Entry>()->*c.handler)();  // called from elsewhere
            r.Frames(1);
            EXPECT_EQ(r.SceneName(), "Entry");
            EXPECT_EQ(*r.Record(), kSavedGame);
            continue;
        }
        ASSERT_TRUE(r.Shown(c.button));
        r.Tap(c.button);
        r.Frames(1);
        // For 1-4 the record goes from {2, 2, 0, 40000, 1, 1, 2, 3} to {1, 4, 2, 40000, 2, 1, 2,
        // 3}: stage, level, lives and checkpoint are replaced, the other four are kept.
        EXPECT_EQ(*r.Record(), (GameData{c.stageNo, c.levelNo, 2, 40000, c.checkPoint, 1, 2, 3}));
        ASSERT_EQ(r.SceneName(), "SceneLoader");
        r.Frames(1);
        EXPECT_EQ(r.TextOf("Canvas/Stage/Number"), std::to_string(c.stageNo));
        EXPECT_EQ(r.TextOf("Canvas/Stage/Level"), std::to_string(c.levelNo));
        EXPECT_EQ(r.TextOf("Canvas/Info/Score"), "40000");
    }
}

// The same title on a copy of the game's assets without level 1-4: its shortcut goes, the
// others stay as the game holds them, and the saved game is untouched.
TEST(EntryTest, AShortcutWhoseLevelIsGoneLeavesTheTitleAndTheSaveAlone) {
    namespace fs = std::filesystem;
    // Builds the altered assets from links, so the real folder is only read. The scenes folder is
    // created as a real directory and filled link by link, because a link to the whole folder
    // could not leave out one level.
    testing_support::TempFolder assets;
    fs::path real = testing_support::SourceDir() / "assets";
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    fs::create_directory(assets.path() / "scenes");
    for (const auto& entry : fs::directory_iterator(real / "scenes"))
        if (entry.path().filename() != "1-4.json")
            fs::create_symlink(entry.path(), assets.path() / "scenes" / entry.path().filename());
    testing_support::TempFolder data;
    MenuRunner r(assets.path(), data.path());
    r.WriteRecord(kSavedGame);
    ASSERT_TRUE(r.Load("Entry"));
    r.Seconds(kMenuReady);
    EXPECT_FALSE(r.Shown("Canvas/Go 1-4"));
    // Calls the handler although its button is hidden: hiding the button is not the only guard,
    // the handler itself has to refuse a level that does not exist.
    r.Find("Menu")->GetComponent<game::Entry>()->Load14();
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "Entry");
    EXPECT_EQ(*r.Record(), kSavedGame);
    // The remaining shortcuts must follow the levels present, so one absent level does not hide
    // the others.
    for (const auto& c : kShortcuts) {
        if (std::string(c.level) != "1-4") {
            EXPECT_EQ(r.Shown(c.button), r.engine().HasScene(c.level)) << c.button;
        }
    }
}

// The pause flag is static and outlives the level's scene, and the time scale belongs to the
// engine, so neither goes away with the level. The title has to reset them itself.
TEST(EntryTest, ComingBackFromAPausedLevelRunsAtFullSpeedWithSound) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(2);
    // What the pause menu's way out leaves behind.
    game::PlayPause::paused = true;
    r.engine().time().timeScale = 0;
    engine::AudioListener::SetPaused(r.scene(), true);
    r.engine().LoadSceneAsync("Entry");
    r.Frames(2);
    ASSERT_EQ(r.SceneName(), "Entry");
    EXPECT_FALSE(game::PlayPause::paused);
    EXPECT_EQ(r.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(engine::AudioListener::paused(r.scene()));
    // Exit is the last button to come up, so seeing it shows that the whole sequence ran after the
    // pause.
    r.Seconds(kMenuReady);
    EXPECT_TRUE(r.Shown("Canvas/Exit")) << "the menu's waits run";
}

// A saved game is written first so that Continue is shown and takes the first focus, with New Game
// below it.
TEST(EntryTest, TheKeyboardMovesAFocusAndPressesTheButtons) {
    MenuRunner r;
    r.WriteRecord({2, 1, 1, 100, 0, 0, 0, 0});
    ASSERT_TRUE(r.Load("Entry"));
    r.Seconds(kMenuReady);
    auto* ui = r.scene().System<engine::UiSystem>();
    r.Press(engine::Key::Down);  // shows the focus on the first button
    ASSERT_TRUE(ui->navigator().visible());
    EXPECT_EQ(&ui->navigator().focused()->gameObject(), r.FindAny("Canvas/Continue"));
    r.Press(engine::Key::Down);
    EXPECT_EQ(&ui->navigator().focused()->gameObject(), r.FindAny("Canvas/New Game"));
    r.Press(engine::Key::Return);
    ASSERT_TRUE(r.Shown("Canvas/New Game Warning"));
    // The panel covers the menu: the next key takes the focus onto it.
    r.Press(engine::Key::Right);
    EXPECT_EQ(&ui->navigator().focused()->gameObject(), r.FindAny("Canvas/New Game Warning/Box/Yes"));
    // Closing the warning hides the focused Yes button, so the focus has to be found again on the
    // menu.
    r.Press(engine::Key::Escape);
    EXPECT_FALSE(r.Shown("Canvas/New Game Warning"));
    // The pad button is held for one frame and released in the next. With the focus lost, this
    // press only brings it back to Continue without pressing it; the Space that follows does
    // press.
    r.input().SetKey(engine::Key::GamepadA, true, engine::KeySource::GamepadButton);
    r.Frames(1);
    r.input().SetKey(engine::Key::GamepadA, false, engine::KeySource::GamepadButton);
    r.Frames(1);
    EXPECT_EQ(&ui->navigator().focused()->gameObject(), r.FindAny("Canvas/Continue")) << "focus found again";
    EXPECT_TRUE(r.Shown("Canvas/Continue")) << "the pad's A only found the focus";
    r.Press(engine::Key::Space);
    r.Frames(1);
    EXPECT_EQ(r.SceneName(), "SceneLoader") << "continue pressed with Space";
}

}  // namespace
