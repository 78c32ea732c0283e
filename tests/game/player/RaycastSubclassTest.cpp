// A new behaviour built on the raycast box mover is updated because it has an Update, with
// nothing to switch on: made from a scene file, added by code, or inheriting its Update.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/RaycastController.h"
#include "tests/support/SceneRunner.h"

namespace {

/// Sinks each frame until its lowest rays meet the ground, as a new falling block would.
class Sinker : public game::RaycastController {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        UpdateRaycastOrigins();
        const float step = 0.01f;
        if (Cast(raycastOrigins.bottomLeft, {0, -1}, step + skinWidth)) return;
        engine::Vector3 at = transform().position();
        transform().SetPosition({at.x, at.y - step, at.z});
    }
};

/// Writes no Update of its own: its base's runs.
class HeavySinker : public Sinker {};

struct RaycastSubclassTest : ::testing::Test {
    testing_support::TempFolder temp;
    testing_support::SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/player"};

    void SetUp() override {
        engine::Registry& registry = runner.engine().registry();
        registry.Register<Sinker>("Sinker").Inherit<game::RaycastController>();
        registry.Register<HeavySinker>("HeavySinker").Inherit<Sinker>();
    }
    /// A scene of a floor at y = 0 and one box of class `cls` 0.5 above it.
    void LoadBoxOf(const char* cls) {
        std::filesystem::path file = temp.path() / "Sinking.json";
        std::ofstream(file) << R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]},
            {"name": "Floor", "layer": "Ground", "transform": {"position": [0, -0.5]},
             "components": [{"class": "BoxCollider2D", "size": [4, 1]}]},
            {"name": "Box", "transform": {"position": [0, 0.65]}, "components": [
                {"class": "BoxCollider2D", "size": [0.2, 0.3]},
                {"class": "Rigidbody2D", "bodyType": "kinematic"},
                {"class": ")"
                            << cls << R"(", "collisionMask": ["Ground"]}]}]})";
        ASSERT_TRUE(runner.engine().LoadSceneFile(file));
    }
};

TEST_F(RaycastSubclassTest, ASubclassWithItsOwnUpdateIsUpdatedEveryFrameFromAScene) {
    for (const char* cls : {"Sinker", "HeavySinker"}) {
        SCOPED_TRACE(cls);
        LoadBoxOf(cls);
        runner.Frames(80);
        auto* box = runner.Find("Box")->GetComponent<Sinker>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->updates, 80);
        // Sank 0.5 units in 50 steps of 0.01, then stood on the floor.
        EXPECT_NEAR(box->transform().position().y, 0.15f, 0.011f);
    }
}

TEST_F(RaycastSubclassTest, ASubclassAddedByCodeIsUpdatedToo) {
    LoadBoxOf("RaycastController");
    engine::GameObject& o = runner.scene().CreateObject("Added");
    o.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.3f});
    o.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    Sinker& sinker = o.AddComponent<HeavySinker>();
    runner.Frames(5);
    EXPECT_EQ(sinker.updates, 5) << "added between frames, it starts and updates in the next";
}

}  // namespace
