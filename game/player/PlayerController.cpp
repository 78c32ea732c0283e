#include "game/player/PlayerController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Key.h"
#include "game/level/Jumper.h"
#include "game/player/Controller2D.h"
#include "game/progress/SaveData.h"

namespace game {

// Creation: the hero of a new scene starts alive, unhurt, unarmed with a full meter; the
// power-ups of the previous scene are gone. Runs before any object of the scene starts.
// He starts at rest: the speed left over from the last scene (the walk-off after an exit, the
// fall of a death jump) belongs to a hero who is gone.
void PlayerController::Awake() {
    // Score, lifeCount and projectileNo are left alone here and so carry over from the scene
    // before.
    velocity = {};
    decreaseVitality = true;
    eggplantActive = false;
    // Starts latched so that a scene entered with a score already in a paying band, such as
    // 52,000, does not grant that life again.
    addLife = true;
    isDead = false;
    levelCleared = false;
    tackled = tackleJump = shooting = inIceZone = false;
    canShoot = true;
    Fairy::protectPlayer = false;
    Flower::doublePoints = false;
    Key::enableBonusStage = false;
    skating = false;
    maxJumpHeight = 0.35f;
    timeToJumpApex = 0.25f;
    accelerationTimeAirborne = 0.2f;
    accelerationTimeGrounded = 0.01f;
    moveSpeed = 1;
    vitalityDuration = 3;
    // Must be above 0 before the first Update, because VitalitySettings starts the death at 0.
    vitalityCount = 11;
}

void PlayerController::Start() {
    scene().time().targetFrameRate = 60;
    engine::GameObject& self = gameObject();
    source = self.GetComponent<engine::AudioSource>();
    collider = self.GetComponent<engine::BoxCollider2D>();
    anim = self.GetComponent<engine::Animator>();
    controller = self.GetComponent<Controller2D>();
    keys_ = scene().System<engine::Input>();
    projectiles_ = scene().TagNamed("Projectile");
    jumpAssist_.enabled = JumpAssist::Stored(scene().settings());
    if (!controller)
        scene().log().Error("the hero \"" + self.name() + "\" has no Controller2D; he cannot move");
    // The weapon comes with the save record; without one he keeps what he holds.
    if (auto record = SaveData::LoadGame(scene())) projectileNo = record->projectileNo;
}

void PlayerController::Update() {
    Controller2D* mover = controller.Get();
    // Without a mover or input the whole frame is skipped, including the vitality drain and the
    // extra-life rule.
    if (!mover || !keys_) return;
    float dt = scene().time().deltaTime;
    // Contacts as the previous frame's move left them.
    bool below = mover->collisions.below;
    bool above = mover->collisions.above;

    // Jump physics from the settings chosen last frame.
    gravity = -2 * maxJumpHeight / (timeToJumpApex * timeToJumpApex);
    // Constant-gravity formulas for a jump that peaks at the given height and time: 0.7 units in
    // 0.35 s gives gravity of about -11.4 and a take-off speed of 4; 0.35 in 0.25 s gives -11.2
    // and 2.8. A height of 0 switches gravity off, which DeathJump uses.
    maxJumpVelocity = timeToJumpApex * std::fabs(gravity);

    ReadInput(*keys_);
    // Skipped for a dead hero, because SetJump would overwrite the height of 0 that keeps him
    // hanging in DeathJump.
    if (!isDead) MovementSettings(dt);

    // Stops the fall on the ground and the rise at a ceiling. This has to precede Jump and
    // Springboard, or it would wipe out their speed.
    if (above || below) {
        // A knock-back or death jump usually begins on the ground, where clearing y would cancel
        // its rise at once.
        if (!tackled && !isDead) velocity.y = 0;
        if (tackleJump) tackled = tackleJump = false;  // the knock-back ends on touching down
        if (anim) anim->SetBool("jumping", false);
    }
    Jump(*keys_, below);
    Springboard();
    Speed(*keys_, below);

    // A knock-back keeps the horizontal speed it was given, so the controls are not blended in
    // until it ends.
    if (!tackled && !levelCleared) {
        float smoothTime = below ? accelerationTimeGrounded : accelerationTimeAirborne;
        velocity.x =
            engine::math::SmoothTowards(velocity.x, input.x * moveSpeed, velocityXSmoothing, smoothTime, dt);
    }
    if (levelCleared) {  // he walks off to the right, knocked back or not
        Face(1);
        velocity.x = kClearedSpeed;
    }
    // Even a standing hero gets a small downward speed. It makes Move cast its rays down and renew
    // below; with y at 0 the vertical pass would be skipped and he would count as airborne.
    velocity.y += gravity * dt;
    // Move takes a displacement, hence the dt, and corrects its own copy. The velocity here stays
    // as it was, and the outcome comes back through collisions in the next frame.
    mover->Move(velocity * dt, false);

    Animations();
    ShootSettings();
    VitalitySettings();
    LifeSettings();
}

void PlayerController::ReadInput(engine::Input& keys) {
    if (tackled) {
        skating = false;  // a knock-back costs the skateboard
        return;
    }
    if (isDead) return;  // the last direction stays as it was
    // Running is the run keys the player chose and a pad's stick and d-pad, whatever the
    // arrows are bound to (both ways held: neither).
    const ActionBindings& bound = BindingsSystem::Of(scene());
    bool right = bound.Held(keys, Action::Right) || keys.GetKeyFromPad(engine::Key::Right);
    bool left = bound.Held(keys, Action::Left) || keys.GetKeyFromPad(engine::Key::Left);
    float x = float(right) - float(left);
    input = {x, keys.GetAxisRaw("Vertical")};
    if (skating || (Controls::dirRight && !levelCleared))
        input.x = 1;
    else if (Controls::dirLeft && !levelCleared)
        input.x = -1;
}

// Picks the jump for the next frame and handles the facing and the slide. During a knock-back
// without input no branch applies, so its speed is left untouched.
void PlayerController::MovementSettings(float dt) {
    if (skating) {
        Face(1);
        // Speed runs later in the frame, so this is the previous frame's value. Both the fast 1.5
        // and the slow 0.7 select the high jump.
        if (moveSpeed == 1)
            SetJump(0.35f, 0.25f);
        else
            SetJump(0.7f, 0.35f);
    } else if (input.x != 0) {
        SetJump(0.7f, 0.35f);
        // Remembers the last driven speed as the starting point of a slide.
        oldVelocityX = velocity.x;
        if (!levelCleared) Face(input.x);
    } else if (!tackled) {
        // No direction held: a low jump, and a slide on the coasting speed, longer on ice.
        SetJump(0.35f, 0.25f);
        // From 1.5 units/s the coasting speed reaches 0 in 0.3 s; on ice the quarter rate
        // stretches that to 1.2 s.
        float decay = kSlideDecay * dt;
        if (inIceZone) {
            accelerationTimeGrounded = 0.5f;
            decay *= kIceSlideFactor;
        } else {
            accelerationTimeGrounded = 0.3f;
        }
        // Replaces last frame's smoothed speed, so the slide follows the coasting speed; Update
        // then smooths this value towards 0.
        velocity.x = oldVelocityX;
        oldVelocityX = engine::math::MoveTowards(oldVelocityX, 0, decay);
    }
}

void PlayerController::Jump(engine::Input& keys, bool below) {
    // The key that works the pause screen (Space on "resume") is not a jump.
    bool key = !PlayPause::KeysForMenu(scene()) && BindingsSystem::Of(scene()).Pressed(keys, Action::Jump);
    bool pressed = key || Controls::jump;
    if (jumpAssist_.Jump(pressed, below, velocity.y > 0, scene().time().deltaTime > 0)) {
        if (anim) anim->SetBool("jumping", true);
        velocity.y = maxJumpVelocity;
        Play(maxJumpHeight > 0.5f ? jumpSoundHigh : jumpSoundLow);
    }
    // A touch jump pressed in the air is dropped here; the assist, when on, keeps its own
    // note of it for the landing.
    Controls::jump = false;
}

// Throws the hero up from the board the last moves landed on. The mover keeps its reference to the
// board, so playerOn marks a fresh contact, and the squeezed sprite doubles as the sign that the
// board is ready.
void PlayerController::Springboard() {
    Jumper* board = controller->jumper.Get();
    if (!board || !board->playerOn) return;
    engine::SpriteRenderer* look = board->renderer.Get();
    if (!look || look->sprite != board->squeeze) return;
    // Replaces the vertical speed, including that of a jump made in the same frame. Under gravity
    // of -11.4 it lifts him about 1.1 units.
    velocity.y = kSpringboardSpeed;
    if (engine::AudioSource* spring = board->source.Get(); spring && board->clip)
        spring->PlayOneShot(board->clip);
    StartRoutine("JumperDelay", JumperDelay());
    // With the released sprite showing, the board cannot throw again until JumperDelay puts the
    // squeezed one back.
    look->sprite = board->release;
    board->playerOn = false;
}

engine::Routine PlayerController::JumperDelay() {
    co_await engine::Wait(0.1f);
    // The references are looked up anew after the wait and checked, since the objects may have
    // changed meanwhile.
    if (Controller2D* mover = controller.Get())
        if (Jumper* board = mover->jumper.Get())
            if (engine::SpriteRenderer* look = board->renderer.Get()) look->sprite = board->squeeze;
}

void PlayerController::Speed(engine::Input& keys, bool below) {
    if (skating) {
        bool slow = false;
        if (below) {
            // The faster and slower keys are whatever keys run right and left, but for the
            // arrows, which only steer here as the pad's stick does (D and A by default).
            const ActionBindings& bound = BindingsSystem::Of(scene());
            if (bound.Held(keys, Action::Right, false) || Controls::dirRight) {
                moveSpeed = 1.5f;
            } else if (bound.Held(keys, Action::Left, false) || Controls::dirLeft) {
                slow = true;
                moveSpeed = 0.7f;
            } else {
                moveSpeed = 1;
            }
        }
        if (anim) anim->SetBool("slowSkating", slow);
        return;
    }
    if (BindingsSystem::Of(scene()).Held(keys, Action::Throw) || Controls::sprinting) {
        moveSpeed = 1.5f;
        if (anim) anim->speed = 2;
    } else if (below) {  // a sprint started on the ground lasts until landing
        moveSpeed = 1;
        if (anim) anim->speed = 1;
    }
}

// Both values change together because gravity and take-off speed are derived from the pair.
void PlayerController::SetJump(float height, float apexTime) {
    maxJumpHeight = height;
    timeToJumpApex = apexTime;
}

// Mirrors him through the x scale, so x must be 1 or -1; 0 would flatten him. A knock-back also
// reads this scale as its horizontal speed.
void PlayerController::Face(float x) {
    transform().SetLocalScale({x, 1, 1});
}

void PlayerController::Animations() {
    engine::Animator* a = anim.Get();
    if (!a) return;
    // After the level is cleared he walks without input, so the flag cannot depend on input alone.
    a->SetBool("walking", input.x != 0 || levelCleared);
    a->SetBool("shooting", shooting);
    a->SetBool("tackled", tackled);
    a->SetBool("skating", skating);
}

// Set again for as long as contact lasts, so leaving one of two overlapping ice zones is put right
// by the other.
void PlayerController::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("IceZone")) inIceZone = true;
}

