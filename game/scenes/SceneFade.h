#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The picture's fade to black before a scene change that a wait leads to (a death's restart,
/// the exit, the intro card, the boss's and the outro's ends): told as the wait starts, it
/// darkens the wait's last kOutSeconds and is black as the wait ends, and the next scene fades
/// in from black (render.fadeIn, 0.15 s), a quarter second in all. The wait itself is left as
/// it is, so the change comes no later for it.
class SceneFade {
public:
    static constexpr float kOutSeconds = 0.1f;
    /// A scene change follows the wait of `seconds` of game time that starts now.
    static void Ahead(engine::Scene& scene, float seconds);
    /// The change did not come (a refused scene): the picture shows again at once.
    static void Cancel(engine::Scene& scene);
};

}  // namespace game
