/*
 * Makes an enemy jump in a chain: the per-frame step only starts the first jump, and each later
 * one is started by a ground contact through a delayed routine. The flag for the first jump hands
 * control from one to the other. Landings also count towards the change into the pot, which ends
 * the frog. A projectile cancels a waiting jump before the common hit rule runs.
 */
#include "game/enemies/Frog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"
#include "game/items/HiddenPot.h"

namespace game {

void Frog::Start() {
    // The base step comes first because the look chosen below needs its animator reference.
    EnemyController::Start();
    player = scene().FindWithTag("Player");
    // A frog placed without its shell starts in its unshelled look.
    if (!hasShell)
        if (engine::Animator* a = anim.Get()) a->SetTrigger("damage");
    jumped = false;
    playerMask_ = scene().layers().GetMask("Player");
    // A frog hiding the level's pot turns into one made from the template "Pot"; it is read
    // here, once, so that no landing reads a file.
    if (HiddenPot* marker = gameObject().GetComponent<HiddenPot>(); marker && marker->frog) {
        std::string error;
        potTemplate_ = scene().engine().templates().Load(kPotTemplate, &error);
        if (!potTemplate_)
            scene().log().Error("frog \"" + gameObject().name() + "\" hides the pot: " + error);
    }
}

// Compares the count from before this landing. Counting from 0, the landings that read 0 to 3 only
// add one, and the fifth, reading 4, makes the change. True tells the caller to stop, as the frog
// is already set for removal.
bool Frog::TurnIntoPot() {
    HiddenPot* marker = gameObject().GetComponent<HiddenPot>();
    if (!marker || !marker->frog) return false;
    int32_t before = marker->jumpCount++;
    if (before != kPotLanding) return false;
    engine::Vector3 at = transform().position();
    if (potTemplate_) scene().Instantiate(*potTemplate_, {at.x, at.y + kPotAbove, 0});
    scene().Destroy(gameObject());
    return true;
}

// Without a hero it returns the frog's own x, so both the "left of" and the "right of" tests fail
// and no jump starts.
float Frog::HeroX() const {
    engine::GameObject* hero = player.Get();
    return hero ? hero->transform().position().x : transform().position().x;
}

void Frog::Update() {
    if (!canJump || jumped) return;  // only the first jump starts here; landings start the rest
    engine::Vector2 at = transform().position().xy();
    // Nearness alone starts the first jump; the wake-up flag of the base is not consulted.
    if (!scene().System<engine::PhysicsWorld>()->OverlapCircle(at, kNear, playerMask_)) return;
    if (engine::Animator* a = anim.Get(); a && a->IsInState("FrogDeath")) return;
    engine::Rigidbody2D* body = rb.Get();
    if (reverseFrog) {
        // For a frog at x = 5 the hero must be beyond 5.5. Until then the jumped flag stays false
        // and the test repeats each frame while he is near.
        if (HeroX() > at.x + kPassed) {
            if (body) body->AddForce({kReverseX, kReverseY});
            jumped = true;
        }
    } else {
        if (body) body->AddForce({kJumpX, kJumpY});
        jumped = true;
    }
}

void Frog::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    // Tested before anything else, so that a frog which has just become the pot starts no new
    // jump.
    if (TurnIntoPot()) return;
    if (engine::Animator* a = anim.Get()) a->SetBool("grounded", true);
    // Contacts before the first jump, such as settling on the ground after being placed, set the
    // flag "grounded" but start no chain.
    if (!jumped) return;
    float x = transform().position().x;
    if (reverseFrog) {
        // If the hero is not on the side it jumps to, no routine starts and the chain pauses until
        // another ground contact finds him there.
        if (HeroX() > x) StartRoutine("JumpReverse", JumpReverse());
    } else if (HeroX() < x) {
        StartRoutine("Jump", Jump());
    }
}

void Frog::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    if (canJump)
        if (engine::Animator* a = anim.Get()) a->SetBool("grounded", false);
}

// Replaces the base's hit rule and so has to call Death itself. The shell is tested first because
// Death clears that flag; afterwards a shell hit could not be told from a deadly one.
void Frog::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Projectile")) return;
    if (hasShell)
        if (engine::Animator* a = anim.Get()) a->SetTrigger("damage");
    // A jump it was waiting to make is lost: it jumps again only after a landing.
    StopRoutine("Jump");
    // Both are stopped, as a routine left waiting would push the body after the hit.
    StopRoutine("JumpReverse");
    Death(other);
}

// The side was checked at the landing and is not checked again after the wait, so the jump comes
// even if the hero has crossed over meanwhile.
engine::Routine Frog::Jump() {
    co_await engine::Wait(kJumpDelay);
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({kJumpX, kJumpY});
}

engine::Routine Frog::JumpReverse() {
    co_await engine::Wait(kReverseDelay);
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({kReverseX, kReverseY});
}

void Frog::Register(engine::Registry& registry) {
    registry.Register<Frog>("Frog")
        .Inherit<EnemyController>()
        .Field("canJump", &Frog::canJump, "it jumps at all")
        .Field("reverseFrog", &Frog::reverseFrog,
               "it jumps to the right, after the hero, once he has passed it");
}

}  // namespace game
