#pragma once
// A headless level for the enemies: the fixture scene tests/fixtures/enemies/scenes/Field.json
// (level ground, a slope, the real hero standing at x = 0, a camera without a rig) on the
// project's own assets, enemies made from the real templates (the fixture folder adds only
// test-only variants), the hero's own thrown weapons for the hits.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/Register.h"
#include "game/enemies/ViewEdges.h"
#include "game/player/PlayerController.h"
#include "tests/game/HeroLevelTest.h"
#include "tests/support/ProjectAssets.h"

namespace enemy_test {

using game::PlayerController;

/// The project's assets with the enemy fixtures beside them, made before the engine reads them.
struct EnemyAssets {
    testing_support::ProjectAssets assets{"tests/fixtures/enemies"};
};

struct EnemyTest : EnemyAssets, testing_support::HeroLevelTest {
    EnemyTest() : HeroLevelTest(assets.path().string()) {
        EXPECT_TRUE(assets.clashes().empty()) << "tests/fixtures/enemies holds copies of project files: "
                                              << ::testing::PrintToString(assets.clashes());
    }
    static constexpr float kFrame = 1.0f / 60.0f;

    void Load(const std::string& scene = "Field") { LoadLevel(scene, 1); }
    template <class T>
    T& Spawn(const std::string& name, float x, float y) {
        T* c = Make(name, x, y).GetComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    engine::Camera& camera() { return *engine::Camera::main(runner.scene()); }
    float ViewRight() { return game::ViewRightEdge(camera()); }
    /// Moves the camera so that the view's right edge stands at x.
    void ViewRightAt(float x) {
        engine::Vector3 at = camera().transform().position();
        camera().transform().SetPosition({at.x + x - ViewRight(), at.y, at.z});
    }
    void PlaceHero(float x, float y = 0.13f) { hero->transform().SetPosition({x, y, 0}); }
    /// A hammer (or fireball) of the hero's own appears on `target`'s collider and flies on.
    void Throw(engine::GameObject& target, const char* weapon = "ThrownHammer") {
        engine::Vector3 at = target.transform().position();
        if (auto* box = target.GetComponent<engine::BoxCollider2D>()) at = box->bounds().center;
        Make(weapon, at.x, at.y);
        Frames(2);  // two frames hold at least one physics step, in which the contact begins
    }
    static engine::Vector3 At(const engine::Component& c) { return c.transform().position(); }
    bool Gone(const std::string& name) { return runner.Find(name) == nullptr; }
};

}  // namespace enemy_test
