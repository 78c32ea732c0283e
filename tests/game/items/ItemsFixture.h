#pragma once
// The items' level: the fixture scenes of tests/fixtures/items on the project's own assets,
// with the real hero, eggs made from the real Egg template, and a shot stand-in tagged
// "Projectile".
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/input/InputDevice.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Register.h"
#include "game/items/Egg.h"
#include "game/player/PlayerController.h"
#include "tests/game/HeroLevelTest.h"
#include "tests/support/ProjectAssets.h"

namespace items_test {

using game::Egg;
using game::PlayerController;

/// The project's assets with the item fixtures beside them, made before the engine reads them.
struct ItemAssets {
    testing_support::ProjectAssets assets{"tests/fixtures/items"};
};

struct ItemsTest : ItemAssets, testing_support::HeroLevelTest {
    ItemsTest() : HeroLevelTest(assets.path().string()) {
        EXPECT_TRUE(assets.clashes().empty()) << "tests/fixtures/items holds copies of project files: "
                                              << ::testing::PrintToString(assets.clashes());
    }

    /// Loads a scene as a new process would, and lets everything settle for a few frames.
    void Load(const std::string& scene = "Eggs", int settleFrames = 20) { LoadLevel(scene, settleFrames); }
    void Seconds(float seconds) { runner.Seconds(seconds); }
    engine::GameObject* Find(const std::string& name) { return runner.Find(name); }
    engine::Vector3 HeroAt() const { return hero->transform().position(); }
    void PlaceHero(float x, float y) { hero->transform().SetPosition({x, y, 0}); }
    /// A new egg from the template, resting at (x, its half height) once settled.
    Egg& NewEgg(float x, float y = 0.076f) {
        engine::GameObject& egg = Make("Egg", x, y);
        egg.SetName("TestEgg");
        return *egg.GetComponent<Egg>();
    }
    /// Moves the shot stand-in onto the egg and away again: one shot.
    void Shoot(Egg& egg) {
        engine::GameObject* shot = Find("Shot");
        ASSERT_NE(shot, nullptr) << "each shot is destroyed by the egg; make a new one";
        shot->transform().SetPosition(egg.transform().position());
        Frames(2);
    }
    /// A fresh shot stand-in (the egg destroys the one it meets).
    void NewShot() {
        engine::GameObject& shot = runner.scene().CreateObject("Shot");
        shot.SetTag("Projectile");
        shot.transform().SetPosition({-40, 1, 0});
        auto& body = shot.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0);
        auto& circle = shot.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(0.04f);
        circle.SetTrigger(true);
        Frames(1);
    }
};

}  // namespace items_test
