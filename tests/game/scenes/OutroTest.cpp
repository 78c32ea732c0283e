// The outro on the project's own scene: the finished game is saved when it starts, the hero
// walks in from beyond the left edge, the scripted scene plays once and the title comes back
// 13 s after he arrives; the store buttons open the sibling apps' pages.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/BuildSettings.h"
#include "game/scenes/AppAdd.h"
#include "game/scenes/OutroManager.h"
#include "tests/game/scenes/MenuRunner.h"

using game::GameData;
using scenes_tests::MenuRunner;

namespace {

// The title slides in over 0.6 s and the four buttons take 0.6 s more.
constexpr float kMenuReady = 1.4f;

game::OutroManager& Manager(MenuRunner& r) {
    return *r.Object("Outro").GetComponent<game::OutroManager>();
}

engine::Vector3 HeroAt(MenuRunner& r) {
    return r.Object("Hero").transform().position();
}

bool AtGoal(MenuRunner& r) {
    engine::Vector3 d = HeroAt(r) - r.Object("Outro/Goal").transform().position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < game::OutroManager::kArrived;
}

// Runs frames until the hero stands at the goal; false when he never gets there. (The scene
// file places him at the goal; the outro moves him away on its first frame.)
bool RunUntilArrived(MenuRunner& r, float seconds) {
    r.Frames(1);
    for (int frame = 1; frame < int(seconds * 60) && !AtGoal(r); ++frame) r.Frames(1);
    return AtGoal(r);
}

std::string StateOf(MenuRunner& r, const std::string& object) {
    return r.Object(object).GetComponent<engine::Animator>()->currentStateName();
}

engine::RecordingUrlOpener& Opener(MenuRunner& r) {
    return static_cast<engine::RecordingUrlOpener&>(r.scene().System<engine::UrlService>()->opener());
}

TEST(OutroTest, TheFinishedGameIsSavedAtOnceAndTheTitleOffersNoContinueAfterQuittingMidway) {
    MenuRunner r;
    r.WriteRecord({6, 3, 2, 250000, 4, 1, 2, 3});
    ASSERT_TRUE(r.Load("Outro"));
    r.Frames(1);
    EXPECT_EQ(*r.Record(), (GameData{0, 3, 2, 250000, 4, 1, 2, 3})) << "only the stage changes";

    // The player quits while the hero is still walking in, and starts the game again.
    r.Seconds(1);
    ASSERT_FALSE(AtGoal(r));
    MenuRunner again(r.dataDir());
    ASSERT_TRUE(again.Load("Entry"));
    again.Seconds(kMenuReady);
    EXPECT_TRUE(again.Shown("Canvas/New Game"));
    EXPECT_FALSE(again.Shown("Canvas/Continue"));
}

TEST(OutroTest, AFreshInstallationThatStartsInTheOutroSavesAFinishedGame) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Outro"));
    r.Frames(1);
    ASSERT_TRUE(r.Record());
    EXPECT_EQ(r.Record()->stageNo, 0);
}

TEST(OutroTest, TheHeroStartsHalfAUnitBeyondTheLeftEdgeAndWalksAtHalfAUnitASecond) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Outro"));
    const float startY = r.Object("Hero").transform().position().y;
    r.Frames(1);
    // The view is centred on x = 0, so its left edge is minus its right one.
    const engine::Camera* camera = engine::Camera::main(r.scene());
    const float right = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane}).x;
    const float start = -0.5f - right;
    EXPECT_NEAR(HeroAt(r).x, start + 0.5f / 60, 1e-4);
    EXPECT_EQ(HeroAt(r).y, startY);
    EXPECT_FALSE(r.Shown("Heart"));
    EXPECT_EQ(StateOf(r, "Hero"), "Walk");
    r.Seconds(1);
    EXPECT_NEAR(HeroAt(r).x, start + 0.5f * 61 / 60, 1e-4);
    EXPECT_FALSE(Manager(r).cycled);
}

struct Moment {
    float afterArrival;  // seconds
    const char* hero;
    const char* partner;
    bool heart;
};

TEST(OutroTest, TheScriptedSceneRunsOnceAndTheTitleComesBack13SecondsAfterTheHeroArrives) {
    MenuRunner r;
    r.WriteRecord({6, 3, 2, 250000, 4, 0, 1, 0});
    ASSERT_TRUE(r.Load("Outro"));
    ASSERT_TRUE(RunUntilArrived(r, 30));
    game::OutroManager& outro = Manager(r);
    EXPECT_TRUE(outro.cycled);
    const engine::Vector3 goal = r.Object("Outro/Goal").transform().position();

    // Each pose in the middle of its step.
    const Moment moments[] = {
        {0.75f, "Idle", "Caged", false}, {2.25f, "Idle", "Rattle", false}, {3.75f, "Idle", "Free", false},
        {5.25f, "Front", "Wave", false}, {7.0f, "Front", "Hop", true},     {9.0f, "Front", "Wave", true},
        {12.9f, "Front", "Wave", true},
    };
    int frame = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.afterArrival);
        for (; frame < int(m.afterArrival * 60 + 0.5f); ++frame) {
            r.Frames(1);
            ASSERT_EQ(r.SceneName(), "Outro");
            // The hero stays at the goal on every frame; the scene is not started again.
            ASSERT_EQ(outro.RunningRoutines("OutroCycle"), 1);
            ASSERT_TRUE(AtGoal(r));
        }
        EXPECT_EQ(StateOf(r, "Hero"), m.hero);
        EXPECT_EQ(StateOf(r, "Friend"), m.partner);
        EXPECT_EQ(r.Shown("Heart"), m.heart);
    }
    EXPECT_EQ(HeroAt(r).x, goal.x);

    // Not yet a frame before 13 s; the title by the frame after.
    while (frame < 13 * 60 - 1) {
        r.Frames(1);
        ++frame;
    }
    EXPECT_EQ(r.SceneName(), "Outro");
    r.Frames(2);
    EXPECT_EQ(r.SceneName(), "Entry");
    r.Seconds(kMenuReady);
    EXPECT_FALSE(r.Shown("Canvas/Continue"));
    EXPECT_EQ(r.Record()->stageNo, 0);
}

