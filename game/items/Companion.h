#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

/// How the fairy and the eggplant go along with the hero: they take his scale, ride as his
/// children towards a point behind his head, and when released fly off up and away.
class Companion {
public:
    /// Takes the hero's local scale and becomes his child, keeping its place in the world.
    static void Attach(engine::Component& self, engine::GameObject& player);
    /// Moves towards the point (-0.2, 0.2) of the hero's space at 2 units/s.
    static void Follow(engine::Component& self, float dt);
    /// Detaches, moves (2, 2) units/s and asks for its removal 5 s later (the first request
    /// counts).
    static void FlyOff(engine::Component& self, float dt);

    static constexpr float kSpeed = 2;
    static constexpr float kSpotX = -0.2f, kSpotY = 0.2f;
    static constexpr float kFlyOffLife = 5;
};

}  // namespace game
