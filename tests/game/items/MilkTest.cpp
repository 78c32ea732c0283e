// Milk: the meter goes to 16 whatever it was; the bottle hides, sounds and goes.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"
#include "tests/game/items/ItemsStage.h"

using game::PlayerController;

namespace {

TEST(Milk, SetsTheMeterTo16WhateverItWas) {
    for (int32_t before : {0, 3, 15, 16, 18}) {
        SCOPED_TRACE(before);
        items_tests::ItemsStage stage;
        ASSERT_TRUE(stage.Load("Fruit"));
        stage.runner.Frames(1);
        PlayerController::vitalityCount = before;
        PlayerController::score = 700;
        // Held as an ObjectRef because the test still asks about the bottle after it has been
        // destroyed.
        engine::ObjectRef milk = stage.Find("Milk")->ref();
        stage.PlaceHero(12);
        stage.Step();
        EXPECT_EQ(PlayerController::vitalityCount, 16);
        EXPECT_EQ(PlayerController::score, 700) << "milk gives no points";
        ASSERT_TRUE(milk) << "stays while its sound plays";
        EXPECT_FALSE(milk->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(milk->GetComponent<engine::BoxCollider2D>()->enabled());
        // A value other than 16 exposes a second pick-up, which would set the meter back to 16.
        PlayerController::vitalityCount = 9;
        // Taken during the 2 frames of Step, the bottle has waited at most 28 frames here, short
        // of the 30 that make 0.5 s.
        stage.runner.Frames(26);
        EXPECT_TRUE(milk) << "not yet";
        EXPECT_EQ(PlayerController::vitalityCount, 9) << "taken once";
        stage.runner.Frames(5);
        EXPECT_FALSE(milk) << "destroyed 0.5 s after it was taken";
    }
}

}  // namespace
