// A frog carrying the level's pot: four landings without effect, the pot on the fifth.
#include "game/enemies/Frog.h"
#include "game/items/HiddenPot.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

TEST_F(EnemyTest, AFrogCarryingThePotTurnsIntoItOnItsFifthLanding) {
    Load();
    auto& frog = Spawn<game::Frog>("Frog", 0.9f, 0.3f);
    auto& marker = frog.gameObject().AddComponent<game::HiddenPot>();
    marker.frog = true;
    Frames(3);
    PlaceHero(-4);  // out of its way, to its left: it keeps jumping
    engine::Vector3 last = At(frog);
    int32_t counted = 0;
    for (int i = 0; i < 600 && !Gone("Frog"); ++i) {
        last = At(frog);
        counted = marker.jumpCount;
        EXPECT_TRUE(Gone("Pot")) << "no pot before the fifth landing";
        Frames(1);
    }
    ASSERT_TRUE(Gone("Frog")) << "the fifth landing replaces the frog";
    EXPECT_EQ(counted, 4) << "four landings counted without effect";
    engine::GameObject* pot = runner.Find("Pot");
    ASSERT_NE(pot, nullptr);
    EXPECT_NEAR(pot->transform().position().x, last.x, 0.05f);
    EXPECT_NEAR(pot->transform().position().y, last.y + 0.5f, 0.06f) << "0.5 above the frog";
}

TEST_F(EnemyTest, AFrogWithoutThePotMarkerJustLands) {
    Load();
    auto& frog = Spawn<game::Frog>("Frog", 0.9f, 0.3f);
    Frames(3);
    PlaceHero(-4);
    Frames(600);
    EXPECT_FALSE(Gone("Frog"));
    EXPECT_TRUE(Gone("Pot"));
    (void)frog;
}

}  // namespace
}  // namespace enemy_test
