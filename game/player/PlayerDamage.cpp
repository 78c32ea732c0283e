// The hero's side of every contact, the vitality meter and the extra-life rule.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/BossHead.h"
#include "game/items/Fairy.h"
#include "game/items/HiddenPot.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kEffectLife = 0.5f;
constexpr int32_t kObstaclePoints = 100;
constexpr int32_t kEnemyPoints = 50;
constexpr int32_t kFlamePoints = 200;
constexpr int32_t kKnockBackCost = 2;
constexpr int32_t kLifeBand = 50000;
}  // namespace

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag();
    if (tag == "Obstacle") {
        TouchObstacle(object);
    } else if (tag == "Hammer" || tag == "Fireball") {
        projectileNo = tag == "Hammer" ? 1 : 2;
        Play(collectClip);
        scene().Destroy(object);
    } else if (tag == "Skateboard") {
        skating = true;
        scene().Destroy(object);
    } else if (tag == "Enemy") {
        TouchEnemy(object);
    } else if (tag == "Fruit") {
        // The fruit's own pick-up sound is not to be drowned by the hero's.
        if (engine::AudioSource* s = source.Get()) s->Stop();
    } else if (tag == "Borders") {
        // Fallen out of the level: no death jump, the body keeps falling.
        isDead = true;
        lifeCount -= 1;
        Play(deathClip);
    }
}

void PlayerController::TouchObstacle(engine::GameObject& other) {
    bool boulder = other.name() == "Boulder";
    if (!boulder && !Fairy::protectPlayer && knockedBackBy_ != other.ref()) {
        KnockBack();
        knockedBackBy_ = other.ref();
        RevealHiddenPot(other);
    }
    if (boulder) {
        if (skating)
            KnockBack();
        else if (!Fairy::protectPlayer)
            Kill("death");
    }
    if (skating || Fairy::protectPlayer) {
        AddScore(kObstaclePoints);
        Label(value100, other);
        BreakUp(other);
    }
}

void PlayerController::RevealHiddenPot(engine::GameObject& other) {
    HiddenPot* marker = other.GetComponent<HiddenPot>();
    if (!marker) return;
    if (engine::GameObject* pot = marker->pot.Get()) {
        pot->SetActive(true);
        engine::Vector3 at = pot->transform().position();
        pot->transform().SetPosition({other.transform().position().x, at.y, 0});
    }
    BreakUp(other);
}

void PlayerController::TouchEnemy(engine::GameObject& other) {
    const std::string& name = other.name();
    bool flame = name == "RedFlame";
    // The boss is beaten only through its head's hits, which end the level: smashed by a
    // skating or protected hero it would leave the level with no way to its end.
    bool boss = name == "BossBody" || other.GetComponent<BossHead>();
    if (skating) {
        // He trips over it and smashes it: no sound, no vitality lost, no points.
        tackled = true;
        input.x = 0;
        velocity = {transform().localScale().x, kKnockBackRise, 0};
        StartRoutine("TackleDelay", TackleDelay());
        if (boss) return;
        Label(flame ? value200 : value50, other);
        BreakUp(other);
    } else if (Fairy::protectPlayer) {
        if (boss) return;  // no harm either way
        AddScore(flame ? kFlamePoints : kEnemyPoints);
        Label(flame ? value200 : value50, other);
        BreakUp(other);
    } else if (flame || name == "Skull") {
        Kill("redDeath");
    } else if (name == "Icicle") {
        Kill("blueDeath");
    } else {
        Kill("death");
    }
}

void PlayerController::KnockBack() {
    tackled = true;
    Play(tackleClip);
    vitalityCount -= kKnockBackCost;
    input.x = 0;
    velocity = {transform().localScale().x, kKnockBackRise, 0};
    StartRoutine("TackleDelay", TackleDelay());
}

void PlayerController::Kill(std::string_view trigger) {
    lifeCount -= 1;
    Die(trigger);
}

// The death sequence of a kill and of an empty meter: he jumps up, hangs and falls out of
// the level through everything.
void PlayerController::Die(std::string_view trigger) {
    isDead = true;
    Play(deathClip);
    input.x = 0;
    velocity.x = 0;
    if (engine::Animator* a = anim.Get()) a->SetTrigger(trigger);
    StartRoutine("DeathJump", DeathJump());
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    if (Controller2D* mover = controller.Get())
        mover->collisionMask.value = scene().layers().GetMask("Nothing");
}

void PlayerController::BreakUp(engine::GameObject& other) {
    engine::Vector3 at = other.transform().position();
    if (destroyEffect) scene().Destroy(scene().Instantiate(*destroyEffect, at), kEffectLife);
    scene().Destroy(other);
}

void PlayerController::Label(const engine::Template* label, engine::GameObject& other) {
    if (label) scene().Instantiate(*label, other.transform().position());
}

engine::Routine PlayerController::TackleDelay() {
    co_await engine::Wait(0.2f);
    tackleJump = true;
}

engine::Routine PlayerController::DeathJump() {
    maxJumpHeight = 0;  // no gravity while he hangs
    velocity.y = 1.5f;
    co_await engine::Wait(0.2f);
    velocity.y = 0;
    co_await engine::Wait(0.5f);
    maxJumpHeight = 0.7f;
}

void PlayerController::VitalitySettings() {
    if (decreaseVitality && !levelCleared) {
        if (vitalityDuration > 0) {
            vitalityDuration -= scene().time().deltaTime;
        } else {
            vitalityCount -= 1;
            vitalityDuration = eggplantActive ? 1.0f : 3.0f;
        }
    }
    // Running out of vitality costs no life; a kill and the border do.
    if (vitalityCount <= 0 && !isDead) Die("death");
}

void PlayerController::LifeSettings() {
    // Five to nine digits: the score without its last four.
    if (score >= 10000 && score <= 999999999) levelScore = score / 10000;
    if (score >= kLifeBand && levelScore % 5 == 0) {
        if (!addLife) {
            lifeCount += 1;
            Play(lifeUpClip);
            addLife = true;
        }
    } else {
        addLife = false;
    }
}

}  // namespace game
