// The real hero against each enemy and hazard through real contacts: killed unprotected,
// smashing it while skating or protected, and the points of each of his weapons.
#include <string>

#include "game/enemies/Coyote.h"
#include "game/items/Fairy.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

// The template's name and the name after the start are kept apart because they can differ: "Fire"
// is found as "RedFlame".
struct TouchCase {
    const char* tpl;
    const char* name;        // the name it carries once started
    const char* deathState;  // the hero's state after touching it unprotected
    int32_t protectedPoints;
};

class TouchRows : public EnemyTest, public ::testing::WithParamInterface<TouchCase> {
protected:
    // Makes the enemy well away from the hero and lets it start (the coyote: its chase too).
    engine::GameObject& Ready(const TouchCase& c) {
        // The hero stands at x = 0, so nothing touches him while the enemy starts.
        engine::GameObject& enemy = Make(c.tpl, 1.5f, 0.6f);
        if (std::string(c.tpl) == "Coyote") {
            // The coyote is moved before its first frame, so it already starts with the hero on
            // its sensor line and is chasing by the time it is brought into contact.
            enemy.transform().SetPosition({-0.86f, 0, 0});  // its sensor line on the hero
            Frames(1);
            EXPECT_TRUE(enemy.GetComponent<game::Coyote>()->chasing());
        }
        Frames(1);
        return enemy;
    }
    // Shifts the enemy so that the centre of its box, not its origin, lands on the hero's
    // position. With the origin at 1.5, the box centre at 1.6 and the hero at 0, the origin goes
    // to -0.1. An enemy without a box is placed by its origin. The two frames give physics a step
    // in which the contact can begin.
    void Onto(engine::GameObject& enemy) {
        engine::Vector3 at = hero->transform().position();
        engine::Vector3 centre = enemy.transform().position();
        if (auto* box = enemy.GetComponent<engine::BoxCollider2D>()) centre = box->bounds().center;
        engine::Vector3 place = enemy.transform().position();
        enemy.transform().SetPosition({place.x + at.x - centre.x, place.y + at.y - centre.y, 0});
        Frames(2);
    }
};

// Going from three lives to exactly two also shows that a contact lasting over several frames
// costs one life only. The name is checked before the contact, once the enemy has started.
TEST_P(TouchRows, UnprotectedTheHeroDies) {
    const TouchCase& c = GetParam();
    Load();
    PlayerController::lifeCount = 3;
    engine::GameObject& enemy = Ready(c);
    EXPECT_EQ(enemy.name(), c.name);
    Onto(enemy);
    EXPECT_TRUE(PlayerController::isDead);
    EXPECT_EQ(PlayerController::lifeCount, 2);
    EXPECT_TRUE(hero->anim->IsInState(c.deathState)) << hero->anim->currentStateName();
}

TEST_P(TouchRows, SkatingOrProtectedHeSmashesIt) {
    const TouchCase& c = GetParam();
    for (bool skating : {true, false}) {
        SCOPED_TRACE(skating ? "skating" : "protected");
        // Loading resets the shared state, so the first pass leaves nothing behind for the second.
        // The flags below must therefore be set after it.
        Load();
        PlayerController::skating = skating;
        // Exactly one of the two protections is on in each pass, so neither can hide a failure of
        // the other.
        game::Fairy::protectPlayer = !skating;
        PlayerController::score = 0;
        engine::GameObject& enemy = Ready(c);
        Onto(enemy);
        EXPECT_FALSE(PlayerController::isDead);
        // Looked up by the name it carries after starting. The enemy reference must not be used
        // past this point, as the object has been destroyed.
        EXPECT_TRUE(Gone(c.name)) << "broken up";
        // Skating over an enemy scores nothing; over an obstacle (the boulder) it scores as protected.
        bool obstacle = std::string(c.tpl) == "Boulder";
        // The condition reads as (skating && !obstacle) ? 0 : points. A pig gives 0 when skated
        // over and 50 under protection, the boulder 100 in both passes.
        EXPECT_EQ(PlayerController::score, skating && !obstacle ? 0 : c.protectedPoints);
        Frames(1);
    }
}

// The template's name doubles as the test's name. GoogleTest wants those unique and free of spaces
// and punctuation, so a template can have one row here.
INSTANTIATE_TEST_SUITE_P(
    Hero, TouchRows,
    ::testing::Values(TouchCase{"Pig", "Pig", "Death", 50}, TouchCase{"Snail", "Snail", "Death", 50},
                      TouchCase{"Skull", "Skull", "RedDeath", 50}, TouchCase{"Spider", "Spider", "Death", 50},
                      TouchCase{"Bat", "Bat", "Death", 50}, TouchCase{"Crow", "Crow", "Death", 50},
                      TouchCase{"Frog", "Frog", "Death", 50}, TouchCase{"Octopus", "Octopus", "Death", 50},
                      TouchCase{"Snake", "Snake", "Death", 50},
                      TouchCase{"SnakeProjectile", "SnakeProjectile", "Death", 50},
                      TouchCase{"Swordfish", "Swordfish", "Death", 50},
                      TouchCase{"Icicle", "Icicle", "BlueDeath", 50},
                      TouchCase{"Fire", "RedFlame", "RedDeath", 200},
                      TouchCase{"Coyote", "Coyote", "Death", 50},
                      TouchCase{"Boulder", "Boulder", "Death", 100}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.tpl); });

// A weapon that scores is used up by the hit; one that scores nothing flies on through its target
// and still exists afterwards.
struct PointsCase {
    const char* tpl;
    const char* weapon;
    int32_t points;
    bool weaponGoes;
};

class PointsRows : public EnemyTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsRows, EachWeaponScoresItsPoints) {
    const PointsCase& c = GetParam();
    Load();
    engine::GameObject& enemy = Make(c.tpl, 1.5f, 0.6f);
    Frames(1);
    // Cleared after the enemy has started and right before the throw, so the total is what this
    // one hit earned.
    PlayerController::score = 0;
    Throw(enemy, c.weapon);
    EXPECT_EQ(PlayerController::score, c.points);
    // The thrown object bears its template's name, so the same string makes it and finds it.
    EXPECT_EQ(Gone(c.weapon), c.weaponGoes);
}

// The weapon makes a difference for the boulder alone: a hammer passes through it, a fireball
// breaks it for 100. Fire and the snake's shot let both through.
INSTANTIATE_TEST_SUITE_P(Hero, PointsRows,
                         ::testing::Values(PointsCase{"Pig", "ThrownHammer", 50, true},
                                           PointsCase{"Pig", "ThrownFireball", 50, true},
                                           PointsCase{"Frog", "ThrownHammer", 50, true},
                                           PointsCase{"Bat", "ThrownFireball", 50, true},
                                           PointsCase{"Icicle", "ThrownHammer", 50, true},
                                           PointsCase{"Skull", "ThrownFireball", 50, true},
                                           PointsCase{"Fire", "ThrownHammer", 0, false},
                                           PointsCase{"Fire", "ThrownFireball", 0, false},
                                           PointsCase{"SnakeProjectile", "ThrownHammer", 0, false},
                                           PointsCase{"SnakeProjectile", "ThrownFireball", 0, false},
                                           PointsCase{"Boulder", "ThrownHammer", 0, false},
                                           PointsCase{"Boulder", "ThrownFireball", 100, true}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                             // Both parts are needed for a unique name, since several templates
                             // appear with each weapon: "PigThrownHammer" and "PigThrownFireball".
                             return std::string(info.param.tpl) + info.param.weapon;
                         });

}  // namespace
}  // namespace enemy_test
