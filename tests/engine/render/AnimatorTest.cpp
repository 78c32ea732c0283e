// Animation state machines as the game drives them: flags, triggers, playing a state,
// playback speed, run through real frames of the headless engine.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Animator;
using render_tests::FixtureDir;
using render_tests::SpriteNamed;

// Drives the Animator of the fixture scene "Animated" through its public calls and watches two
// results: the machine's state and the sprite the renderer shows. Play acts at once, while
// parameters only set conditions that are tested when a frame runs. Time is counted in frames of
// 1/60 s against pictures of 0.1 s, so checks fall beside a picture change and never on it.
// Further tests cover extreme speeds and animation files that must be refused.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on to
        // use a null anim.
        ASSERT_TRUE(runner.Load("Animated"));
        anim = runner.Find("Thing")->GetComponent<Animator>();
        renderer = runner.Find("Thing")->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(anim, nullptr);
    }
    // Reads the renderer afresh on each call. Tests compare the pointer with the loaded sprite, so
    // the very same sprite object must be shown, not an equal one.
    const engine::Sprite* Shown() const { return renderer->sprite; }
    const engine::Sprite* Sprite(const char* name) { return SpriteNamed(runner.engine(), name); }

    testing_support::SceneRunner runner{FixtureDir()};
    Animator* anim = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFirstFrameBeforeAnyFrameRuns) {
    EXPECT_TRUE(anim->IsInState("Cycle"));
    EXPECT_EQ(Shown(), Sprite("strip/r"));  // replaced the scene's own "strip/w" at once
}

TEST_F(AnimatorTest, FramesFollowTheStatesRateAndLoop) {
    // 10 frames per second at 60 game frames per second: a new picture every 6 frames.
    runner.Frames(5);
    // 5 frames are 0.083 s, still inside the first picture. The later checks fall at 7, 13 and 19
    // frames: 0.117 s, 0.217 s and 0.317 s. The last is past the 0.3 s loop, so the first picture
    // returns.
    EXPECT_EQ(Shown(), Sprite("strip/r"));
    runner.Frames(2);
    EXPECT_EQ(Shown(), Sprite("strip/g"));
    runner.Frames(6);
    EXPECT_EQ(Shown(), Sprite("strip/w"));
    runner.Frames(6);
    EXPECT_EQ(Shown(), Sprite("strip/r"));  // round again
}

TEST_F(AnimatorTest, ATriggerIsTakenByOneTransitionOnly) {
    // Cycle --go--> Green --go--> White: one shot moves one step, however many frames pass.
    anim->SetTrigger("go");
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("Green"));
    // Half a second is ample for Green's own "go" transition to fire if the trigger were still
    // armed.
    runner.Frames(30);
    EXPECT_TRUE(anim->IsInState("Green"));
    anim->SetTrigger("go");
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("White"));
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesWaitsUntilOneDoes) {
    anim->SetBool("flag", true);
    runner.Frames(1);
    ASSERT_TRUE(anim->IsInState("White"));  // White has no "go" transition
    anim->SetTrigger("go");
    runner.Frames(10);
    EXPECT_TRUE(anim->IsInState("White"));
    anim->SetBool("flag", false);
    // One frame takes one step. Here the cleared flag leads from White to Cycle, and it needs the
    // next frame for the waiting trigger to lead on to Green.
    runner.Frames(1);
    ASSERT_TRUE(anim->IsInState("Cycle"));
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("Green"))
        << "the armed trigger is taken by the first transition that tests it";
    anim->ResetTrigger("go");
}

