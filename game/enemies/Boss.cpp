/*
 * Runs a stage boss from hidden to beaten. Awake collects its parts and raises `moved` and
 * `isCreated`, which bar walking and throwing; StartFight launches DoBlinks once the view reaches
 * the boss, and DoBlinks lowers both flags. From then on Update starts Move or Throw whenever its
 * flag is down, and each routine lowers its own flag at its end, so the two cycles repeat side by
 * side. While BossHead::isDead is set, Update runs only Beaten, which saves once, starts Death and
 * carries the body away as Death times the ending.
 */
#include "game/enemies/Boss.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/enemies/BossHead.h"
#include "game/enemies/ViewEdges.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/level/MovingPlatform.h"
#include "game/player/PlayerController.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SettingsKeys.h"
#include "game/records/RecordBook.h"
#include "game/scenes/SceneFade.h"

namespace game {

void Boss::Awake() {
    deathPlayed = false;
    exitScene = false;
    distanceToTravel = kStep;
    isCreated = true;  // no walking or throwing before the fight
    moved = true;
    canStart = false;
    engine::GameObject& self = gameObject();
    // The hero's side knows the body by this name: his hammers bounce off it.
    if (self.name() != "BossBody")
        scene().log().Error("boss \"" + self.name() + "\" must be named \"BossBody\"");
    source = self.GetComponent<engine::AudioSource>();
    collider = self.GetComponent<engine::BoxCollider2D>();
    renderer = self.GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* head = transform().GetChild(0)) {
        headRenderer = head->gameObject().GetComponent<engine::SpriteRenderer>();
        childCollider = head->gameObject().GetComponent<engine::BoxCollider2D>();
    } else {
        scene().log().Error("boss \"" + self.name() + "\" has no head (its first child)");
    }
    if (engine::GameObject* moving = platform.Get())
        platformController = moving->GetComponent<MovingPlatform>();
    if (platform && !platformController)
        scene().log().Error("boss \"" + self.name() + "\": its platform \"" + platform->name() +
                            "\" has no MovingPlatform");
    if (engine::GameObject* canvas = scene().Find("Canvas")) save = canvas->GetComponent<SaveManager>();
    if (!save) scene().log().Error("boss \"" + self.name() + "\" finds no SaveManager on \"Canvas\"");
    if (engine::BoxCollider2D* box = collider.Get()) bounds = box->bounds();
    const engine::LayerTable& layers = scene().layers();
    // The masks are built once because ChangeDirection casts its rays every frame.
    lookLeftMask_ = layers.GetMask({"Player", "PlayerOnly"});
    groundMask_ = layers.GetMask("Ground");
}

void Boss::Start() {
    // Hidden, and the head cannot be hit, until the view reaches it.
    if (engine::BoxCollider2D* head = childCollider.Get()) head->SetEnabled(false);
    if (engine::SpriteRenderer* head = headRenderer.Get()) head->SetEnabled(false);
    if (engine::SpriteRenderer* body = renderer.Get()) body->SetEnabled(false);
    ShowSprite(walk_0);
    // Held still until Death switches it on. Awake has already looked the component up, so this
    // must not move ahead of it.
    SetPlatformMoving(false);
}

void Boss::Update() {
    if (BossHead::isDead) {
        Beaten();
        return;
    }
    StartFight();
    ChangeDirection();
    // The flag goes up as soon as the routine is started, so later frames do not start a second
    // one. Move lowers it only after its waits.
    if (!moved) {
        StartRoutine("Move", Move());
        moved = true;
    }
    if (!isCreated) {
        StartRoutine("Throw", Throw());
        isCreated = true;
    }
}

// Tried every frame until it succeeds; with no camera yet it simply tries again on the next one.
// `canStart` then keeps DoBlinks from being started twice.
void Boss::StartFight() {
    if (canStart) return;
    engine::Camera* view = camera.Get();
    if (!view) camera = view = engine::Camera::main(scene());
    if (!view) return;
    // The fight starts once the whole boss, as placed, is inside the view.
    if (ViewRightEdge(*view) >= bounds.max().x) {
        StartRoutine("DoBlinks", DoBlinks(kBlinkDuration, kBlinkTime));
        canStart = true;
    }
}

