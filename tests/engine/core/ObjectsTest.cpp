// Scene objects: transforms and hierarchy, names and tags, and their indices.
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/support/SceneRunner.h"

using testing_support::SceneRunner;

namespace {

// These tests build small hierarchies in a fresh scene and check that transforms, name lookups and
// tag lookups stay consistent as objects change. Each test gets its own fixture and so its own
// runner, and nothing carries over between tests. Within a test the steps build on each other: a
// lookup after a rename, retag, deactivation or destruction depends on all the changes before it.
struct ObjectsTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/core"};
    engine::Scene& scene() { return runner.scene(); }
};

// Works in round numbers: with the parent at (10, 2) and scale 2, a rider at (11, 3) gets local
// position (1 / 2, 1 / 2).
TEST_F(ObjectsTest, DetachingKeepsTheWorldPlace) {
    auto& parent = scene().CreateObject("Platform");
    parent.transform().SetPosition({10, 2, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& rider = scene().CreateObject("Rider");
    rider.transform().SetPosition({11, 3, 0});
    rider.transform().SetParent(&parent.transform());
    EXPECT_FLOAT_EQ(rider.transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(rider.transform().localPosition().y, 0.5f);
    // Attaching keeps the world scale at 1 although the parent is scaled by 2, so the local scale
    // has to absorb the difference.
    EXPECT_FLOAT_EQ(rider.transform().lossyScale().x, 1.0f);
    // The local position stays 0.5 while the parent goes to x = 11, which puts the rider at 11 +
    // 0.5 * 2 = 12.
    parent.transform().Translate({1, 0, 0});
    EXPECT_FLOAT_EQ(rider.transform().position().x, 12.0f) << "a child moves with its parent";
    rider.transform().SetParent(nullptr);
    EXPECT_FLOAT_EQ(rider.transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(rider.transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(rider.transform().localScale().x, 1.0f) << "the world scale stays too";
    EXPECT_EQ(parent.transform().childCount(), 0u);
}

// Scale applies first, then rotation, then translation: local (1, 0) is mirrored to (-1, 0),
// turned by 90 degrees to (0, -1) and moved by (1, 1) to (1, 0). The inverse must undo these in
// the opposite order. The checks allow a tolerance because a rotation by 90 degrees need not be
// exact in floats.
TEST_F(ObjectsTest, RotatedAndMirroredParentsMapPointsBothWays) {
    auto& parent = scene().CreateObject("Boss");
    parent.transform().SetPosition({1, 1, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({-1, 1, 1});
    auto& hand = scene().CreateObject("Hand", &parent.transform());
    hand.transform().SetLocalPosition({1, 0, 0});
    engine::Vector3 p = hand.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(p.y, 0.0f, 1e-5);
    engine::Vector3 back = parent.transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1.0f, 1e-5);
    EXPECT_NEAR(back.y, 0.0f, 1e-5);
}

TEST_F(ObjectsTest, TagAndNameIndicesFollowRenamesRetagsActivityAndDestruction) {
    auto& a = scene().CreateObject("Pig");
    auto& b = scene().CreateObject("Pig");
    auto& c = scene().CreateObject("Crow");
    a.SetTag("Enemy");
    b.SetTag("Enemy");
    c.SetTag("Enemy");
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 3u);
    c.SetTag("Untagged");
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 2u);
    // The first of the two objects named "Pig" goes inactive, so both lookups must pass over it
    // and reach the second.
    a.SetActive(false);
    EXPECT_EQ(scene().FindWithTag("Enemy"), &b) << "inactive objects are not found";
    EXPECT_EQ(scene().Find("Pig"), &b);
    b.SetName("Eggplant");
    // One object is still named "Pig", but it is inactive, so the old name finds nothing.
    EXPECT_EQ(scene().Find("Pig"), nullptr);
    EXPECT_EQ(scene().Find("Eggplant"), &b);
    scene().DestroyImmediate(b);
    EXPECT_EQ(scene().Find("Eggplant"), nullptr);
    // Of the three that once wore the tag, one is inactive, one destroyed and one retagged.
    EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(scene().FindGameObjectsWithTag("Player").empty());
}

// A tag's handle, taken before any object wears the tag, finds and counts as the name does
// while objects take the tag, leave it, go inactive and are destroyed.
TEST_F(ObjectsTest, ATagsHandleFindsAndCountsAsItsName) {
    engine::Scene::Tag enemy = scene().TagNamed("Enemy");
    // Compares the two ways of asking with each other only; the separate expectations after each
    // call pin the actual result, since both could be wrong alike.
    auto same = [&](const char* when) {
        EXPECT_EQ(scene().FindWithTag(enemy), scene().FindWithTag("Enemy")) << when;
        EXPECT_EQ(scene().CountWithTag(enemy), scene().CountWithTag("Enemy")) << when;
    };
    same("no object has the tag yet");
    EXPECT_EQ(scene().FindWithTag(enemy), nullptr);
    auto& a = scene().CreateObject("Pig");
    auto& b = scene().CreateObject("Snail");
    a.SetTag("Enemy");
    b.SetTag("Enemy");
    same("two wear it");
    EXPECT_EQ(scene().CountWithTag(enemy), 2u);
    a.SetActive(false);
    same("the first inactive");
    EXPECT_EQ(scene().FindWithTag(enemy), &b);
    // The two wearers leave by different routes, one by retagging and one by being destroyed while
    // already inactive.
    b.SetTag("Untagged");
    scene().DestroyImmediate(a);
    same("none left: the emptied list stays for the handle");
    EXPECT_EQ(scene().CountWithTag(enemy), 0u);
    // The handle from the start of the test is used again without being renewed, so it must see
    // wearers that arrive after its list ran empty.
    auto& c = scene().CreateObject("Frog");
    c.SetTag("Enemy");
    same("worn again");
    EXPECT_EQ(scene().FindWithTag(enemy), &c);
    EXPECT_EQ(scene().FindWithTag(engine::Scene::Tag{}), nullptr) << "an empty handle finds nothing";
}

TEST_F(ObjectsTest, FindsChildrenByPath) {
    auto& canvas = scene().CreateObject("Canvas");
    auto& score = scene().CreateObject("Score", &canvas.transform());
    EXPECT_EQ(scene().Find("Canvas/Score"), &score);
    // A plain name also reaches an object that has a parent; the path is needed only to say which
    // parent.
    EXPECT_EQ(scene().Find("Score"), &score);
    EXPECT_EQ(scene().Find("Canvas/Lives"), nullptr);
    // Only the parent is switched off, so the child's absence shows that lookup goes by activity
    // through the hierarchy, not by the child's own flag.
    canvas.SetActive(false);
    EXPECT_EQ(scene().Find("Score"), nullptr) << "inactive through its parent";
}

}  // namespace
