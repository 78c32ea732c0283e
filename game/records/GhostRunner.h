#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/GhostTrack.h"

namespace engine {
class Registry;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

/// The ghost: a see-through hero that runs the level's best attempt beside the player, frame
/// for frame with the attempt being played. It is a picture only: its object has no collider
/// and no tag, so it touches nothing, scores nothing and the camera never follows it. It shows
/// only in an attempt begun at checkpoint 0 (the one its frames line up with), while the
/// stored setting "hideGhost" is not 1.
class GhostRunner : public engine::Component {
public:
    /// The picture, on the ghost's own object.
    engine::Ref<engine::SpriteRenderer> renderer;
    /// How see-through the ghost is: its picture's alpha.
    float alpha = 0.45f;

    void Start() override;
    void LateUpdate() override;

    static void Register(engine::Registry& registry);

private:
    std::optional<GhostTrack> track_;
    std::vector<const engine::Sprite*> sprites_;
    bool bonusStage_ = false;
};

}  // namespace game
