// The shipped state machine of the hero: every flag and trigger he sets, one live state for
// each combination of flags, and deaths that are never left.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::AnimatorParameter;

// A bare object with a sprite renderer and an animator running the shipped "Hero" controller. No
// level is loaded and no hero script is attached, so the parameters change only when a test sets
// them.
struct HeroAnimation : ::testing::Test {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    engine::Animator* anim = nullptr;
    void SetUp() override {
        std::string error;
        const auto* controller = runner.engine().assets().Load<engine::AnimatorController>("Hero", &error);
        ASSERT_NE(controller, nullptr) << error;
        engine::GameObject& hero = runner.scene().CreateObject("Hero");
        hero.AddComponent<engine::SpriteRenderer>();
        // The controller is set before the animator wakes, as the loader does.
        auto animator = engine::MakeComponent<engine::Animator>();
        animator->controller = controller;
        // Taken before the move below empties `animator`; the tests keep using the component
        // through this pointer after the hero's object has received it.
        anim = animator.get();
        hero.Attach(std::move(animator), true);
        runner.Frames(1);
    }
};

TEST_F(HeroAnimation, HasEveryFlagAndTriggerTheHeroSets) {
    // Gives the parameter's type as a number, or -1 if the controller has none of that name, so a
    // missing parameter fails the comparison like one of the wrong type.
    auto type = [&](const std::string& name) {
        for (const AnimatorParameter& p : anim->parameters())
            if (p.name == name) return int(p.type);
        return -1;
    };
    for (const char* flag : {"jumping", "walking", "shooting", "tackled", "skating", "slowSkating"})
        EXPECT_EQ(type(flag), int(AnimatorParameter::Type::Bool)) << flag;
    for (const char* trigger : {"death", "redDeath", "blueDeath"})
        EXPECT_EQ(type(trigger), int(AnimatorParameter::Type::Trigger)) << trigger;
}

// The flags to turn on, with the other ones off, and the state they must lead to.
struct FlagCase {
    std::vector<const char*> flags;
    const char* state;
};

TEST_F(HeroAnimation, TheFlagsChooseOneLiveState) {
    // The cases share one animator, so each starts in the state the case before left. That is why
    // Idle comes twice: first from the start, then as the way back from Tackled. Cases with two
    // flags show which one wins, such as jumping over walking.
    for (const FlagCase& c :
         {FlagCase{{}, "Idle"}, FlagCase{{"walking"}, "Run"}, FlagCase{{"walking", "jumping"}, "Jump"},
          FlagCase{{"skating", "walking"}, "Skate"}, FlagCase{{"skating", "slowSkating"}, "SlowSkate"},
          FlagCase{{"shooting", "walking"}, "Shoot"}, FlagCase{{"tackled", "skating"}, "Tackled"},
          FlagCase{{}, "Idle"}}) {
        SCOPED_TRACE(c.state);
        // Clears all six first, or the flags of the previous case would still count.
        for (const char* flag : {"jumping", "walking", "shooting", "tackled", "skating", "slowSkating"})
            anim->SetBool(flag, false);
        for (const char* flag : c.flags) anim->SetBool(flag, true);
        // A few frames for the transitions to be taken before the state is read.
        runner.Frames(3);
        EXPECT_EQ(anim->currentStateName(), c.state);
    }
}

TEST_F(HeroAnimation, EachDeathIsNeverLeft) {
    for (auto [trigger, state] : {std::pair{"death", "Death"}, std::pair{"redDeath", "RedDeath"},
                                  std::pair{"blueDeath", "BlueDeath"}}) {
        SCOPED_TRACE(trigger);
        // No flag leads out of a death, so the state is forced back to a live one before the next
        // trigger.
        anim->Play("Run");
        anim->SetTrigger(trigger);
        runner.Frames(1);
        // With walking set and jumping off, a live hero would go to Run; the death must hold
        // against that for 60 frames.
        anim->SetBool("walking", true);
        anim->SetBool("jumping", false);
        runner.Frames(60);
        EXPECT_EQ(anim->currentStateName(), state);
    }
}

}  // namespace
