// The one declaration of each class's fields: registration cannot lose a base's fields, each
// field is there once with a description and a default, and docs/classes.md is that list.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/ClassList.h"
#include "engine/data/Registry.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::RegistrationError;
using engine::Registry;

// Small component classes declared here are registered in fresh registries to check how fields
// pass from base to subclass, which mistakes throw and which are reported by Problems. Two further
// tests use the engine's full registry instead, checking each class it lists and comparing the
// generated Markdown with the committed document. Order matters throughout: a base must be
// registered before a subclass inherits from it, and the place of Inherit among the Field calls
// must not change which declaration wins.
struct Walker : engine::Component {
    float pace = 2;
    float stride = 1;
};
struct Runner : Walker {
    float burst = 5;
    // Stands in for the base's pace when registered under the field name "pace", so the registered
    // name and the member's name differ on purpose.
    float pace2 = 4;
};
// The pure virtual Area means no Shape can be constructed, so its field defaults have to be read
// from an instance of a concrete subclass.
struct Shape : engine::Component {
    virtual float Area() const = 0;
    float scale = 1;
};
struct Square : Shape {
    float Area() const override { return side * side * scale; }
    float side = 3;
};

// Counts matches rather than stopping at the first, so a result of 0 shows a lost field and 2 a
// duplicated one.
int Count(const engine::ClassInfo& cls, const std::string& field) {
    int n = 0;
    for (const auto& f : cls.fields) n += f.name == field;
    return n;
}

TEST(Registry, EveryRegisteredClassHoldsItsBasesFieldsOnceEachDescribed) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    const Registry& registry = runner.engine().registry();
    for (const auto& p : registry.Problems()) ADD_FAILURE() << p;
    // Without this, an empty registry would skip the loop below and pass.
    ASSERT_FALSE(registry.classes().empty());
    for (const auto& cls : registry.classes()) {
        ASSERT_FALSE(cls->abstract()) << cls->name;
        for (const auto& f : cls->fields) {
            EXPECT_EQ(Count(*cls, f.name), 1) << cls->name << "." << f.name;
            EXPECT_FALSE(f.description.empty()) << cls->name << "." << f.name << " has no description";
        }
        // Looks from the base's side: the loop above sees only fields the class has, and would not
        // notice one that was never taken over.
        for (const engine::ClassInfo* base : cls->bases)
            for (const auto& f : base->fields)
                EXPECT_EQ(Count(*cls, f.name), 1) << cls->name << " lacks " << base->name << "." << f.name;
    }
    // The shapes take the collider's shared fields from the abstract Collider2D.
    const engine::ClassInfo* box = registry.Find("BoxCollider2D");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->FindField("isTrigger"), nullptr);
    EXPECT_EQ(registry.Find("Collider2D"), nullptr) << "files cannot name an abstract class";
}

// Walker is never registered here, so Inherit has nothing to copy from and must throw instead of
// leaving Runner without its base's fields.
TEST(Registry, ASubclassRegisteredBeforeItsBaseStopsRegistrationWithTheReason) {
    Registry registry;
    try {
        registry.Register<Runner>("Runner").Inherit<Walker>();
        // Reached only if nothing was thrown; FAIL also returns from the test.
        FAIL() << "registering a subclass before its base was accepted";
    } catch (const RegistrationError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("class \"Runner\" inherits from"), std::string::npos) << message;
        EXPECT_NE(message.find("Walker"), std::string::npos) << message;
        EXPECT_NE(message.find("not registered yet"), std::string::npos) << message;
    }
}

// Covers both orders: "pace" is declared before Inherit, which must not overwrite or repeat it,
// and "stride" after, where Field must replace the inherited entry.
TEST(Registry, AFieldTheSubclassRedeclaresReplacesTheBasesOnce) {
    Registry registry;
    registry.Register<Walker>("Walker")
        .Field("pace", &Walker::pace, "walk speed")
        .Field("stride", &Walker::stride, "step length");
    // Declared both before and after taking over the base's fields.
    registry.Register<Runner>("Runner")
        .Field("pace", &Runner::pace2, "run speed")
        .Inherit<Walker>()
        .Field("burst", &Runner::burst, "sprint speed")
        .Field("stride", &Runner::burst, "run stride");
    const engine::ClassInfo* runner = registry.Find("Runner");
    ASSERT_NE(runner, nullptr);
    // The three are pace, stride and burst; keeping the base's versions as well would give five.
    ASSERT_EQ(runner->fields.size(), 3u);
    EXPECT_EQ(Count(*runner, "pace"), 1);
    // The descriptions tell the subclass's declarations from the base's, which share the same
    // names.
    EXPECT_EQ(runner->FindField("pace")->description, "run speed");
    EXPECT_EQ(runner->FindField("stride")->description, "run stride");
    EXPECT_TRUE(runner->IsA(std::type_index(typeid(Walker))));
    EXPECT_TRUE(registry.Problems().empty());
}

// Registration itself goes through in this case; the missing Inherit shows up only when Problems
// is asked.
TEST(Registry, ASubclassThatForgetsInheritIsReported) {
    Registry registry;
    registry.Register<Walker>("Walker").Field("pace", &Walker::pace, "walk speed");
    registry.Register<Runner>("Runner").Field("burst", &Runner::burst, "sprint speed");
    auto problems = registry.Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Runner\" derives from \"Walker\" but does not Inherit it"),
              std::string::npos)
        << problems[0];
}

TEST(Registry, AnAbstractBaseLendsItsFieldsAndDefaultsComeFromTheSubclass) {
    Registry registry;
    registry.Abstract<Shape>("Shape").Field("scale", &Shape::scale, "size factor");
    registry.Register<Square>("Square").Inherit<Shape>().Field("side", &Square::side, "edge length");
    // An abstract class is hidden from lookup by name, yet it still lends its fields and appears
    // under "bases" in the list below.
    EXPECT_EQ(registry.Find("Shape"), nullptr);
    engine::LayerTable layers;
    nlohmann::json list = engine::ClassListJson(registry, layers);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["name"], "Square");
    EXPECT_EQ(list[0]["bases"], nlohmann::json::array({"Shape"}));
    // Inherit is called before Field, so the inherited "scale" comes first and "side" second.
    ASSERT_EQ(list[0]["fields"].size(), 2u);
    EXPECT_EQ(list[0]["fields"][0]["name"], "scale");
    // The defaults are the member initialisers, 1 from Shape and 3 from Square, as found in a
    // Square.
    EXPECT_EQ(list[0]["fields"][0]["default"], 1.0);
    EXPECT_EQ(list[0]["fields"][1]["default"], 3.0);
    EXPECT_EQ(list[0]["fields"][1]["description"], "edge length");
}

// Compares the whole text exactly, so a change to a registered field's name, description or
// default that alters the output fails here until the document is regenerated.
TEST(Registry, DocsClassListIsTheProgramsOutput) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    std::string expected = engine::ClassListMarkdown(runner.engine().registry(), runner.engine().layers());
    // Opened in binary so that no line-ending translation can hide or cause a difference.
    std::ifstream in(testing_support::SourceDir() / "docs" / "classes.md", std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both documents in full.
    EXPECT_TRUE(committed.str() == expected) << "docs/classes.md is stale; regenerate the docs with: "
                                                "scripts/generate-docs";
}

}  // namespace
