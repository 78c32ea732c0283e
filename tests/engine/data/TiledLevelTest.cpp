// Tiled maps made into scenes: merged ground, slopes, one-way planks, the camera's strip,
// drawn tiles, zones, and templates placed with their fields set from custom properties.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/TiledMap.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapRenderer.h"
#include "game/progress/Checkpoint.h"
#include "game/progress/CheckpointManager.h"
#include "tests/support/SceneRunner.h"

using engine::GameObject;
using testing_support::SceneRunner;

namespace {

std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/tiled";
}

std::vector<engine::Collider2D*> Shapes(GameObject& layerRoot) {
    std::vector<engine::Collider2D*> out;
    for (engine::Transform* child : layerRoot.transform().children())
        if (auto* c = child->gameObject().GetComponent<engine::Collider2D>()) out.push_back(c);
    return out;
}

struct TiledLevelTest : ::testing::Test {
    SceneRunner runner{Assets()};
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Level"));
        runner.Frames(1);
    }
    GameObject& Layer(const char* name) {
        GameObject* o = runner.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(TiledLevelTest, SolidTilesMergeIntoFewBoxesAsThickAsTheGround) {
    auto shapes = Shapes(Layer("Ground"));
    int boxes = 0, polygons = 0;
    for (auto* c : shapes) {
        if (c->gameObject().tag() == "Platform") continue;
        EXPECT_EQ(c->gameObject().tag(), "Ground");
        EXPECT_EQ(c->gameObject().layer(), runner.scene().layers().NameToLayer("Ground"));
        EXPECT_FALSE(c->isTrigger());
        // A projectile passes ground thinner than 0.2: no merged piece of 3-tile ground is.
        EXPECT_GT(c->bounds().size().y, 0.2f) << c->gameObject().name();
        if (dynamic_cast<engine::BoxCollider2D*>(c)) ++boxes;
        if (dynamic_cast<engine::PolygonCollider2D*>(c)) ++polygons;
    }
    // Five stretches of ground (split by the pit and the slopes) and three slopes.
    EXPECT_EQ(boxes, 5);
    EXPECT_EQ(polygons, 3);
}

TEST_F(TiledLevelTest, SlopesArePolygonsOfTheirAngleReachingDownThroughTheGround) {
    auto* world = runner.scene().System<engine::PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    uint32_t ground = runner.scene().layers().GetMask("Ground");
    struct Case {
        float x;
        float angle;
        float surfaceY;
    };
    // Column 30 rises 45° to the right, column 36 is the same tile mirrored, column 50 rises
    // half a tile over one tile. Rays fall from above onto the middle of each.
    for (Case c : {Case{30.5f * 0.16f, 45, 0.48f + 0.08f}, Case{36.5f * 0.16f, 45, 0.48f + 0.08f},
                   Case{50.5f * 0.16f, 26.565f, 0.48f + 0.04f}}) {
        auto hit = world->Raycast({c.x, 2.5f}, {0, -1}, 5, ground);
        ASSERT_TRUE(hit) << c.x;
        float angle = std::acos(hit.normal.y) * engine::math::kRad2Deg;
        EXPECT_NEAR(angle, c.angle, 0.1f) << c.x;
        EXPECT_NEAR(hit.point.y, c.surfaceY, 1e-3f) << c.x;
        EXPECT_NEAR(hit.collider->bounds().min().y, 0.0f, 1e-4f) << "down to the ground's foot";
    }
}

TEST_F(TiledLevelTest, OneWayTilesArePlanksTaggedPlatform) {
    GameObject* plank = nullptr;
    for (auto* c : Shapes(Layer("Ground")))
        if (c->gameObject().tag() == "Platform") plank = &c->gameObject();
    ASSERT_NE(plank, nullptr);
    auto b = plank->GetComponent<engine::Collider2D>()->bounds();
    EXPECT_NEAR(b.size().x, 4 * 0.16f, 1e-4f);
    EXPECT_NEAR(b.size().y, 0.16f, 1e-4f);
    EXPECT_NEAR(b.min().x, 40 * 0.16f, 1e-4f);
    EXPECT_NEAR(b.max().y, (17 - 10) * 0.16f, 1e-4f);
}

TEST_F(TiledLevelTest, TheCameraStripIsItsOwnLayerAndNotDrawn) {
    GameObject& strip = Layer("SelfCollision");
    auto shapes = Shapes(strip);
    ASSERT_EQ(shapes.size(), 1u) << "one unbroken strip";
    EXPECT_EQ(shapes[0]->gameObject().layer(), runner.scene().layers().NameToLayer("SelfCollision"));
    EXPECT_EQ(shapes[0]->gameObject().tag(), "Untagged");
    EXPECT_NEAR(shapes[0]->bounds().size().x, 60 * 0.16f, 1e-4f);
    EXPECT_EQ(strip.GetComponent<engine::TilemapRenderer>(), nullptr);
    EXPECT_NE(Layer("Ground").GetComponent<engine::TilemapRenderer>(), nullptr);
    EXPECT_NE(Layer("Decoration").GetComponent<engine::TilemapRenderer>(), nullptr);
    EXPECT_TRUE(Shapes(Layer("Decoration")).empty()) << "decoration is drawn only";
}

TEST_F(TiledLevelTest, TheViewDrawsOnlyTheTilesItSees) {
    const auto& quads = runner.scene().System<engine::RenderSystem>()->drawList().world();
    int tiles = 0;
    for (const auto& q : quads)
        if (q.uvMax.x - q.uvMin.x < 0.2f) ++tiles;
    // The camera shows 4.8 × 2.7 units from x = 0: 30 columns, 27 of them with three rows of
    // ground (the pit has none), and the two flowers; at most the next column (a slope over
    // three tiles) besides.
    EXPECT_GE(tiles, 27 * 3 + 2);
    EXPECT_LE(tiles, 27 * 3 + 2 + 4);
}

TEST_F(TiledLevelTest, ObjectsPlaceTemplatesWithTheirPropertiesAsFields) {
    GameObject* hero = runner.Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag(), "Player");
    auto* manager = runner.Find("Checkpoints")->GetComponent<game::CheckpointManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->player.Get(), hero) << "an object property refers to another map object";
    EXPECT_EQ(manager->target.Get(), runner.Find("Camera Target"));
    ASSERT_EQ(manager->childs.size(), 4u) << "childs[0] … childs[3] fill the list in order";
    EXPECT_EQ(manager->childs[0].Get(), runner.Find("Start 0"));
    EXPECT_EQ(manager->childs[3].Get(), runner.Find("Start 4"));
    ASSERT_EQ(manager->targetYPos.size(), 4u);
    EXPECT_FLOAT_EQ(manager->targetYPos[2], 1.4f);
    auto* exit = runner.Find("Exit")->GetComponent<game::Checkpoint>();
    EXPECT_TRUE(exit->exit);
    EXPECT_EQ(exit->checkPointNo, 0);
    EXPECT_EQ(runner.Find("Checkpoint 3")->GetComponent<game::Checkpoint>()->checkPointNo, 3);
    // A point is the object's place; map pixels are hundredths of a unit, y up from the foot.
    engine::Vector3 at = runner.Find("Checkpoint 2")->transform().position();
    EXPECT_NEAR(at.x, 2.90f, 1e-4f);
    EXPECT_NEAR(at.y, 0.48f, 1e-4f);
}