TEST_F(AnimatorTest, BoolConditionsGoThereAndBack) {
    anim->SetBool("flag", true);
    EXPECT_TRUE(anim->IsInState("Cycle")) << "transitions are taken in the frame's Late phase, not at once";
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("White"));
    EXPECT_EQ(Shown(), Sprite("strip/w"));
    runner.Frames(10);
    EXPECT_TRUE(anim->IsInState("White"));
    anim->SetBool("flag", false);
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("Cycle"));
    // Cycle is entered from its beginning again, whatever picture it had reached before it was
    // left.
    EXPECT_EQ(Shown(), Sprite("strip/r"));
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryState) {
    // Pairs a state with the way to get there from Cycle. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Case {
        const char* from;
        void (*reach)(Animator&);
    };
    const Case cases[] = {
        {"Cycle", [](Animator&) {}},
        {"Green", [](Animator& a) { a.SetTrigger("go"); }},
        {"White", [](Animator& a) { a.SetBool("flag", true); }},
        {"Once", [](Animator& a) { a.Play("Once"); }},
    };
    for (const Case& c : cases) {
        // Undoes the previous case. The x value has to return to 0 before the next frame, or the
        // any-state transition would lead to Alarm again and not to the state under test.
        anim->Play("Cycle");
        anim->SetBool("flag", false);
        anim->SetFloat("x", 0);
        c.reach(*anim);
        runner.Frames(1);
        ASSERT_TRUE(anim->IsInState(c.from)) << c.from;
        anim->SetFloat("x", 0.9f);
        runner.Frames(1);
        EXPECT_TRUE(anim->IsInState("Alarm")) << "from " << c.from;
        // x stays at 0.9 throughout, so the condition that led here remains true for all 30
        // frames.
        runner.Frames(30);
        EXPECT_TRUE(anim->IsInState("Alarm"))
            << "an any-state transition does not restart its own state every frame";
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayThrough) {
    anim->SetFloat("x", 0.9f);
    runner.Frames(1);
    ASSERT_TRUE(anim->IsInState("Alarm"));
    anim->SetFloat("x", 0);
    // Four frames are 0.067 s, short of the exit time even though x is already back at 0. Three
    // more make 0.117 s, and the state may leave.
    runner.Frames(4);  // Alarm lasts 0.1 s: one frame at 10 per second
    EXPECT_TRUE(anim->IsInState("Alarm"));
    runner.Frames(3);
    EXPECT_TRUE(anim->IsInState("Cycle"));
}

TEST_F(AnimatorTest, PlayingAStateRestartsIt) {
    // 8 frames are 0.133 s, which puts the second picture, index 1, on the screen.
    runner.Frames(8);
    ASSERT_EQ(anim->frameIndex(), 1);
    anim->Play("Cycle");
    EXPECT_EQ(anim->frameIndex(), 0);
    EXPECT_EQ(Shown(), Sprite("strip/r"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    // Had the old time been kept, 8 + 5 frames would be 0.217 s and index 2. Counted from the
    // restart it is 0.083 s and index 0.
    runner.Frames(5);
    EXPECT_EQ(anim->frameIndex(), 0) << "the restarted state runs its first frame for its full length";
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrame) {
    anim->Play("Once");
    runner.Seconds(2);
    EXPECT_TRUE(anim->IsInState("Once"));
    EXPECT_EQ(Shown(), Sprite("strip/w"));
    // Only the picture stops at the end. The state's time runs on past 1, so a value above 1 is
    // normal for a state that does not loop.
    EXPECT_GT(anim->normalizedTime(), 1);
}

TEST_F(AnimatorTest, SpeedZeroFreezesTheFrameAndTheMachine) {
    runner.Frames(8);
    ASSERT_EQ(Shown(), Sprite("strip/g"));
    // With speed 0 no transition is tested either, so the trigger set next stays armed for the
    // whole second.
    anim->speed = 0;
    anim->SetTrigger("go");
    runner.Frames(60);
    EXPECT_EQ(Shown(), Sprite("strip/g"));
    EXPECT_TRUE(anim->IsInState("Cycle"));
    anim->speed = 1;
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("Green")) << "the trigger set while frozen is taken once time moves";
}

TEST_F(AnimatorTest, DoubleSpeedHalvesEachFrame) {
    anim->speed = 2;
    // At double speed a picture lasts 3 frames. After 2 frames the state has played 0.067 s and
    // shows the first picture, after 4 it has played 0.133 s and shows the second.
    runner.Frames(2);
    EXPECT_EQ(Shown(), Sprite("strip/r"));
    runner.Frames(2);
    EXPECT_EQ(Shown(), Sprite("strip/g"));
}

// Found by fuzzing the scene reader: a speed of 1e11 overflowed the frame number to a
// negative index and read past the frames. Any speed, however large, shows one of the frames.
class AnimatorExtremeSpeed : public AnimatorTest, public ::testing::WithParamInterface<float> {};

// At 1e11 a single frame of 1/60 s is worth about 1.7e9 s of play, or 1.7e10 pictures at 10 per
// second. That is far beyond the 2.1e9 a 32-bit int can hold, so the index has to be brought into
// range before it is narrowed.
TEST_P(AnimatorExtremeSpeed, ShowsOneOfTheStatesFrames) {
    const engine::Sprite* frames[] = {Sprite("strip/r"), Sprite("strip/g"), Sprite("strip/w")};
    for (const char* state : {"Cycle", "Once"}) {
        anim->Play(state);
        anim->speed = GetParam();
        // Several frames, because the played time keeps adding up and a later sum could go wrong
        // where the first did not.
        for (int i = 0; i < 4; ++i) {
            runner.Frames(1);
            EXPECT_GE(anim->frameIndex(), 0) << state;
            EXPECT_LT(anim->frameIndex(), 3) << state;
            EXPECT_TRUE(Shown() == frames[0] || Shown() == frames[1] || Shown() == frames[2]) << state;
        }
    }
    // "Once" is the last state in the loop above, so it is the one still playing here. The order
    // of that list matters.
    EXPECT_EQ(Shown(), frames[2]) << "a state that does not loop holds its last frame";
    EXPECT_GE(anim->normalizedTime(), 1);
}

// One speed that overflows an integer, one close to the largest float so that sums may overflow
// too, and infinity itself.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorExtremeSpeed,
                         ::testing::Values(1e11f, 3e38f, std::numeric_limits<float>::infinity()));