TEST(OutroTest, TheStoreButtonsComeWithTheHeartAndOpenTheSiblingAppsPages) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Outro"));
    ASSERT_TRUE(RunUntilArrived(r, 30));
    r.Seconds(6.0f + 0.7f);  // the heart, then the slide
    EXPECT_TRUE(r.Shown("Heart/Canvas/The End"));
    r.Tap("Heart/Canvas/More Games/Game 1");
    EXPECT_TRUE(r.Object("Heart/Canvas/More Games").GetComponent<engine::AudioSource>()->isPlaying())
        << "a click";
    r.Tap("Heart/Canvas/More Games/Game 2");
    EXPECT_EQ(Opener(r).opened,
              (std::vector<std::string>{std::string("market://details?id=") + game::build::kSiblingApp1,
                                        std::string("market://details?id=") + game::build::kSiblingApp2}));
    EXPECT_FALSE(r.engine().log().ContainsError("market://"));
    EXPECT_EQ(r.SceneName(), "Outro");
}

TEST(OutroTest, KeysPressedBeforeTheHeartOpenNothingAndTheKeyboardReachesTheStoreButtonsAfter) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Outro"));
    ASSERT_TRUE(RunUntilArrived(r, 30));
    for (engine::Key key :
         {engine::Key::Down, engine::Key::Return, engine::Key::Space, engine::Key::GamepadA})
        r.Press(key);
    r.Seconds(5.5f);
    ASSERT_FALSE(r.Shown("Heart/Canvas/More Games"));
    EXPECT_TRUE(Opener(r).opened.empty());
    r.Seconds(1.2f);
    r.Press(engine::Key::Down);  // shows the focus on the first button
    r.Press(engine::Key::Return);
    EXPECT_EQ(Opener(r).opened,
              (std::vector<std::string>{std::string("market://details?id=") + game::build::kSiblingApp1}));
}

TEST(OutroTest, AStorePageNoHandlerTakesIsLoggedAndTheOutroGoesOn) {
    MenuRunner r;
    ASSERT_TRUE(r.Load("Outro"));
    Opener(r).accepts = false;  // a desktop: no app store takes the address
    ASSERT_TRUE(RunUntilArrived(r, 30));
    r.Seconds(6.7f);
    r.Tap("Heart/Canvas/More Games/Game 1");
    const std::string address = std::string("market://details?id=") + game::build::kSiblingApp1;
    EXPECT_TRUE(r.engine().log().Contains("no app store here takes \"" + address + "\""));
    EXPECT_FALSE(r.engine().log().ContainsError(address));
    r.RunUntilScene("Entry", 12);
    EXPECT_EQ(r.SceneName(), "Entry") << "still on its way to the title";
}

TEST(OutroTest, TheBuildsSiblingAppsMakeStoreAddressesTheOpenerPasses) {
    EXPECT_TRUE(engine::UrlService::IsStoreAddress(game::AppAdd::StoreAddress(game::build::kSiblingApp1)));
    EXPECT_TRUE(engine::UrlService::IsStoreAddress(game::AppAdd::StoreAddress(game::build::kSiblingApp2)));
}

// Scenes a level designer got wrong: the outro says what is missing and plays on.
std::filesystem::path Fixtures() {
    return testing_support::SourceDir() / "tests/fixtures/outro";
}

TEST(OutroTest, AnOutroWithNothingToWorkOnSaysWhatIsMissingAndDoesNotCrash) {
    testing_support::SceneRunner r{Fixtures()};
    ASSERT_TRUE(r.Load("OutroBare"));
    r.Seconds(1);
    const engine::Log& log = r.engine().log();
    EXPECT_TRUE(log.ContainsError("outro \"Outro\": no SaveManager beside it"));
    EXPECT_TRUE(log.ContainsError("outro \"Outro\": no goal"));
    EXPECT_TRUE(log.ContainsError("outro \"Outro\": field \"player\" names no object"));
    EXPECT_FALSE(r.Find("Outro")->GetComponent<game::OutroManager>()->cycled);
}

TEST(OutroTest, ASaveManagerListedAfterTheOutroStillKeepsTheSavedRecord) {
    testing_support::SceneRunner r{Fixtures()};
    engine::Log quiet;
    quiet.SetEcho(false);
    ASSERT_TRUE(game::WriteSaveFile(r.dataDir() / "save.sgd", {4, 2, 1, 1200, 3, 0, 1, 2}, quiet));
    ASSERT_TRUE(r.Load("OutroSaveAfter"));
    r.Frames(1);
    EXPECT_EQ(game::ReadSaveFile(r.dataDir() / "save.sgd", quiet).record,
              (GameData{0, 2, 1, 1200, 3, 0, 1, 2}));
    // Characters without state machines are named once; the walk and the scene go on.
    EXPECT_TRUE(r.engine().log().ContainsError("field \"player\": \"Hero\" has no Animator"));
    r.Seconds(0.5f);
    game::OutroManager& outro = *r.Find("Outro")->GetComponent<game::OutroManager>();
    EXPECT_TRUE(outro.cycled);
    r.Seconds(6.5f);
    EXPECT_TRUE(r.Find("Heart") && r.Find("Heart")->activeSelf());
}

}  // namespace
