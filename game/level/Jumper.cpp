/*
 * Keeps the springboard's collider in step with the sprite it shows: Start puts on the resting
 * look, and Update sets one of two boxes each frame, so whoever changes the sprite need not touch
 * the box.
 */
#include "game/level/Jumper.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Jumper::Start() {
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    source = gameObject().GetComponent<engine::AudioSource>();
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->sprite = squeeze;
}

void Jumper::Update() {
    engine::BoxCollider2D* box = collider.Get();
    if (!box) return;
    // The last test matters when no squeeze sprite is set: two null pointers would otherwise match
    // and count as resting.
    bool resting = renderer && renderer->sprite == squeeze && squeeze;
    if (resting) {
        box->SetSize({kWidth, kSqueezeHeight});
        box->SetOffset({0, kSqueezeOffsetY});
    } else {
        // Both boxes have their lower edge at about -0.11, so the foot stays still while the top
        // rises from about 0.03 to 0.11.
        box->SetSize({kWidth, kReleaseHeight});
        box->SetOffset({0, kReleaseOffsetY});
    }
}

void Jumper::Register(engine::Registry& registry) {
    registry.Register<Jumper>("Jumper")
        .Field("squeeze", &Jumper::squeeze, "the pressed spring: the board's resting look")
        .Field("release", &Jumper::release, "the extended spring, shown for a moment when it throws the hero")
        .Field("clip", &Jumper::clip, "sound played when it throws the hero");
}

}  // namespace game
