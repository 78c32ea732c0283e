#pragma once
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/render/Sprite.h"
#include "tests/support/SceneRunner.h"

namespace render_tests {

/// The render fixtures' project: a 32 x 16 screen, sprites of 1 pixel per world unit.
inline std::filesystem::path FixtureDir() {
    return testing_support::SourceDir() / "tests" / "fixtures" / "render";
}

/// A sprite of the fixtures by name ("strip/g"), or null with the loader's complaint as a
/// test failure.
inline const engine::Sprite* SpriteNamed(engine::Engine& engine, const std::string& name) {
    std::string error;
    const engine::Sprite* s = engine.assets().Load<engine::Sprite>(name, &error);
    if (!s) ADD_FAILURE() << name << ": " << error;
    return s;
}

}  // namespace render_tests
