/*
 * Moves its own widget under the pointer on each drag event and copies the slider's value into the
 * picture's alpha every frame. Start looks up both references that Update uses; while either is
 * missing, the alpha stays as it was.
 */
#include "game/scenes/DragButtonHover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/scenes/SettingsManager.h"

namespace game {

void DragButtonHover::Start() {
    image = gameObject().GetComponent<engine::Image>();
    if (engine::GameObject* o = scene().Find(kSliderName)) slider_ = o->GetComponent<engine::Slider>();
}

void DragButtonHover::Update() {
    engine::Image* picture = image.Get();
    engine::Slider* s = slider_.Get();
    // A slider value of 40 gives an alpha of 0.4.
    if (picture && s) picture->color.a = s->value() / 100.0f;
}

void DragButtonHover::OnDrag(const engine::PointerData& pointer) {
    if (const engine::Camera* camera = engine::Camera::main(scene())) {
        engine::Vector3 world = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0});
        position = {world.x, world.y, 0};
    }
    // On a canvas a widget is placed by its rectangle: its pivot goes under the pointer.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetScreenPosition(pointer.position);
    // Cleared on every drag event, even when no camera or rectangle was found.
    SettingsManager::saved = false;
}

void DragButtonHover::Register(engine::Registry& registry) {
    registry.Register<DragButtonHover>("DragButtonHover");
}

}  // namespace game
