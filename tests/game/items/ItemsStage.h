#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "tests/support/SceneRunner.h"

namespace items_tests {

/// A headless run of one of the item fixtures (tests/fixtures/items), made from the game's
/// own templates and art, so the templates the levels use are what is tested.
struct ItemsStage {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};

    bool Load(const std::string& scene) {
        bool ok = runner.engine().LoadSceneFile(testing_support::SourceDir() / "tests/fixtures/items" /
                                                (scene + ".json"));
        if (!ok)
            for (const auto& l : runner.engine().log().Lines()) ADD_FAILURE() << l.text;
        return ok;
    }
    engine::GameObject* Find(const std::string& name) { return runner.Find(name); }
    /// Puts the stand-in hero (a box tagged "Player") at (x, y).
    void PlaceHero(float x, float y = 0) { Find("Stand-in")->transform().SetPosition({x, y, 0}); }
    /// Frames enough for a physics step to notice a moved hero (steps are 0.02 s, frames 1/60 s).
    void Step() { runner.Frames(2); }
};

}  // namespace items_tests
