/*
 * Turns changes in the hero's state into screen effects and a blinking sprite. LateUpdate compares
 * the tackled and dead flags with the copies kept from the previous frame, and a newly set flag
 * triggers one flash and, if allowed, one shake. The blink has no such trigger: it follows the
 * fairy's protection frame by frame and runs on its own clock.
 */
#include "game/player/HeroFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Fairy.h"
#include "game/player/PlayerController.h"
#include "game/progress/SettingsKeys.h"

namespace game {

namespace {

// Upper limit for both the flash and the shake, whatever durations the scene sets.
constexpr float kMaxShakeSeconds = 0.2f;

}  // namespace

void HeroFeedback::Start() {
    hero_ = gameObject().GetComponent<PlayerController>();
    renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    // Read once here, so a change to the setting counts from the next start. A value other than 1
    // leaves the shake on.
    shake_ = scene().settings().GetInt(keys::shakeOff) != 1;
    // Starting from the present state keeps a flag that is already set from counting as a new
    // hurt.
    wasTackled_ = hero_ && hero_->tackled;
    wasDead_ = PlayerController::isDead;
}

void HeroFeedback::LateUpdate() {
    PlayerController* hero = hero_.Get();
    if (!hero) return;
    // Only a change from false to true counts: a long knock-back flashes once, and a knock-back
    // and death in the same frame share one flash.
    bool hurt = (hero->tackled && !wasTackled_) || (PlayerController::isDead && !wasDead_);
    wasTackled_ = hero->tackled;
    wasDead_ = PlayerController::isDead;
    if (hurt) Hurt();
    Blink();
}

void HeroFeedback::Hurt() {
    auto* render = scene().System<engine::RenderSystem>();
    if (!render) return;
    render->effects().Flash(flashColor, std::clamp(flashSeconds, 0.0f, kMaxShakeSeconds));
    if (shake_) render->effects().Shake(shakePixels, std::clamp(shakeSeconds, 0.0f, kMaxShakeSeconds));
}

void HeroFeedback::Blink() {
    engine::SpriteRenderer* renderer = renderer_.Get();
    if (!renderer) return;
    bool protectedNow = Fairy::protectPlayer && !PlayerController::isDead;
    if (!protectedNow) {
        // Alpha is restored only when a blink has just ended; otherwise it is left to whoever else
        // sets it.
        if (blinking_) renderer->color.a = 1;
        blinking_ = false;
        return;
    }
    if (!blinking_) blinkClock_ = 0;
    blinking_ = true;
    blinkClock_ += scene().time().deltaTime;
    // With blinkSeconds 0.1, a clock of 0.05 gives step 0 (full), 0.15 gives step 1 (dimmed) and
    // 0.25 gives step 2 (full). At zero or below he is never dimmed, which also avoids the
    // division by zero.
    bool dim = blinkSeconds > 0 && int(std::floor(blinkClock_ / blinkSeconds)) % 2 == 1;
    renderer->color.a = dim ? blinkAlpha : 1;
}

void HeroFeedback::Register(engine::Registry& registry) {
    registry.Register<HeroFeedback>("HeroFeedback")
        .Field("flashColor", &HeroFeedback::flashColor, "the flash over the world when he is hurt or dies")
        .Field("flashSeconds", &HeroFeedback::flashSeconds, "seconds the flash fades over (at most 0.2)")
        .Field("shakePixels", &HeroFeedback::shakePixels, "screen pixels of the shake (at most 2)")
        .Field("shakeSeconds", &HeroFeedback::shakeSeconds, "seconds of the shake (at most 0.2)")
        .Field("blinkSeconds", &HeroFeedback::blinkSeconds,
               "seconds between changes of the blink while protected")
        .Field("blinkAlpha", &HeroFeedback::blinkAlpha, "his alpha while the blink dims him");
}

}  // namespace game