TEST_F(TiledLevelTest, RectanglesWithoutATemplateAreZonesTaggedByTheirType) {
    for (const char* tag : {"Borders", "IceZone"}) {
        GameObject* zone = runner.scene().FindWithTag(tag);
        ASSERT_NE(zone, nullptr) << tag;
        auto* box = zone->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
    }
    auto b = runner.scene().FindWithTag("Borders")->GetComponent<engine::Collider2D>()->bounds();
    EXPECT_NEAR(b.max().y, -0.16f, 1e-4f);
    EXPECT_NEAR(b.size().x, 9.6f + 3.2f, 1e-4f);
}

TEST_F(TiledLevelTest, AnImageLayerWithParallaxFactorsIsAParallaxBackground) {
    GameObject& sky = Layer("Sky");
    auto* layer = sky.GetComponent<engine::ParallaxLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sky.GetComponent<engine::SpriteRenderer>(), nullptr);
    ASSERT_NE(layer->sprite, nullptr);
    EXPECT_FLOAT_EQ(layer->factorX, 0.25f);
    EXPECT_FLOAT_EQ(layer->factorY, 1.0f);
    // Behind the tiles, and placed by its centre from the layer's top-left corner: the
    // 64 x 32 picture at the top of the 17-tile map.
    EXPECT_LT(layer->sortingOrder, 0);
    EXPECT_NEAR(sky.transform().position().x, 0.32f, 1e-4f);
    EXPECT_NEAR(sky.transform().position().y, 2.72f - 0.16f, 1e-4f);
}

TEST(TiledImageLayers, ADriftPropertyMakesALayerThatMovesByItself) {
    SceneRunner runner{Assets()};
    ASSERT_TRUE(runner.Load("Drift"));
    struct Case {
        const char* layer;
        engine::Vector2 drift;
        float factorX;
        engine::Vector2 origin;
    };
    // Drifting at the world's scroll is a parallax layer too: only it repeats and moves.
    for (Case c : {Case{"Snow", {0.2f, -0.5f}, 1, {0, 0}}, Case{"Ash", {-1, 0}, 0.5f, {1, 0}}}) {
        SCOPED_TRACE(c.layer);
        auto* layer = runner.Find(c.layer)->GetComponent<engine::ParallaxLayer>();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->drift == c.drift);
        EXPECT_FLOAT_EQ(layer->factorX, c.factorX);
        EXPECT_TRUE(layer->origin == c.origin);
    }
    EXPECT_NE(runner.Find("Still")->GetComponent<engine::SpriteRenderer>(), nullptr);
    // The snow picture is 0.64 × 0.32: after 2 s it is 0.4 across and 1.0 down, which is
    // 0.04 down once whole pictures are taken off; after 4 s 0.8 across, 0.16 once wrapped.
    auto* snow = runner.Find("Snow")->GetComponent<engine::ParallaxLayer>();
    runner.Frames(120);
    EXPECT_NEAR(snow->DriftOffset().x, 0.4f, 1e-4f);
    EXPECT_NEAR(snow->DriftOffset().y, -1.0f + 3 * 0.32f, 1e-4f);
    runner.Frames(120);
    EXPECT_NEAR(snow->DriftOffset().x, 0.8f - 0.64f, 1e-4f);
}

}  // namespace
