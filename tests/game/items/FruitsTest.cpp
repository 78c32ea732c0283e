// Fruit: the refill of the vitality meter, the points (double with the flower) and their
// label, and the hidden fruit that shows up near the hero, blinks and is gone for good.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Flower.h"
#include "game/items/Fruits.h"
#include "game/player/PlayerController.h"
#include "tests/game/items/ItemsStage.h"

using game::Flower;
using game::Fruits;
using game::PlayerController;

namespace {

// Where the fixture puts each fruit along the row.
float FruitX(const std::string& name) {
    if (name == "Fruit50") return 0;
    if (name == "Fruit100") return 3;
    if (name == "Fruit200") return 6;
    return 9;  // "Hidden", a hidden 100-point fruit
}

// One fruit taken from a known state. The points and the label already include the doubling.
struct TakeCase {
    const char* fruit;
    int32_t meterBefore;
    bool doublePoints;
    int32_t meterAfter;
    int32_t points;
    const char* label;
};

// The refill is all or nothing: up to a meter of 15 the full amount is added, even past 15 (15 + 3
// = 18), and from 16 on nothing is. The points are scored either way.
TEST(Fruits, RefillOneTwoOrThreeUpTo15AndScoreWithTheirLabel) {
    for (TakeCase c : {
             TakeCase{"Fruit50", 10, false, 11, 50, "labels/50"},
             TakeCase{"Fruit100", 10, false, 12, 100, "labels/100"},
             TakeCase{"Fruit200", 10, false, 13, 200, "labels/200"},
             TakeCase{"Fruit100", 15, false, 17, 100, "labels/100"},
             TakeCase{"Fruit200", 15, false, 18, 200, "labels/200"},
             TakeCase{"Fruit100", 16, false, 16, 100, "labels/100"},
             TakeCase{"Fruit200", 18, false, 18, 200, "labels/200"},
             TakeCase{"Fruit50", 0, true, 1, 100, "labels/100"},
             TakeCase{"Fruit100", 5, true, 7, 200, "labels/200"},
             TakeCase{"Fruit200", 16, true, 16, 400, "labels/400"},
         }) {
        SCOPED_TRACE(std::string(c.fruit) + " at " + std::to_string(c.meterBefore) +
                     (c.doublePoints ? ", double points" : ""));
        // Each row gets a stage of its own, because a fruit can be taken only once.
        items_tests::ItemsStage stage;
        ASSERT_TRUE(stage.Load("Fruit"));
        stage.runner.Frames(1);
        // The meter, the score and the doubling are static and outlive a stage, so each row sets
        // all three, after the load and the first frame so that neither can overwrite them.
        PlayerController::vitalityCount = c.meterBefore;
        PlayerController::score = 1000;
        Flower::doublePoints = c.doublePoints;
        engine::GameObject* fruit = stage.Find(c.fruit);
        auto* renderer = fruit->GetComponent<engine::SpriteRenderer>();
        // rfind with start 0 returns 0 only when the name begins with the prefix.
        ASSERT_NE(renderer->sprite->name.rfind("labels/", 0), 0u) << "before: the fruit's own picture";

        stage.PlaceHero(FruitX(c.fruit));
        stage.Step();
        EXPECT_EQ(PlayerController::vitalityCount, c.meterAfter);
        EXPECT_EQ(PlayerController::score, 1000 + c.points);
        EXPECT_EQ(renderer->sprite->name, c.label);
        EXPECT_TRUE(renderer->enabled());
        EXPECT_FALSE(fruit->GetComponent<engine::BoxCollider2D>()->enabled()) << "taken only once";
    }
}

TEST(Fruits, ATakenFruitRisesAsItsLabelAndIsGoneHalfASecondLater) {
    items_tests::ItemsStage stage;
    ASSERT_TRUE(stage.Load("Fruit"));
    stage.runner.Frames(1);
    PlayerController::vitalityCount = 11;
    stage.PlaceHero(0);
    stage.Step();
    // The reference turns false once the object is destroyed, where a plain pointer would be left
    // dangling.
    engine::ObjectRef fruit = stage.Find("Fruit50")->ref();
    float y0 = fruit->transform().position().y;
    // 24 frames are 0.4 s, still short of the half second; the 8 further ones make 32, or 0.53 s,
    // just past it.
    stage.runner.Frames(24);
    ASSERT_TRUE(fruit) << "not yet";
    EXPECT_NEAR(fruit->transform().position().y - y0, 24 / 60.0f, 1e-4f) << "1 unit per second";
    // The test sets neither score nor doubling, so the 50 also depends on both starting out
    // cleared.
    EXPECT_EQ(PlayerController::score, 50) << "scored once though the hero stays on it";
    stage.runner.Frames(8);
    EXPECT_FALSE(fruit) << "destroyed 0.5 s after it was taken";
}

TEST(Fruits, TheScoreStopsAtTheLargest32BitValue) {
    items_tests::ItemsStage stage;
    ASSERT_TRUE(stage.Load("Fruit"));
    stage.runner.Frames(1);
    // Only 60 points of room are left while the doubled fruit brings 400, so a plain 32-bit
    // addition would overflow.
    PlayerController::score = std::numeric_limits<int32_t>::max() - 60;
    Flower::doublePoints = true;
    stage.PlaceHero(6);
    stage.Step();
    EXPECT_EQ(PlayerController::score, std::numeric_limits<int32_t>::max());
}

// Keeps plain pointers to the fruit's parts. They stay usable after it has gone, because a hidden
// fruit that runs out is switched off and not destroyed.
struct HiddenFruit : ::testing::Test {
    items_tests::ItemsStage stage;
    engine::GameObject* fruit = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    engine::BoxCollider2D* collider = nullptr;

