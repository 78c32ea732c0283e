#pragma once

#include "engine/core/SceneSystem.h"
#include "game/controls/ActionBindings.h"

namespace engine {
class Scene;
}

namespace game {

/// The player's key bindings as every scene uses them: the hero, the pause control and the
/// hints read them here each frame, and the menus move, press and go back with them (the
/// canvas's navigation keys follow every change). Read from the stored settings when each
/// scene loads; a change is stored at once.
class BindingsSystem final : public engine::SceneSystem {
public:
    explicit BindingsSystem(engine::Scene& scene);

    const ActionBindings& bindings() const { return bindings_; }
    /// Makes `bindings` the player's, stores them and gives the menus their keys.
    void Set(const ActionBindings& bindings);

    void OnSceneLoad() override;

    /// The scene's bindings; the defaults where no BindingsSystem is installed.
    static const ActionBindings& Of(const engine::Scene& scene);

private:
    void ApplyToMenus();

    engine::Scene& scene_;
    ActionBindings bindings_;
};

}  // namespace game
