/*
 * Runs a fairy's stay as a timed routine beside the per-frame movement. Start attaches it to the
 * hero, raises protectPlayer, starts Duration and silences the level music. Duration clears
 * lockPlayer, which makes Update switch from following to flying off, and later ends the
 * protection and hands the music back.
 */
#include "game/items/Fairy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/items/Companion.h"
#include "game/player/PlayerController.h"

namespace game {

void Fairy::Start() {
    lockPlayer = true;
    engine::GameObject* hero = scene().FindWithTag("Player");
    player = hero;
    if (hero) Companion::Attach(*this, *hero);
    protectPlayer = true;
    StartRoutine("Duration", Duration());
    engine::GameObject* music = scene().Find("SoundManager");
    soundManager = music;
    // Every audio source on the music object goes off here, while Duration switches only the first
    // back on.
    if (music)
        for (engine::AudioSource* source : music->GetComponents<engine::AudioSource>())
            source->SetEnabled(false);
}

void Fairy::Update() {
    float dt = scene().time().deltaTime;
    if (lockPlayer && player)
        Companion::Follow(*this, dt);
    else
        Companion::FlyOff(*this, dt);
    // His death silences the fairy at once; the routine is not stopped here.
    if (PlayerController::isDead) SwitchOwnMusicOff();
}

engine::Routine Fairy::Duration() {
    co_await engine::Wait(kWithPlayer);
    // At 8.5 s it lets go of him, yet protectPlayer stays true until 8.5 + 1.5 = 10 s.
    lockPlayer = false;
    co_await engine::Wait(kFlyingOff);
    protectPlayer = false;
    SwitchOwnMusicOff();
    // The music object decides between its intro and its theme from here on.
    if (scene().Find("SoundManager"))
        if (engine::GameObject* music = soundManager.Get())
            if (auto* first = music->GetComponent<engine::AudioSource>()) first->SetEnabled(true);
}

void Fairy::SwitchOwnMusicOff() {
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->SetEnabled(false);
}

void Fairy::Register(engine::Registry& registry) {
    registry.Register<Fairy>("Fairy")
        .Field("player", &Fairy::player, "the hero; found at start")
        .Field("lockPlayer", &Fairy::lockPlayer, "this fairy still flies with the hero")
        .Field("soundManager", &Fairy::soundManager,
               "the level music object \"SoundManager\"; found at start");
}

}  // namespace game
