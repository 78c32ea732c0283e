/*
 * Switches the level over to the boss fight the first time a ray cast upward meets the hero. Start
 * silences the boss theme and prepares the layer mask; Update casts the ray each frame until
 * EnterFight sets enableSource, which also keeps the switch from happening twice. EnterFight
 * changes shared values of the hero and the eggplants as well as objects of this scene.
 */
#include "game/level/BossThemeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/items/Eggplant.h"
#include "game/player/PlayerController.h"

namespace game {

void BossThemeManager::Start() {
    // The boss's defeat finds the zone by this name to end the boss theme.
    if (gameObject().name() != "BossThemeManager")
        scene().log().Error("boss-theme zone \"" + gameObject().name() +
                            "\" must be named \"BossThemeManager\"");
    enableSource = false;
    source = gameObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(false);
    if (!soundManager) soundManager = scene().Find("SoundManager");
    // The ray goes by the layer named "Player", not by the tag, so objects on other layers neither
    // set it off nor block it.
    playerMask_ = scene().layers().GetMask("Player");
}

void BossThemeManager::Update() {
    if (!enableSource) {
        auto* world = scene().System<engine::PhysicsWorld>();
        // A zone at height -3 feels the hero up to height 7.
        if (world->Raycast(transform().position().xy(), {0, 1}, kReach, playerMask_)) EnterFight();
    }
    // Checked after the ray, so a theme started in the frame of the hero's death is silenced at
    // once.
    if (PlayerController::isDead)
        if (engine::AudioSource* s = source.Get()) s->SetEnabled(false);
}

void BossThemeManager::EnterFight() {
    if (engine::GameObject* music = soundManager.Get()) music->SetActive(false);
    PlayerController::decreaseVitality = false;  // for the rest of the scene
    for (const char* name : {"VitalityMeter", "LifeIcon", "Score"})
        if (engine::GameObject* display = scene().Find(name)) display->SetActive(false);
    Eggplant::lockPlayer = false;
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(true);
    enableSource = true;
}

void BossThemeManager::Register(engine::Registry& registry) {
    registry.Register<BossThemeManager>("BossThemeManager")
        .Field("soundManager", &BossThemeManager::soundManager,
               "the level's music object, switched off for the fight (empty: the object \"SoundManager\")");
}

}  // namespace game
