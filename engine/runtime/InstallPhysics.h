#pragma once

namespace engine {

class Engine;

/// Registers the physics component classes (Rigidbody2D, BoxCollider2D, CircleCollider2D,
/// PolygonCollider2D) and gives every scene its PhysicsWorld.
void InstallPhysics(Engine& engine);

}  // namespace engine
