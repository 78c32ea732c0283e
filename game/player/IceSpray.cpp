/*
 * Shows a two-picture animation on this object's sprite renderer while the hero slides on ice.
 * Update tests the slide afresh each frame from the hero's zone flag, the shared input and
 * velocity, and his mover's ground contact. When the test fails, the sprite is emptied and the
 * clock cleared, so the next slide begins with the first picture.
 */
#include "game/player/IceSpray.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"

namespace game {

void IceSpray::Start() {
    hero_ = gameObject().GetComponentInParent<PlayerController>();
    renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = renderer_.Get()) r->sprite = nullptr;
}

void IceSpray::Update() {
    engine::SpriteRenderer* r = renderer_.Get();
    PlayerController* hero = hero_.Get();
    if (!r || !hero) return;
    Controller2D* mover = hero->controller.Get();
    // Being in the zone is not enough, since he may be jumping through it; ground contact rules
    // that out. A hero without a mover never counts as sliding.
    const bool sliding = hero->inIceZone && !PlayerController::isDead && PlayerController::input.x == 0 &&
                         std::fabs(PlayerController::velocity.x) >= minSpeed && mover &&
                         mover->collisions.below;
    if (!sliding) {
        r->sprite = nullptr;
        clock_ = 0;
        return;
    }
    clock_ += scene().time().deltaTime;
    // With frameTime 0.1 the cycle lasts 0.2: a clock of 0.05 shows spray0, 0.15 shows spray1, and
    // 0.25 wraps to 0.05 and spray0 again. A frameTime of zero or less stays on spray0.
    const bool second = frameTime > 0 && std::fmod(clock_, 2 * frameTime) >= frameTime;
    r->sprite = second ? spray1 : spray0;
}

void IceSpray::Register(engine::Registry& registry) {
    registry.Register<IceSpray>("IceSpray")
        .Field("spray0", &IceSpray::spray0, "first picture of the flecks")
        .Field("spray1", &IceSpray::spray1, "second picture of the flecks")
        .Field("frameTime", &IceSpray::frameTime, "seconds each picture is shown")
        .Field("minSpeed", &IceSpray::minSpeed, "below this speed (units/s) he counts as standing");
}

}  // namespace game
