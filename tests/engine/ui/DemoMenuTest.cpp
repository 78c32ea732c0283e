// The demo menu of the project's own assets: it loads, draws its widgets, and a tap on a
// button plays the click its onClick is bound to (AudioSource.Play, called by name).
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneRunner.h"

namespace {

TEST(DemoMenuTest, ATapOnAButtonPlaysTheClickAndALockedOneStaysSilent) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    ASSERT_TRUE(runner.Load("DemoMenu"));
    runner.Frames(2);
    EXPECT_GT(runner.scene().System<engine::RenderSystem>()->drawList().screen().size(), 100u)
        << "texts, buttons and the slider are drawn";
    auto& click = *runner.Find("Menu")->GetComponent<engine::AudioSource>();
    auto& pointers = runner.scene().System<engine::UiSystem>()->pointers();

    engine::Vector2 locked =
        runner.Find("Canvas/Continue")->GetComponent<engine::RectTransform>()->ScreenPosition();
    pointers.Down(1, locked);
    pointers.Up(1, locked);
    runner.Frames(1);
    EXPECT_FALSE(click.isPlaying()) << "\"Continue\" is not interactable";

    engine::Vector2 newGame =
        runner.Find("Canvas/New Game")->GetComponent<engine::RectTransform>()->ScreenPosition();
    pointers.Down(1, newGame);
    pointers.Up(1, newGame);
    runner.Frames(1);
    EXPECT_TRUE(click.isPlaying());
    EXPECT_FALSE(runner.engine().log().ContainsError(""));
}

}  // namespace
