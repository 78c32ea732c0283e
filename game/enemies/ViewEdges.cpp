/*
 * Turns a corner of the view or screen into a world point and keeps only its x.
 */
#include "game/enemies/ViewEdges.h"

#include "engine/render/Camera.h"

namespace game {

float ViewRightEdge(const engine::Camera& camera) {
    return camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane}).x;
}

float ScreenLeftEdge(const engine::Camera& camera) {
    return camera.ScreenToWorldPoint({0, 0, camera.nearClipPlane}).x;
}

}  // namespace game