void PlayerController::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("IceZone")) inIceZone = false;
}

// A missing source or clip means silence, so callers need not check.
void PlayerController::Play(const engine::AudioClip* clip) {
    if (engine::AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
}

void PlayerController::Register(engine::Registry& registry) {
    using P = PlayerController;
    // Covers fields of the single object; the static values, such as score and velocity, are not
    // among them.
    registry.Register<PlayerController>("PlayerController")
        .Field("maxJumpHeight", &P::maxJumpHeight,
               "height of the jump now prepared, units (0.35 standing, 0.7 moving)")
        .Field("timeToJumpApex", &P::timeToJumpApex,
               "time to the top of that jump, s (0.25 standing, 0.35 moving)")
        .Field("accelerationTimeAirborne", &P::accelerationTimeAirborne,
               "smoothing time of the run speed in the air, s")
        .Field("accelerationTimeGrounded", &P::accelerationTimeGrounded,
               "smoothing time of the run speed on the ground, s (0.3 once stood still, 0.5 on ice)")
        .Field("moveSpeed", &P::moveSpeed, "run speed for a full input, units/s")
        .Field("gravity", &P::gravity, "units/s², derived each frame from the jump settings")
        .Field("maxJumpVelocity", &P::maxJumpVelocity, "take-off speed, units/s, derived each frame")
        .Field("oldVelocityX", &P::oldVelocityX, "coasting speed while no direction is held, units/s")
        .Field("velocityXSmoothing", &P::velocityXSmoothing, "rate state of the run-speed smoothing")
        .Field("controller", &P::controller, "his raycast mover; taken from his own object at start-up")
        .Field("anim", &P::anim, "his animation state machine; taken at start-up")
        .Field("tackled", &P::tackled, "being knocked back")
        .Field("tackleJump", &P::tackleJump, "the knock-back ends at the next ground or ceiling contact")
        .Field("canShoot", &P::canShoot, "no throw is in progress")
        .Field("shooting", &P::shooting, "throwing now (the animation flag \"shooting\")")
        .Field("inIceZone", &P::inIceZone, "inside a zone tagged \"IceZone\": longer slides")
        .Field("projectileCount", &P::projectileCount, "objects tagged \"Projectile\" last frame")
        .Field("projectile1", &P::projectile1, "template of the thrown hammer")
        .Field("projectile2", &P::projectile2, "template of the thrown fireball")
        .Field("destroyEffect", &P::destroyEffect, "break-up effect made where he smashes something")
        .Field("collider", &P::collider, "his box collider; taken at start-up, switched off at death")
        .Field("source", &P::source, "his audio source; taken at start-up, plays all his clips")
        .Field("value50", &P::value50, "points label \"50\"")
        .Field("value100", &P::value100, "points label \"100\"")
        .Field("value200", &P::value200, "points label \"200\"")
        .Field("jumpSoundLow", &P::jumpSoundLow, "sound of the low (standing) jump")
        .Field("jumpSoundHigh", &P::jumpSoundHigh, "sound of the high (running) jump")
        .Field("collectClip", &P::collectClip, "sound of a weapon picked up")
        .Field("shootclip", &P::shootclip, "sound of a throw")
        .Field("tackleClip", &P::tackleClip, "sound of a knock-back")
        .Field("deathClip", &P::deathClip, "sound of a death")
        .Field("lifeUpClip", &P::lifeUpClip, "sound of an extra life")
        .Field("vitalityDuration", &P::vitalityDuration, "seconds until the next vitality unit drains")
        .Field("levelScore", &P::levelScore, "the score divided by 10,000")
        .Field("addLife", &P::addLife, "extra-life latch: the band he is in has been paid");
}

}  // namespace game
