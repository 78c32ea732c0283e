/*
 * Plays the ending: the hero walks in from the left to a goal, then a timed routine poses both
 * characters, shows the heart, fades and loads the title. Start marks the saved game as finished
 * and looks up what the scene needs, Update moves the hero and starts OutroCycle once on arrival,
 * and from there the routine's waits set the pace. A missing heart, animator or camera costs only
 * its own part, but without a hero or a goal the routine does not start.
 */
#include "game/scenes/OutroManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveManager.h"
#include "game/scenes/SceneFade.h"

namespace game {

namespace {
constexpr const char* kTitleScene = "Entry";
}  // namespace

// The outro runs at full speed whatever assist speed the last level ran at; set before its
// first frame, so the walk and the scene's 13 s are the same for every player.
void OutroManager::Awake() {
    scene().time().timeScale = 1;
}

void OutroManager::Start() {
    engine::Scene& s = scene();
    const std::string where = "outro \"" + gameObject().name() + "\": ";
    cycled = false;

    // The finished game can no longer be continued; written now, so quitting during the
    // outro leaves it finished all the same.
    save = gameObject().GetComponent<SaveManager>();
    if (SaveManager* record = save.Get()) {
        // A SaveManager listed after this one has not read the file yet: take the record
        // here, so only the stage changes.
        if (!record->started())
            if (std::optional<GameData> onDisk = SaveData::LoadGame(s)) record->CopyFrom(*onDisk);
        // Entry's test for a game in progress wants stage 1 or more, so 0 keeps the continue
        // button hidden.
        record->stageNo = 0;
        (void)SaveData::SaveGame(*record);
    } else {
        s.log().Error(where + "no SaveManager beside it; the finished game is not saved");
    }

    if (engine::GameObject* h = heart.Get()) h->SetActive(false);

    // Remembered so that Update can return quietly: a missing goal is logged once here, not every
    // frame.
    hasGoal_ = transform().childCount() > 0;
    if (!hasGoal_)
        s.log().Error(where + "no goal: the hero walks to the object's first child, and it has none");

    engine::GameObject* hero = player.Get();
    if (!hero) s.log().Error(where + "field \"player\" names no object; the scene cannot play");
    if (hero) {
        if (const engine::Camera* camera = engine::Camera::main(s)) {
            // Viewport (1, 1) is the top right corner, so this is the world x of the right edge.
            // Its negative is the left edge only while the camera is centred on x = 0: an edge at
            // 8 starts the hero at -8 - kStartBeyondEdge.
            float right = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane}).x;
            hero->transform().SetPosition({-kStartBeyondEdge - right, hero->transform().position().y, 0});
        } else {
            s.log().Error(where + "no main camera; the hero starts where the scene puts him");
        }
    }

    playerAnim = AnimatorOf(player, "player");
    partnerAnim = AnimatorOf(partner, "partner");
}

// An object that is not set gives an empty reference without a message; one that lacks an Animator
// is logged. Both cases end in a skipped pose, not a stopped scene.
engine::Ref<engine::Animator> OutroManager::AnimatorOf(const engine::ObjectRef& object, const char* field) {
    engine::GameObject* o = object.Get();
    if (!o) return {};
    engine::Animator* animator = o->GetComponent<engine::Animator>();
    if (!animator)
        scene().log().Error("outro \"" + gameObject().name() + "\": field \"" + field + "\": \"" + o->name() +
                            "\" has no Animator; its poses are skipped");
    return animator;
}

void OutroManager::Update() {
    engine::GameObject* hero = player.Get();
    if (!hero || !hasGoal_) return;
    engine::Transform* goal = transform().GetChild(0);
    if (!goal) return;
    engine::Vector3 target = goal->position();
    // The step is speed times frame time, so the walk's pace does not depend on the frame rate.
    engine::Vector3 at = engine::math::MoveTowards(hero->transform().position(), target,
                                                   scene().time().deltaTime * kWalkSpeed);
    hero->transform().SetPosition(at);
    // The move above goes on after arrival, so `cycled` is what keeps the routine from being
    // started again every frame.
    if (!cycled && std::sqrt(engine::math::SqrDistance(at, target)) < kArrived) {
        StartRoutine("OutroCycle", OutroCycle());
        cycled = true;
    }
}

// An empty reference is passed over, so the sequence keeps its timing when a character has no
// Animator.
void OutroManager::Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

// Counted from the hero's arrival, the partner's releases come at 1.5 and 3 s, both turn to the
// front at 4.5, the heart shows at 6, the fade begins at 8 and the title is requested at 13.
// Changing any wait shifts everything after it.
engine::Routine OutroManager::OutroCycle() {
    Trigger(playerAnim, "idle");
    co_await engine::Wait(1.5f);
    Trigger(partnerAnim, "release1");
    co_await engine::Wait(1.5f);
    Trigger(partnerAnim, "release2");
    co_await engine::Wait(1.5f);
    Trigger(playerAnim, "front");
    Trigger(partnerAnim, "front1");
    co_await engine::Wait(1.5f);
    // Unlike the triggers, this is a bool that stays set until it is cleared after the 2 s wait.
    if (engine::Animator* a = partnerAnim.Get()) a->SetBool("front2", true);
    if (engine::GameObject* h = heart.Get()) h->SetActive(true);
    co_await engine::Wait(2.0f);
    if (engine::Animator* a = partnerAnim.Get()) a->SetBool("front2", false);
    // The fade gets the same 5 s as the wait after it; change the two together.
    SceneFade::Ahead(scene(), 5.0f);
    co_await engine::Wait(5.0f);
    scene().engine().LoadSceneAsync(kTitleScene);
}

void OutroManager::Register(engine::Registry& registry) {
    registry.Register<OutroManager>("OutroManager")
        .Field("player", &OutroManager::player,
               "the hero, walked in from the left to the goal (the first child)")
        .Field("partner", &OutroManager::partner, "the second character of the scripted scene")
        .Field("heart", &OutroManager::heart, "hidden at the start, shown with the partner's last pose");
}

}  // namespace game
