// The project's own enemies and hazards, listed from what exists: the templates in
// assets/templates and the classes the game registers, never a list kept by hand. A new enemy
// template is played here, and its class looked for on the parade scene, with nothing to add.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "game/enemies/Boss.h"
#include "game/enemies/Coyote.h"
#include "game/enemies/EnemyController.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/support/SceneRunner.h"

namespace enemy_test {
namespace {

/// The class of the template's root component that is an enemy (null for a hazard).
const engine::ClassInfo* EnemyClassOf(const engine::Template& t) {
    for (const auto& c : t.root.components)
        if (c.cls && c.cls->IsA(typeid(game::EnemyController))) return c.cls;
    return t.root.instanceOf ? EnemyClassOf(*t.root.instanceOf) : nullptr;
}

bool HoldsA(const engine::GameObject& o, const engine::ClassInfo& cls) {
    for (const auto& c : o.components())
        if (c->classInfo() == &cls) return true;
    for (const engine::Transform* child : o.transform().children())
        if (HoldsA(child->gameObject(), cls)) return true;
    return false;
}

TEST(ProjectEnemies, TheParadeShowsEveryEnemyClassOfTheTemplatesAndThemAllPlay) {
    testing_support::SceneRunner runner(testing_support::SourceDir() / "assets");
    ASSERT_TRUE(runner.Load("EnemyParade"));
    runner.Frames(40);
    engine::TemplateLibrary& templates = runner.engine().templates();
    std::vector<std::string> enemies = templates.NamesWithRootOf(typeid(game::EnemyController));
    ASSERT_FALSE(enemies.empty());
    std::vector<engine::GameObject*> roots = runner.scene().Roots();
    for (const std::string& name : enemies) {
        const engine::ClassInfo* cls = EnemyClassOf(*templates.Load(name));
        ASSERT_NE(cls, nullptr) << name;
        bool shown = false;
        for (engine::GameObject* o : roots) shown = shown || HoldsA(*o, *cls);
        EXPECT_TRUE(shown) << "assets/scenes/EnemyParade.json shows no " << cls->name << " (template " << name
                           << "): place one there";
    }
    for (const auto& line : runner.engine().log().Lines())
        EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;
    EXPECT_TRUE(runner.Find("Coyote")->GetComponent<game::Coyote>()->chasing());
}

// Every template tagged "Enemy" or "Obstacle" (enemies, hazards, projectiles, the boss's
// flames) is made on the field, 0.6 apart in view, and plays two seconds without an error.
// The boss itself needs a level's save holder and plays in its arena (BossTest).
TEST_F(EnemyTest, EveryEnemyAndHazardTemplateIsMadeAndPlaysOnTheField) {
    Load();
    PlaceHero(-40);
    engine::TemplateLibrary& templates = runner.engine().templates();
    std::vector<std::string> made;
    std::vector<std::string> bosses = templates.NamesWithRootOf(typeid(game::Boss));
    for (const std::string& name : templates.Names()) {
        if (std::find(bosses.begin(), bosses.end(), name) != bosses.end()) continue;
        const engine::Template* t = templates.Load(name);
        if (!t || !t->root.tag || (*t->root.tag != "Enemy" && *t->root.tag != "Obstacle")) continue;
        Make(name, 0.5f + 0.6f * float(made.size()), 0.3f);
        made.push_back(name);
    }
    ASSERT_FALSE(made.empty());
    ViewRightAt(0.6f * float(made.size()) + 1);
    Frames(120);
    for (const auto& line : runner.engine().log().Lines())
        EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;
}

// A fixture folder adds its own files to the project's; one named like a project file is a
// second copy and is refused, while the project's own stays in use.
TEST(ProjectEnemies, AFixtureCopyOfAProjectTemplateIsRefused) {
    testing_support::TempFolder fixture;
    std::filesystem::create_directories(fixture.path() / "templates");
    for (const char* name : {"Pig.json", "PigOfMine.json"})
        std::ofstream(fixture.path() / "templates" / name) << R"({"name": "Copy"})";
    testing_support::ProjectAssets assets(fixture.path().string());
    EXPECT_EQ(assets.clashes(), std::vector<std::string>{"templates/Pig.json"});
    testing_support::SceneRunner runner(assets.path());
    ASSERT_NE(runner.engine().templates().Load("PigOfMine"), nullptr);
    const engine::Template* pig = runner.engine().templates().Load("Pig");
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->root.name, "Pig");
}

}  // namespace
}  // namespace enemy_test
