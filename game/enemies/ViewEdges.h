#pragma once

namespace engine {
class Camera;
}

namespace game {

/// The x of the view's right edge: the world point the camera maps its viewport corner (1, 1)
/// to, at its near clip distance. Enemies and boulders wake when it reaches them.
float ViewRightEdge(const engine::Camera& camera);
/// The x of the screen's bottom-left corner (0, 0), at the near clip distance.
float ScreenLeftEdge(const engine::Camera& camera);

}  // namespace game