// Sets only the sign of the next step. Move subtracts it, so -0.03 sends the boss right, away from
// the hero, and 0.03 sends it left, off the wall. When neither ray hits, the last direction stays.
void Boss::ChangeDirection() {
    auto* world = scene().System<engine::PhysicsWorld>();
    engine::Vector2 origin = transform().position().xy();
    // The hero close on its left wins over a wall close behind it.
    if (world->Raycast(origin, {-1, 0}, kLookLeft, lookLeftMask_)) {
        distanceToTravel = -kStep;
    } else if (world->Raycast(origin, {1, 0}, kLookRight, groundMask_)) {
        distanceToTravel = kStep;
    }
}

// Runs every frame after the defeat. Both flags are held up and both routines stopped, so no step
// or throw goes on; `deathPlayed` limits the save and Death to one run, without which stageNo
// would rise every frame.
void Boss::Beaten() {
    moved = true;
    isCreated = true;
    StopRoutine("Move");
    StopRoutine("Throw");
    if (engine::BoxCollider2D* box = collider.Get()) box->SetEnabled(false);
    ShowSprite(walk_0);
    if (!deathPlayed) {
        SaveProgress();
        StartRoutine("Death", Death());
        deathPlayed = true;
    }
    // Death sets `exitScene` about 1.3 s after the defeat. The removal delay of 10 s counts from
    // there, so the body is still present when Death loads the next scene at about 9 s.
    if (exitScene) {
        float dt = scene().time().deltaTime;
        transform().Translate({kExitSpeed * dt, kExitSpeed * dt, 0});
        scene().Destroy(gameObject(), kExitRemoveDelay);  // the first request counts
    }
}

// The defeat points are added before the score is taken for the record. With 4 vitality units the
// bonus is 4 * 300 = 1200 with the pot and 4 * 150 = 600 without. Without a SaveManager only the
// settings and the record book are written, and the book gets the score without that bonus.
void Boss::SaveProgress() {
    SaveManager* record = save.Get();
    scene().settings().SetInt(keys::vitalityCount, PlayerController::vitalityCount);
    PlayerController::AddScore(kDefeatPoints);
    if (!record) {
        RecordBook::Of(scene()).FinishLevel(PlayerController::score, true);
        return;
    }
    // The record points at level 1 of the next stage, with checkpoint and pot cleared;
    // projectiles, lives and rings carry over.
    record->stageNo += 1;
    record->levelNo = 1;
    record->projectileNo = PlayerController::projectileNo;
    record->lifeCount = PlayerController::lifeCount;
    record->checkPoint = 0;
    record->potCollected = 0;
    record->ringCount = Ring::ringCount;
    // The saved score carries the vitality bonus, which the tally counts out again.
    record->score = PlayerController::ScoreWith(int64_t(PlayerController::vitalityCount) *
                                                (Pot::potCollected ? kBonusWithPot : kBonus));
    // A disk that refuses the record does not hold the game: the next scenes read the record
    // in memory, and it is written again at the next save or scene load.
    (void)SaveData::SaveGame(*record);
    RecordBook::Of(scene()).FinishLevel(record->score, true);
}

void Boss::SetPlatformMoving(bool moving) {
    if (MovingPlatform* p = platformController.Get()) p->SetEnabled(moving);
}

void Boss::ShowSprite(const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* body = renderer.Get()) body->sprite = sprite;
}

// At a steady 60 frames per second, 0.2 s allows about 12 toggles, which take about 0.6 s; at 30
// it is about 6.
engine::Routine Boss::DoBlinks(float duration, float blinkTime) {
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* head = nullptr;
    // The time left falls by one frame per toggle, so the toggles are `blinkTime` apart and
    // their number follows the frame rate.
    while (duration > 0) {
        duration -= scene().time().deltaTime;
        if ((body = renderer.Get())) body->SetEnabled(!body->enabled());
        if ((head = headRenderer.Get())) head->SetEnabled(!head->enabled());
        co_await engine::Wait(blinkTime);
    }
    // An odd number of toggles would leave the parts in the wrong state, so both are switched on
    // outright. The head's collider comes on only now, so the boss cannot be beaten while this
    // routine could still lower the flags.
    if ((body = renderer.Get())) body->SetEnabled(true);
    if ((head = headRenderer.Get())) head->SetEnabled(true);
    moved = false;
    isCreated = false;
    if (engine::BoxCollider2D* box = childCollider.Get()) box->SetEnabled(true);
}