TEST(AnimatorFromFile, ASpeedOf1e11IsPlayedAtTheFastestSpeed) {
    testing_support::SceneRunner runner{FixtureDir()};
    ASSERT_TRUE(runner.Load("FastAnimator"));
    Animator* anim = runner.Find("Fast")->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    // The value from the file is kept in the field unchanged. Whatever limit applies works during
    // playback, so code that reads speed still sees 1e11.
    EXPECT_FLOAT_EQ(anim->speed, 1e11f);
    runner.Frames(3);
    EXPECT_GE(anim->frameIndex(), 0);
    EXPECT_LT(anim->frameIndex(), 3);
}

TEST_F(AnimatorTest, AnimationsStandStillWhileTheGameIsPaused) {
    runner.engine().time().timeScale = 0;
    runner.Frames(60);
    EXPECT_EQ(Shown(), Sprite("strip/r"));
    runner.engine().time().timeScale = 1;
    // The paused second must have added nothing: 7 frames from zero are 0.117 s and show the
    // second picture.
    runner.Frames(7);
    EXPECT_EQ(Shown(), Sprite("strip/g"));
}

TEST_F(AnimatorTest, ListsItsParametersInFileOrder) {
    const auto& params = anim->parameters();
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[0].name, "flag");
    EXPECT_EQ(params[0].type, engine::AnimatorParameter::Type::Bool);
    EXPECT_EQ(params[1].type, engine::AnimatorParameter::Type::Trigger);
    EXPECT_EQ(params[3].name, "deathCount");
    // An animator without parameters gives an empty list, so callers can loop over it without a
    // special case.
    EXPECT_TRUE(runner.Find("Statue")->GetComponent<Animator>()->parameters().empty());
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    for (int i = 0; i < 3; ++i) {
        anim->SetBool("flg", true);
        // The name exists but the kind is wrong. It must be reported like an unknown name and must
        // not switch the flag on, which would lead to White.
        anim->SetTrigger("flag");  // a bool, not a trigger
        anim->Play("Nowhere");
    }
    runner.Frames(1);
    EXPECT_TRUE(anim->IsInState("Cycle"));
    int reports = 0;
    for (const auto& line : runner.engine().log().Lines())
        if (line.text.find("\"flg\"") != std::string::npos) ++reports;
    // Three identical calls leave one line, so a misspelt name used in every frame does not flood
    // the log.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(runner.engine().log().ContainsError("no trigger parameter \"flag\""));
    EXPECT_TRUE(runner.engine().log().ContainsError("no state \"Nowhere\""));
}

