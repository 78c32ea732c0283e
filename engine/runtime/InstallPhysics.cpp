/*
 * Registers the physics components with the registry, then builds the physics settings from the
 * project document and adds a world using them to the scene.
 */
#include "engine/runtime/InstallPhysics.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

namespace engine {

void InstallPhysics(Engine& engine) {
    Registry& registry = engine.registry();
    Rigidbody2D::Register(registry);
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
    PolygonCollider2D::Register(registry);
    // The document was parsed in the engine's constructor; without a project.json it is an empty
    // object.
    PhysicsSettings settings = PhysicsSettings::FromProject(
        engine.project(), (engine.assetsDir() / "project.json").string(), engine.log());
    // The settings are captured by value, so the installer does not depend on this local.
    engine.AddSystemInstaller(
        [settings](Scene& scene) { scene.AddSystem(std::make_unique<PhysicsWorld>(scene, settings)); });
}

}  // namespace engine
