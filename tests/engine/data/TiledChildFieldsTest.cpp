// Custom properties of a map object reach the child objects of the template it places:
// "Child/field", "Child/Class.field" and deeper paths set fields there by the root's rules;
// a path that names no child, or a field the child lacks, is an error with its place.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "tests/support/SceneRunner.h"

using engine::GameObject;
using nlohmann::json;
using testing_support::SceneRunner;

namespace {

class PartProbe : public engine::Component {
public:
    int32_t count = 0;
    float speed = 0;
    engine::Vector2 offset;
    engine::ObjectRef peer;
    std::vector<engine::ObjectRef> points;
    std::vector<engine::Vector3> path;

    static void Register(engine::Registry& registry) {
        registry.Register<PartProbe>("PartProbe")
            .Field("count", &PartProbe::count, "test value")
            .Field("speed", &PartProbe::speed, "test value")
            .Field("offset", &PartProbe::offset, "test value")
            .Field("peer", &PartProbe::peer, "test value")
            .Field("points", &PartProbe::points, "test value")
            .Field("path", &PartProbe::path, "test value");
    }
};

std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/tiled";
}

/// The object at `path` inside the placed object `root` ("" for the root itself).
GameObject* Part(SceneRunner& runner, const std::string& root, const std::string& path) {
    GameObject* o = runner.Find(root);
    if (!o || path.empty()) return o;
    engine::Transform* t = o->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

/// A field's value on an object as a file would write it; null when the object lacks it.
json FieldOf(SceneRunner& runner, GameObject& o, const std::string& cls, const std::string& field) {
    for (const auto& c : o.components())
        if (c->classInfo() && c->classInfo()->name == cls)
            if (const engine::FieldInfo* f = c->classInfo()->FindField(field))
                return f->write(*c, runner.scene().layers());
    return nullptr;
}

struct Case {
    const char* object;  // the map object, named after the case
    const char* part;    // where the value lands inside it ("" for the template's root)
    const char* cls;
    const char* field;
    json value;            // the field's value once loaded
    const char* property;  // for a broken case, the property named in the error
    const char* problem;   // null where the property is sound
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.object << ": " << c.part << " " << c.cls << "." << c.field;
}

class ChildProperties : public ::testing::TestWithParam<Case> {
protected:
    SceneRunner runner{Assets()};
    std::vector<std::string> problems;

    void SetUp() override {
        PartProbe::Register(runner.engine().registry());
        if (!GetParam().problem) {
            ASSERT_TRUE(runner.Load("Children"));
            return;
        }
        // The level checker's way: read on past the problems, leaving out what is at fault.
        engine::Engine& e = runner.engine();
        engine::SceneFile reader(e.registry(), e.layers(), e.assets(), e.templates());
        reader.keepGoing = true;
        engine::SceneDesc desc;
        std::string error;
        ASSERT_TRUE(reader.ReadScene(Assets() / "scenes/BrokenChildren.json", "BrokenChildren", desc, error))
            << error;
        problems = desc.problems;
        e.ReplaceScene("BrokenChildren", desc);
    }
};

TEST_P(ChildProperties, SetTheFieldOfTheChildTheyNameOrAreRefusedWithTheirPlace) {
    const Case& c = GetParam();
    GameObject* o = Part(runner, c.object, c.part);
    ASSERT_NE(o, nullptr) << c.object << "/" << c.part;
    EXPECT_EQ(FieldOf(runner, *o, c.cls, c.field), c.value) << c.cls << "." << c.field;
    bool found = false;
    for (const auto& line : problems) {
        if (line.find("\"" + std::string(c.object) + "\"") == std::string::npos) continue;
        found = true;
        if (!c.problem) continue;
        for (const std::string& f : {std::string("BrokenChildren.tmj"), std::string("Things"),
                                     "property \"" + std::string(c.property) + "\"", std::string(c.problem)})
            EXPECT_NE(line.find(f), std::string::npos) << f << " in: " << line;
    }
    EXPECT_EQ(found, c.problem != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ChildProperties,
    ::testing::Values(
        // Sound properties: the root's own field, a child's, one of a class the child shares a
        // name with, a path through a template placed inside the template, and its root.
        Case{"Root", "", "PartProbe", "count", 5, nullptr, nullptr},
        Case{"Root", "Arm", "PartProbe", "count", 2, nullptr, nullptr},
        Case{"Child", "Arm", "PartProbe", "count", 6, nullptr, nullptr},
        Case{"Child", "", "PartProbe", "count", 1, nullptr, nullptr},
        Case{"Qualified", "Arm", "BoxCollider2D", "offset", {0.5, 0.25}, nullptr, nullptr},
        Case{"Qualified", "Arm", "PartProbe", "offset", {0, 0}, nullptr, nullptr},
        Case{"Deep", "Arm/Hand/Tip", "PartProbe", "speed", 2.5, nullptr, nullptr},
        Case{"Placed", "Arm/Hand", "PartProbe", "count", 9, nullptr, nullptr},
        Case{"Placed", "Arm/Hand/Tip", "PartProbe", "count", 4, nullptr, nullptr},
        Case{"Plain", "Arm", "PartProbe", "count", 2, nullptr, nullptr},
        // Broken ones: the level keeps the template's own value.
        Case{"Missing child", "", "PartProbe", "count", 7, "Leg/count",
             "object 1 \"Missing child\": property \"Leg/count\": template \"Rig\" has no child \"Leg\""},
        Case{"Missing field", "Arm", "PartProbe", "count", 2, "Arm/weight",
             "object 2 \"Missing field\": property \"Arm/weight\": no field \"weight\" on child \"Arm\" of "
             "template \"Rig\""},
        Case{"Wrong type", "Arm", "PartProbe", "count", 2, "Arm/count",
             "field \"PartProbe.count\" (int): expected a whole number"},
        Case{"Too deep", "Arm/Hand/Tip", "PartProbe", "count", 4, "Arm/Hand/Tip/Nail/count",
             "template \"Rig\" has no child \"Arm/Hand/Tip/Nail\""},
        Case{"No path", "", "PartProbe", "count", 1, "/count", "template \"Rig\" has no child \"\""},
        Case{"Lone probe", "", "PartProbe", "count", 0, "Arm/count",
             "class \"PartProbe\" has no child \"Arm\""}),
    [](const auto& info) {
        std::string name = std::string(info.param.object) + "_" + info.param.part + "_" + info.param.cls +
                           "_" + info.param.field;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct ChildPropertiesTest : ::testing::Test {
    SceneRunner runner{Assets()};
    void SetUp() override { PartProbe::Register(runner.engine().registry()); }
};

TEST_F(ChildPropertiesTest, ReferencesListsAndPathsReachAChildByTheRootsRules) {
    ASSERT_TRUE(runner.Load("Children"));
    GameObject* arm = Part(runner, "Linked", "Arm");
    GameObject* hand = Part(runner, "Linked", "Arm/Hand");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(hand, nullptr);
    PartProbe* probe = arm->GetComponent<PartProbe>();
    EXPECT_EQ(probe->peer.Get(), runner.Find("Plain"));
    ASSERT_EQ(probe->points.size(), 2u);
    EXPECT_EQ(probe->points[0].Get(), runner.Find("Root"));
    EXPECT_EQ(probe->points[1].Get(), runner.Find("Child"));
    // The polyline starts where the hand stands (its arm is 0.5 right, 0.25 up from the placed
    // object): its points are relative to the hand.
    const std::vector<engine::Vector3>& path = hand->GetComponent<PartProbe>()->path;
    ASSERT_EQ(path.size(), 3u);
    EXPECT_NEAR(path[0].x, 0, 1e-5f);
    EXPECT_NEAR(path[0].y, 0, 1e-5f);
    EXPECT_NEAR(path[1].x, 0.1f, 1e-5f);
    EXPECT_NEAR(path[2].y, 0.2f, 1e-5f);
    EXPECT_EQ(Part(runner, "Plain", "Arm")->GetComponent<PartProbe>()->peer.Get(), nullptr)
        << "each placed object keeps its own values";
}

TEST_F(ChildPropertiesTest, AMapWithABrokenChildPropertyIsRefusedWithEveryProblemAndTheOldSceneStays) {
    ASSERT_TRUE(runner.Load("Children"));
    EXPECT_FALSE(runner.engine().LoadScene("BrokenChildren"));
    ASSERT_FALSE(runner.engine().log().Lines().empty());
    const std::string& message = runner.engine().log().Lines().back().text;
    for (const char* f : {"\"Leg/count\"", "\"Arm/weight\"", "\"Arm/count\"", "\"Arm/Hand/Tip/Nail/count\""})
        EXPECT_NE(message.find(f), std::string::npos) << f << " in: " << message;
    EXPECT_NE(runner.Find("Linked"), nullptr);
}

}  // namespace
