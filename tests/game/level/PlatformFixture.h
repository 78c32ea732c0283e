#pragma once
// A headless level for the moving platforms: tests/fixtures/level/scenes/Platforms.json (level
// ground whose top is y = 0, a ceiling over x = 20 to 24 whose underside is y = 1.2, the real
// hero standing at x = 0), platforms, spawners and water made from the fixture's templates.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/MovingPlatform.h"
#include "game/player/Controller2D.h"
#include "tests/game/HeroLevelTest.h"

namespace platform_test {

using engine::Vector2;
using engine::Vector3;
using game::MovingPlatform;

struct PlatformTest : testing_support::HeroLevelTest {
    PlatformTest() : HeroLevelTest("tests/fixtures/level") {}
    static constexpr float kFrame = 1.0f / 60.0f;

    void Load() { LoadLevel("Platforms", 2); }

    /// A platform from the template `name` at (x, y) whose path runs from where it stands to
    /// `path` (relative), at `speed` units/s, back and forth.
    MovingPlatform& Platform(const std::string& name, Vector2 at, Vector2 path, float speed) {
        MovingPlatform* p = Make(name, at.x, at.y).GetComponent<MovingPlatform>();
        EXPECT_NE(p, nullptr) << name;
        p->localWaypoints = {{0, 0, 0}, {path.x, path.y, 0}};
        p->speed = speed;
        return *p;
    }
    static engine::Bounds Box(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::BoxCollider2D>()->bounds();
    }
    static Vector3 At(const engine::Component& c) { return c.transform().position(); }
    /// Puts the hero's feet on the platform's top (or on the ground, y = 0) at x.
    void StandHeroOn(const MovingPlatform& p) { PlaceHero(At(p).x, Box(p).max().y); }
    void PlaceHero(float x, float feet) { hero->transform().SetPosition({x, feet + 0.13f, 0}); }
    float HeroFeet() { return Box(*hero).min().y; }
    game::Controller2D& heroMover() { return *hero->gameObject().GetComponent<game::Controller2D>(); }
};

}  // namespace platform_test