engine::Routine Boss::Move() {
    float x = transform().position().x;
    co_await engine::Wait(moveDelay);
    transform().SetPosition({x - distanceToTravel, transform().position().y, 0});
    if (engine::SpriteRenderer* body = renderer.Get()) {
        if (body->sprite == walk_0) {
            body->sprite = walk_1;
        } else if (body->sprite == walk_1) {
            body->sprite = walk_0;
        }
    }
    co_await engine::Wait(0.2f);
    moved = false;
}

// With the default delay a cycle lasts about 1.5 + 0.3 + 0.1 + 2 = 3.9 s, and the boss stands
// still only for the 0.3 s of throw_0.
engine::Routine Boss::Throw() {
    co_await engine::Wait(throwDelay);
    // Raised here because a finished Move may just have lowered it, and Update would then start a
    // new step during the throw.
    moved = true;
    StopRoutine("Move");  // a step still waiting is dropped
    ShowSprite(throw_0);
    // The flame is made now, while the sound follows 0.3 s later, as long as
    // BossProjectile::kHangTime. Without a second child or a template the throw goes on with no
    // flame.
    if (engine::Transform* mouth = transform().GetChild(1); mouth && projectile)
        scene().Instantiate(*projectile, mouth->position()).SetName("RedFlame");
    co_await engine::Wait(0.3f);
    if (engine::AudioSource* s = source.Get(); s && throwClip) s->PlayOneShot(throwClip);
    ShowSprite(throw_1);
    // Walking resumes here, while the end of the throw and the 2 s rest still run.
    moved = false;
    co_await engine::Wait(0.1f);
    ShowSprite(walk_1);
    co_await engine::Wait(2);
    isCreated = false;
}

// Counted from the defeat: points and label at 1 s, fly-off at 1.3 s, platform at 1.5 s, level
// cleared at 2 s, next scene at 9 s.
engine::Routine Boss::Death() {
    co_await engine::Wait(1);
    // Not in the saved score, which was written before it: the tally starts from the save.
    PlayerController::AddScore(kDefeatPoints);
    engine::Vector3 at = transform().position();
    if (value) scene().Instantiate(*value, {at.x, at.y + 0.3f, 0});
    co_await engine::Wait(0.3f);
    exitScene = true;
    co_await engine::Wait(0.2f);
    SetPlatformMoving(true);
    co_await engine::Wait(0.5f);
    PlayerController::levelCleared = true;
    if (engine::GameObject* music = scene().Find("BossThemeManager")) scene().Destroy(*music);
    if (engine::AudioSource* s = source.Get(); s && levelClearedClip) s->PlayOneShot(levelClearedClip);
    // The fade gets the same 7 s that are waited below; change both together.
    SceneFade::Ahead(scene(), 7);
    co_await engine::Wait(7);
    scene().engine().LoadSceneAsync(isFinalBoss ? "Outro" : "EndScene");
}

// The strings are the names under which the registry knows the fields. The step length, look
// distances and points are constants in the class and are not registered.
void Boss::Register(engine::Registry& registry) {
    registry.Register<Boss>("Boss")
        .Field("walk_0", &Boss::walk_0, "first walking picture (also while hidden and once beaten)")
        .Field("walk_1", &Boss::walk_1, "second walking picture")
        .Field("throw_0", &Boss::throw_0, "picture while a flame is readied")
        .Field("throw_1", &Boss::throw_1, "picture as the flame leaves")
        .Field("moveDelay", &Boss::moveDelay,
               "pause before each 0.03-unit step, s (a step every moveDelay + 0.2 s)")
        .Field("throwDelay", &Boss::throwDelay,
               "pause at the start of each throw, s (a throw every throwDelay + 2.4 s)")
        .Field("isFinalBoss", &Boss::isFinalBoss, "after this boss the game goes to the outro, not the tally")
        .Field("camera", &Boss::camera, "the camera whose view starts the fight; empty: the main camera")
        .Field("projectile", &Boss::projectile, "template of the flame it throws from its second child")
        .Field("value", &Boss::value, "template of the points label shown when it is beaten")
        .Field("platform", &Boss::platform, "a moving platform that starts moving after the boss is beaten")
        .Field("levelClearedClip", &Boss::levelClearedClip, "sound played when the level counts as cleared")
        .Field("throwClip", &Boss::throwClip, "sound played at each throw");
}

}  // namespace game
