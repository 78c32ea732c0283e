// Custom properties of map objects set the fields of what they place: every kind of value,
// references both ways between the map and its scene, paths from polylines, lists from
// numbered properties, rectangles sizing a template's box, layer offsets and turns.
#include <gtest/gtest.h>

#include "engine/core/LayerTable.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/SceneRunner.h"

using engine::Vector3;
using testing_support::SceneRunner;

namespace {

// Each test gets its own SceneRunner, which loads the scene "Fields" and then reads back what the
// loader wrote into a component made for the purpose. The component's fields start at plain
// defaults, so a value found there later came from the map or the scene file. Registration comes
// before loading, because the loader can only fill a class and fields the registry knows by name.
// The tests look objects up by name and compare fields, references and transforms with values
// worked out from map pixels, at 100 pixels to a unit.
class LevelProbe : public engine::Component {
public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0;
    std::string label;
    engine::Color tint;
    engine::Vector2 offset;
    engine::ObjectRef peer;
    engine::ObjectRef camera;
    // A borrowed pointer: the probe doesn't delete it, and null means that no data set it.
    const engine::Template* spawn = nullptr;
    std::vector<Vector3> path;
    std::vector<engine::ObjectRef> points;
    engine::LayerMask mask;

    // The strings are the names the data uses, so renaming one here cuts the matching property off
    // from its member.
    static void Register(engine::Registry& registry) {
        registry.Register<LevelProbe>("LevelProbe")
            .Field("flag", &LevelProbe::flag, "test value")
            .Field("count", &LevelProbe::count, "test value")
            .Field("speed", &LevelProbe::speed, "test value")
            .Field("label", &LevelProbe::label, "test value")
            .Field("tint", &LevelProbe::tint, "test value")
            .Field("offset", &LevelProbe::offset, "test value")
            .Field("peer", &LevelProbe::peer, "test value")
            .Field("camera", &LevelProbe::camera, "test value")
            .Field("spawn", &LevelProbe::spawn, "test value")
            .Field("path", &LevelProbe::path, "test value")
            .Field("points", &LevelProbe::points, "test value")
            .Field("mask", &LevelProbe::mask, "test value");
    }
};

struct TiledFieldsTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/tiled"};
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a scene that
    // failed to load.
    void SetUp() override {
        LevelProbe::Register(runner.engine().registry());
        ASSERT_TRUE(runner.Load("Fields"));
    }
    // The named object must exist and carry a LevelProbe. The check is an EXPECT because ASSERT
    // macros need a function that returns void.
    LevelProbe& Probe(const char* name) {
        engine::GameObject* o = runner.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<LevelProbe>();
    }
};

TEST_F(TiledFieldsTest, PropertiesOfEveryKindSetTheirFields) {
    LevelProbe& p = Probe("Mover");
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, 7);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_EQ(p.label, "hello");
    EXPECT_NEAR(p.tint.r, 1.0f, 1e-6f);
    EXPECT_NEAR(p.tint.g, 0.0f, 1e-6f);
    // Alpha 0x80 is 128, about 0.502. Read as RRGGBBAA, the same text would put 128 into red and
    // fail the check for 1.0 above.
    EXPECT_NEAR(p.tint.a, 128 / 255.0f, 1e-6f) << "Tiled writes colours as #AARRGGBB";
    EXPECT_EQ(p.offset, engine::Vector2(1.5f, -2)) << "a vector written as text";
    ASSERT_NE(p.spawn, nullptr);
    EXPECT_EQ(p.spawn->name, "Crate") << "a template by its name";
    // The expected mask is built from the scene's own table, so renumbering the layers doesn't
    // break the test.
    const engine::LayerTable& layers = runner.scene().layers();
    EXPECT_EQ(p.mask.value, layers.GetMask({"Ground", "Player"}));
}

TEST_F(TiledFieldsTest, ReferencesReachMapObjectsByIdAndSceneObjectsByName) {
    LevelProbe& p = Probe("Mover");
    // Get() is compared by pointer, so an equal copy of the object would not pass.
    EXPECT_EQ(p.peer.Get(), runner.Find("Buddy"));
    EXPECT_EQ(p.camera.Get(), runner.Find("Main Camera"));
    EXPECT_EQ(Probe("Watcher").peer.Get(), runner.Find("Mover")) << "the scene file names a map object";
    ASSERT_EQ(p.points.size(), 2u);
    // The order counts: the numbering of the properties decides the place in the list.
    EXPECT_EQ(p.points[0].Get(), runner.Find("Buddy"));
    EXPECT_EQ(p.points[1].Get(), runner.Find("Marker"));
}

TEST_F(TiledFieldsTest, APolylineIsAPathRelativeToTheObjectThatTakesIt) {
    LevelProbe& p = Probe("Mover");
    ASSERT_EQ(p.path.size(), 3u);
    // Zero here means the points are measured from Mover itself, not from the map's corner. The
    // second point, 50 pixels to the right, is 0.5 units away.
    EXPECT_NEAR(p.path[0].x, 0, 1e-5f);
    EXPECT_NEAR(p.path[1].x, 0.5f, 1e-5f);
    // Tiled's y grows downwards, so a point 30 pixels higher has y -30 there and +0.3 here.
    EXPECT_NEAR(p.path[2].y, 0.3f, 1e-5f) << "up in Tiled is up in the game";
}

TEST_F(TiledFieldsTest, PlacesFollowLayerOffsetsAndTurns) {
    // (100, 100) in a 160-pixel-high map, in a group shifted 16 pixels right.
    Vector3 at = runner.Find("Mover")->transform().position();
    // (100 + 16) / 100 = 1.16 across, and (160 - 100) / 100 = 0.60 up from the map's foot.
    EXPECT_NEAR(at.x, 1.16f, 1e-5f);
    EXPECT_NEAR(at.y, 0.60f, 1e-5f);
    // A 32 × 16 rectangle sizes the box of the template it places and sets its probe's label.
    engine::GameObject* crate = runner.Find("Crate 1");
    EXPECT_EQ(crate->GetComponent<engine::BoxCollider2D>()->size(), engine::Vector2(0.32f, 0.16f));
    EXPECT_EQ(crate->GetComponent<LevelProbe>()->label, "boxed");
    EXPECT_NEAR(crate->transform().position().x, (216 + 16) / 100.0f, 1e-5f);
    // 48 pixels below the top of a 160-pixel map is 112 above its foot, so 1.12 units.
    EXPECT_NEAR(crate->transform().position().y, (160 - 48) / 100.0f, 1e-5f);
    // Turned a quarter clockwise about its top-left corner: its centre swings left and down.
    engine::GameObject* turned = runner.Find("Turned");
    // Clockwise is negative because the game's y points up. With y down, a quarter turn takes the
    // centre's offset from the corner from (w/2, h/2) to (-h/2, w/2), which is left of the corner
    // and below it.
    EXPECT_NEAR(turned->transform().rotation(), -90, 1e-3f);
    EXPECT_NEAR(turned->transform().position().x, (295 + 16) / 100.0f, 1e-4f);
    EXPECT_NEAR(turned->transform().position().y, (160 - 50) / 100.0f, 1e-4f);
}

}  // namespace