TEST_F(AnimatorTest, AControllerSwappedAtRunTimeStartsAfreshInItsDefaultState) {
    // The statue woke with a machine of no parameters; it is given one with four.
    auto* statue = runner.Find("Statue")->GetComponent<Animator>();
    ASSERT_TRUE(statue->IsInState("Pose"));
    // Assigning the controller does nothing by itself. Until something drives the animator, reads
    // give an empty state name and false, and neither the old machine's state nor the new one's
    // shows through.
    statue->controller = anim->controller;
    EXPECT_EQ(statue->currentStateName(), "");  // not taken over until it is driven
    EXPECT_FALSE(statue->GetBool("flag"));
    // This first write takes over the new controller and enters its default state, so the flag is
    // stored in the new machine and not lost.
    statue->SetBool("flag", true);
    statue->SetTrigger("go");
    EXPECT_TRUE(statue->GetBool("flag"));
    EXPECT_TRUE(statue->IsInState("Cycle"));
    runner.Frames(1);
    // Both the flag, which leads to White, and the trigger are set. The "go" transition wins, and
    // only one step is taken in the frame.
    EXPECT_TRUE(statue->IsInState("Green"));
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorHoldsItsFrame) {
    anim->SetEnabled(false);
    // Time spent switched off is not caught up later: after 7 more frames the animation stands at
    // 0.117 s, not at 37 frames' worth.
    runner.Frames(30);
    EXPECT_EQ(Shown(), Sprite("strip/r"));
    anim->SetEnabled(true);
    runner.Frames(7);
    EXPECT_EQ(Shown(), Sprite("strip/g"));
}

TEST(AnimatorFiles, ABrokenAnimationIsRefusedNamingTheFileAndThePlace) {
    struct Case {
        const char* name;
        // A part of the expected message, looked for inside the full error text, which may say
        // more around it.
        const char* complaint;
    };
    const Case cases[] = {
        {"BadTo", "transitions[0]: no state \"Nowhere\" to go to"},
        {"BadBool", "bool \"on\" needs \"equals\""},
        {"BadAlways", "transitions[0]: needs conditions, an \"exitTime\", or both"},
        {"BadFrame", "no sprite \"missing\" in sheet \"strip\""},
        {"BadType", "\"type\" must be \"bool\", \"trigger\" or \"float\""},
        {"BadEmpty", "states: must be a list of at least one state"},
        {"NoSuchAnimation", "no animation \"NoSuchAnimation\""},
    };
    testing_support::SceneRunner runner{FixtureDir()};
    for (const Case& c : cases) {
        std::string error;
        // Load signals refusal by returning null and puts the reason in error, which is fresh for
        // each case so that no earlier text can match.
        EXPECT_EQ(runner.engine().assets().Load<engine::AnimatorController>(c.name, &error), nullptr)
            << c.name;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.name << ": " << error;
        // The last case has no file at all, so there is no file name for its message to give.
        if (std::string(c.name) != "NoSuchAnimation") {
            EXPECT_NE(error.find(std::string(c.name) + ".json"), std::string::npos) << error;
        }
    }
}

TEST(AnimatorFiles, ASceneWithABrokenAnimationIsRefusedAndTheOldSceneStays) {
    testing_support::SceneRunner runner{FixtureDir()};
    ASSERT_TRUE(runner.Load("Animated"));
    // The new scene has to be read and checked before the old one is given up, which is why
    // "Thing" can still be found below.
    EXPECT_FALSE(runner.engine().LoadScene("BadAnimator"));
    EXPECT_TRUE(runner.engine().log().ContainsError("BadAnimator.json"));
    // The log names the field as well as the scene file, so the author of a scene can find the
    // broken reference.
    EXPECT_TRUE(runner.engine().log().ContainsError("field \"controller\""));
    EXPECT_NE(runner.Find("Thing"), nullptr);
}

}  // namespace
