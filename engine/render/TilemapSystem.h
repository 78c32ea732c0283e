#pragma once
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;
class TilemapRenderer;

/// Adds the visible tiles of the scene's tilemaps to the frame's draw list, after the render
/// system has set the view.
class TilemapSystem final : public SceneSystem {
public:
    explicit TilemapSystem(Scene& scene) : scene_(scene) {}
    void OnRender() override;
    int Order() const override { return 101; }

    void Add(TilemapRenderer& map);
    void Remove(TilemapRenderer& map);

private:
    Scene& scene_;
    std::vector<TilemapRenderer*> maps_;
};

}  // namespace engine
