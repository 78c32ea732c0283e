#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"

namespace engine {
class Image;
class Registry;
class Slider;
}  // namespace engine

namespace game {

/// A touch button being placed on the settings screen: it follows the finger or the mouse
/// that drags it, and shows the opacity the slider sets.
class DragButtonHover : public engine::Component, public engine::DragHandler {
public:
    /// The last drag point, in world coordinates: scratch space of the drag handler.
    static inline engine::Vector3 position{};
    static void ResetShared() { position = {}; }

    engine::Ref<engine::Image> image;

    void Start() override;
    void Update() override;
    void OnDrag(const engine::PointerData& pointer) override;

    static void Register(engine::Registry& registry);

    /// The scene object whose slider sets the opacity.
    static constexpr const char* kSliderName = "Slider";

private:
    // Found once when the button starts: a name search every frame would walk the scene.
    engine::Ref<engine::Slider> slider_;
};

}  // namespace game