    void SetUp() override {
        ASSERT_TRUE(stage.Load("Fruit"));
        stage.runner.Frames(1);
        // Low enough for the refill to apply: the 100-point fruit takes it from 11 to 13.
        PlayerController::vitalityCount = 11;
        fruit = stage.Find("Hidden");
        renderer = fruit->GetComponent<engine::SpriteRenderer>();
        collider = fruit->GetComponent<engine::BoxCollider2D>();
    }
    // Shown and Gone are not opposites: in the dark half of a blink the picture is off while the
    // box is on, and both are false.
    bool Shown() const { return renderer->enabled() && collider->enabled(); }
    bool Gone() const { return !renderer->enabled() && !collider->enabled(); }
};

TEST_F(HiddenFruit, StaysHiddenUntilTheHeroIsWithinOneUnit) {
    EXPECT_TRUE(Gone()) << "hidden at the start";
    // The stand-in's box is 0.14 wide: at 1.1 its near edge is 1.03 from the fruit.
    stage.PlaceHero(9 - 1.1f);
    stage.runner.Frames(30);
    EXPECT_TRUE(Gone()) << "not yet";
    // Now the near edge of the box is 0.93 from the fruit, inside the limit.
    stage.PlaceHero(9 - 1.0f);
    stage.Step();
    EXPECT_TRUE(Shown()) << "within 1 unit";
    EXPECT_EQ(PlayerController::score, 0) << "seen, not taken";
}

TEST_F(HiddenFruit, StandsFor1Point5SecondsThenBlinksAboutASecondAndIsGoneForGood) {
    stage.PlaceHero(9 - 0.9f);
    stage.runner.Frames(1);
    ASSERT_TRUE(Shown());
    stage.PlaceHero(-5);  // the hero walks away at once
    // The frame that revealed the fruit is already counted.
    int frames = 1, toggles = 0;
    bool was = renderer->enabled();
    // Stops one frame short of 90, which is 1.5 s, so the blinking cannot have begun.
    while (frames < 89) {
        stage.runner.Frames(1);
        ++frames;
        EXPECT_TRUE(Shown()) << "standing, frame " << frames;
    }
    // The box stays on through the blinking and goes off at its end, which makes it the sign to
    // stop. The limit of 400 keeps a fruit that never leaves from hanging the test.
    while (collider->enabled() && frames < 400) {
        stage.runner.Frames(1);
        ++frames;
        if (renderer->enabled() != was) ++toggles;
        was = renderer->enabled();
    }
    // 18 blinks of 3 frames each after 1.5 s: visible and takeable for about 2.5 s in all.
    EXPECT_NEAR(frames / 60.0f, 2.5f, 0.1f);
    EXPECT_GE(toggles, 17);
    EXPECT_TRUE(Gone());
    // The hero stands right on the spot for two seconds, so a fruit that could still be revealed
    // or taken would change the checks below.
    stage.PlaceHero(9);
    stage.runner.Frames(120);
    EXPECT_TRUE(Gone()) << "it does not come back";
    EXPECT_EQ(PlayerController::score, 0);
}

TEST_F(HiddenFruit, TakenWhileBlinkingItStopsBlinkingAndShowsItsLabel) {
    stage.PlaceHero(9 - 0.9f);
    stage.runner.Frames(1);
    stage.PlaceHero(-5);
    // 90 frames use up the standing time and 4 more reach into the blinking.
    stage.runner.Frames(90 + 4);  // into the blinking
    ASSERT_TRUE(collider->enabled());
    // Take it on a frame where the blink has the picture off.
    for (int i = 0; i < 6 && renderer->enabled(); ++i) stage.runner.Frames(1);
    // The label check below means something only if the picture is off at the moment of taking.
    ASSERT_FALSE(renderer->enabled());
    stage.PlaceHero(9);
    stage.Step();
    EXPECT_EQ(PlayerController::score, 100);
    EXPECT_EQ(PlayerController::vitalityCount, 13);
    EXPECT_EQ(fruit->GetComponent<Fruits>()->RunningRoutines(), 0) << "the blinking stopped";
    // Twelve frames span four blinks of 3 frames, so a blink still running would switch the label
    // off within them.
    for (int i = 0; i < 12; ++i) {
        stage.runner.Frames(1);
        EXPECT_TRUE(renderer->enabled()) << "the label stays shown";
    }
}

}  // namespace
