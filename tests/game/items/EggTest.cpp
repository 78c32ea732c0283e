// Eggs: shots crack and open them, kicks send them up or away, and a kicked egg opens when
// it comes down on top of the ground (not against a wall's side); hidden eggs show up when
// the hero leaves the ground inside their zone.
#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Key.h"
#include "tests/game/items/ItemsFixture.h"

namespace items_test {
namespace {

const char* SpriteName(Egg& egg) {
    const engine::Sprite* s = egg.renderer->sprite;
    return s ? s->name.c_str() : "";
}

TEST_F(ItemsTest, ItsOwnBoxIsOffForItsFirstFifthOfASecond) {
    Load();
    Egg& egg = NewEgg(3);
    Frames(1);
    EXPECT_FALSE(egg.col->enabled());
    Frames(10);  // 0.183 s after its start
    EXPECT_FALSE(egg.col->enabled());
    Frames(2);
    EXPECT_TRUE(egg.col->enabled());
}

TEST_F(ItemsTest, AShotCracksAWholeEggAndTheSecondOpensIt) {
    Load();
    Egg& egg = NewEgg(3);
    egg.theKey = true;
    Frames(30);
    EXPECT_STREQ(SpriteName(egg), "items/egg");
    Shoot(egg);
    EXPECT_STREQ(SpriteName(egg), "items/egg_cracked");
    EXPECT_EQ(Find("Shot"), nullptr) << "the shot is used up";
    EXPECT_NE(Find("TestEgg"), nullptr);
    NewShot();
    Shoot(egg);
    EXPECT_EQ(Find("TestEgg"), nullptr);
    ASSERT_NE(Find("Key"), nullptr);
    EXPECT_NEAR(Find("Key")->transform().position().x, 3, 0.01f);
}

TEST_F(ItemsTest, KickedFromAboveItRisesStraightAndOpensOnLanding) {
    Load();
    Egg& egg = NewEgg(3);
    egg.theKey = true;
    Frames(30);
    float x = egg.transform().position().x;
    float rest = egg.transform().position().y;
    PlaceHero(x, 0.3f);  // he drops onto it
    float top = rest;
    for (int i = 0; i < 120 && Find("TestEgg"); ++i) {
        EXPECT_NEAR(egg.transform().position().x, x, 1e-4f) << "straight up, frame " << i;
        top = std::max(top, egg.transform().position().y);
        Frames(1);
    }
    EXPECT_GT(top, rest + 0.2f) << "the push of 120 on a mass of 1 lifts it about 0.29";
    EXPECT_EQ(Find("TestEgg"), nullptr) << "opened when it came down";
    Frames(3);
    EXPECT_TRUE(game::Key::enableBonusStage)
        << "the key came out under the hero, who took it " << (Find("Key") != nullptr) << " " << HeroAt().x
        << "," << HeroAt().y;
}

struct SideCase {
    float heroOffset;  // hero x minus egg x
    float facing;      // the hero's horizontal scale
    float direction;   // where the egg goes
};

class SideKick : public ItemsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideKick, TheEggMovesAwayFromTheHero) {
    const SideCase& c = GetParam();
    Load();
    Egg& egg = NewEgg(3);
    egg.theKey = true;
    Frames(30);
    float x = egg.transform().position().x;
    engine::Vector3 scale = hero->transform().localScale();
    hero->transform().SetLocalScale({c.facing, scale.y, scale.z});
    PlaceHero(x + c.heroOffset, HeroAt().y);
    Frames(12);
    ASSERT_NE(Find("TestEgg"), nullptr) << "still flying";
    EXPECT_TRUE(egg.collidedPlayer);
    EXPECT_FALSE(egg.col->enabled()) << "a kick switches its box off";
    float moved = egg.transform().position().x - x;
    EXPECT_GT(moved * c.direction, 0.1f);
    for (int i = 0; i < 120 && Find("TestEgg"); ++i) Frames(1);
    ASSERT_EQ(Find("TestEgg"), nullptr) << "it opened on landing";
    ASSERT_NE(Find("Key"), nullptr);
    EXPECT_GT((Find("Key")->transform().position().x - x) * c.direction, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sides, SideKick,
                         ::testing::Values(SideCase{-0.125f, 1, 1}, SideCase{0.125f, 1, -1},
                                           SideCase{0.125f, -1, -1},
                                           // Exactly level: the egg goes the way he faces.
                                           SideCase{0, 1, 1}, SideCase{0, -1, -1}),
                         [](const ::testing::TestParamInfo<SideCase>& info) {
                             const SideCase& c = info.param;
                             return std::string(c.heroOffset < 0   ? "FromLeft"
                                                : c.heroOffset > 0 ? "FromRight"
                                                                   : "Level") +
                                    (c.facing > 0 ? "FacingRight" : "FacingLeft");
                         });

TEST_F(ItemsTest, AnEggNeverKickedDoesNotOpenOnTheGround) {
    Load();
    Egg& egg = NewEgg(3, 0.6f);
    egg.theKey = true;
    Seconds(2);
    ASSERT_NE(Find("TestEgg"), nullptr);
    EXPECT_NEAR(egg.transform().position().y, 0.075f, 0.02f) << "it rests on the ground";
}

TEST_F(ItemsTest, AnEggFallsThroughAPlatform) {
    Load();
    Egg& egg = NewEgg(60, 1.0f);
    Seconds(1.5f);
    ASSERT_NE(Find("TestEgg"), nullptr);
    EXPECT_NEAR(egg.transform().position().y, 0.075f, 0.02f) << "through the plank at 0.5, onto the ground";
}

// The landing test takes the bottom of the egg's solid child collider (the one that touches
// the ground) against the first contact point: on top of flat ground or a slope it lies a
// hair above the point; against a wall's side the point is half way up the egg.
struct LandingCase {
    const char* name;
    float x, y;
    engine::Vector2 velocity;
    bool opensAtFirstContact;
};

class Landing : public ItemsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, AKickedEggOpensOnTopOfTheGroundOnly) {
    const LandingCase& c = GetParam();
    Load();
    Egg& egg = NewEgg(c.x, c.y);
    egg.theKey = true;
    Frames(1);
    egg.collidedPlayer = true;  // as a kick leaves it
    egg.col->SetEnabled(false);
    egg.rb->SetVelocity(c.velocity);
    int frames = 0;
    while (Find("TestEgg") && frames < 12) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Find("TestEgg") == nullptr, c.opensAtFirstContact) << c.name;
    // Whatever it met first, it comes down on the ground at last and opens there.
    for (int i = 0; i < 120 && Find("TestEgg"); ++i) Frames(1);
    EXPECT_EQ(Find("TestEgg"), nullptr);
    EXPECT_NE(Find("Key"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, Landing,
    ::testing::Values(LandingCase{"flat", 3, 0.15f, {0, 0}, true},
                      LandingCase{"slope", 21, 0.7f, {0, 0}, true},  // 26.6 degrees, surface at y 0.5
                      LandingCase{"wallSideFalling", 39.8f, 0.6f, {4, 0}, false},
                      LandingCase{"wallSideRising", 39.8f, 0.4f, {4, 2.4f}, false}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

TEST_F(ItemsTest, AHiddenEggShowsWhenHeLeavesTheGroundInsideItsZone) {
    Load();
    engine::GameObject* hidden = runner.scene().Find("Zone");
    ASSERT_NE(hidden, nullptr);
    engine::GameObject* egg = nullptr;
    for (engine::GameObject* o : runner.scene().Roots())
        if (o->name() == "HiddenEgg") egg = o;
    ASSERT_NE(egg, nullptr);
    EXPECT_FALSE(egg->activeSelf()) << "switched off by its zone";
    PlaceHero(80, 0.13f);  // standing inside the zone
    Frames(10);
    EXPECT_FALSE(egg->activeSelf()) << "standing is not enough";
    keys().Tap(engine::Key::Space);
    Frames(10);
    EXPECT_TRUE(egg->activeSelf()) << "he left the ground inside the zone";
    EXPECT_FALSE(hidden->GetComponent<engine::BoxCollider2D>()->enabled()) << "the zone is spent";
    Egg* shown = egg->GetComponent<Egg>();
    EXPECT_FALSE(shown->col->enabled()) << "a revealed egg starts like any egg";
    PlaceHero(85, 0.13f);  // out of its way, so his jump does not kick it
    Frames(15);
    ASSERT_NE(shown->col.Get(), nullptr);
    EXPECT_TRUE(shown->col->enabled())
        << egg->activeInHierarchy() << " " << shown->started() << " " << shown->RunningRoutines();
}

TEST_F(ItemsTest, AHiddenEggStaysHiddenWhenHeOnlyPassesThroughInTheAir) {
    Load();
    engine::GameObject* egg = nullptr;
    for (engine::GameObject* o : runner.scene().Roots())
        if (o->name() == "HiddenEgg") egg = o;
    ASSERT_NE(egg, nullptr);
    PlaceHero(79.8f, 0.3f);  // in the air inside the zone
    Frames(3);
    PlaceHero(85, 0.3f);  // and out again before touching down
    Frames(30);
    PlaceHero(80, 0.3f);  // in again from the air, and out before landing
    Frames(3);
    PlaceHero(85, 0.13f);
    Frames(10);
    EXPECT_FALSE(egg->activeSelf());
}

TEST_F(ItemsTest, AHiddenEggZoneSwallowsShots) {
    Load();
    engine::GameObject* shot = Find("Shot");
    shot->transform().SetPosition({80, 0.2f, 0});
    Frames(2);
    EXPECT_EQ(Find("Shot"), nullptr);
}

}  // namespace
}  // namespace items_test
