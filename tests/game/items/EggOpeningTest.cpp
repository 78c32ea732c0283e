// What an egg opens into: the content flag, the weapon held, the skateboard and the rings,
// read at the moment of opening, for an egg shot open and for one kicked open, through the
// engine with the real hero and real contacts.
#include <array>
#include <string>

#include "game/items/Ring.h"
#include "tests/game/items/ItemsFixture.h"

namespace items_test {
namespace {

enum Content { kProjectile, kSkateboard, kFairy, kBottle, kRing, kFlower, kKey, kEggplant, kNone };

struct OpeningCase {
    Content content;
    int32_t weapon;
    bool skating;
    int32_t rings;
    bool shot;             // else kicked from the side and opened on landing
    const char* released;  // object name of what comes out; nullptr: nothing
};

std::string NameOf(const OpeningCase& c) {
    static const std::array<const char*, 9> names{"Projectile", "Skateboard", "Fairy",    "Bottle", "Ring",
                                                  "Flower",     "Key",        "Eggplant", "None"};
    return std::string(names[size_t(c.content)]) + "W" + std::to_string(c.weapon) +
           (c.skating ? "Skating" : "") + "R" + std::to_string(c.rings) + (c.shot ? "Shot" : "Kicked");
}

class Opening : public ItemsTest, public ::testing::WithParamInterface<OpeningCase> {};

void SetContent(Egg& egg, Content content) {
    egg.projectile = content == kProjectile;
    egg.skateboard = content == kSkateboard;
    egg.theFairy = content == kFairy;
    egg.bottle = content == kBottle;
    egg.theRing = content == kRing;
    egg.theFlower = content == kFlower;
    egg.theKey = content == kKey;
    egg.theEggplant = content == kEggplant;
}

TEST_P(Opening, ReleasesWhatTheTableSays) {
    const OpeningCase& c = GetParam();
    Load();
    Egg& egg = NewEgg(3);
    SetContent(egg, c.content);
    Frames(30);  // settled, its own box back on
    ASSERT_TRUE(egg.col->enabled());
    // The hero's state is what the egg reads when it opens, not when it is hit.
    PlayerController::projectileNo = c.weapon;
    PlayerController::skating = c.skating;
    game::Ring::ringCount = c.rings;
    engine::Vector3 at = egg.transform().position();
    if (c.shot) {
        Shoot(egg);
        ASSERT_NE(Find("TestEgg"), nullptr) << "one shot only cracks it";
        NewShot();
        Shoot(egg);
        Frames(1);
    } else {
        // He stands just left of the egg, his box overlapping its side.
        PlaceHero(at.x - 0.125f, HeroAt().y);
        for (int i = 0; i < 180 && Find("TestEgg"); ++i) Frames(1);
    }
    ASSERT_EQ(Find("TestEgg"), nullptr) << "the egg opened";
    for (const char* name : {"HammerPickUp", "FireballPickUp", "SkateboardPickUp", "Fairy", "Milk", "Ring",
                             "Flower", "Key", "ExtraLife", "Eggplant"}) {
        engine::GameObject* out = Find(name);
        bool expected = c.released && std::string(c.released) == name;
        EXPECT_EQ(out != nullptr, expected) << name;
        if (out && expected && c.shot && std::string(name) != "Fairy" && std::string(name) != "Eggplant") {
            EXPECT_NEAR(out->transform().position().x, at.x, 0.01f) << "opened on the spot";
        }
    }
}

// W = weapon (0 none, 1 hammer, 2 fireball), S = skating, R = rings collected.
INSTANTIATE_TEST_SUITE_P(
    Table, Opening,
    ::testing::Values(
        OpeningCase{kProjectile, 0, false, 0, true, "HammerPickUp"},
        OpeningCase{kProjectile, 1, false, 0, true, "FireballPickUp"},
        OpeningCase{kProjectile, 2, false, 0, true, nullptr},
        OpeningCase{kProjectile, 0, false, 0, false, "HammerPickUp"},
        OpeningCase{kProjectile, 1, false, 0, false, "FireballPickUp"},
        OpeningCase{kProjectile, 2, false, 0, false, nullptr},
        OpeningCase{kSkateboard, 0, true, 0, true, "HammerPickUp"},
        OpeningCase{kSkateboard, 1, true, 0, true, "Milk"},
        OpeningCase{kSkateboard, 2, false, 0, true, "SkateboardPickUp"},
        OpeningCase{kSkateboard, 1, false, 0, false, "SkateboardPickUp"},
        OpeningCase{kSkateboard, 2, true, 0, false, "Milk"}, OpeningCase{kFairy, 0, false, 0, true, "Fairy"},
        OpeningCase{kFairy, 1, false, 0, true, "Fairy"},
        OpeningCase{kFairy, 0, false, 0, false, "HammerPickUp"},
        OpeningCase{kFairy, 2, false, 0, false, "Fairy"},
        OpeningCase{kBottle, 0, false, 0, true, "HammerPickUp"},
        OpeningCase{kBottle, 2, false, 0, true, "Milk"}, OpeningCase{kBottle, 1, false, 0, false, "Milk"},
        OpeningCase{kRing, 0, false, 0, true, "Milk"},
        OpeningCase{kRing, 1, false, 0, true, "FireballPickUp"},
        OpeningCase{kRing, 2, false, 0, true, "Ring"}, OpeningCase{kRing, 2, false, 2, true, "Ring"},
        OpeningCase{kRing, 2, false, 3, true, "ExtraLife"},
        OpeningCase{kRing, 2, false, 7, false, "ExtraLife"}, OpeningCase{kRing, 2, false, 1, false, "Ring"},
        OpeningCase{kRing, 0, false, 5, false, "Milk"},
        OpeningCase{kFlower, 0, false, 0, true, "HammerPickUp"},
        OpeningCase{kFlower, 1, false, 0, true, "Flower"}, OpeningCase{kFlower, 2, false, 0, false, "Flower"},
        OpeningCase{kKey, 0, false, 0, true, "Key"}, OpeningCase{kKey, 2, true, 0, false, "Key"},
        OpeningCase{kEggplant, 0, false, 0, true, "Eggplant"},
        OpeningCase{kEggplant, 1, false, 0, false, "Eggplant"},
        OpeningCase{kNone, 0, false, 0, true, nullptr}, OpeningCase{kNone, 1, false, 0, false, nullptr}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return NameOf(info.param); });

TEST_F(ItemsTest, TheFirstFlagSetWins) {
    Load();
    Egg& egg = NewEgg(3);
    egg.theKey = true;
    egg.theRing = true;  // before the key in the order
    PlayerController::projectileNo = 2;
    EXPECT_EQ(egg.Content(true), egg.ring);
    egg.bottle = true;
    EXPECT_EQ(egg.Content(true), egg.milkBottle);
}

}  // namespace
}  // namespace items_test
