#include "game/level/SoundManager.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/items/Fairy.h"
#include "game/player/PlayerController.h"

namespace game {

void SoundManager::Start() {
    // A scene file names a component by its object, which gives the object's first source:
    // with both left empty (or naming the same one) the object's own first source is the
    // intro and its second the theme.
    if (!themeSource || themeSource == introSource) {
        std::vector<engine::AudioSource*> own = gameObject().GetComponents<engine::AudioSource>();
        if (own.size() >= 2) {
            introSource = own[0];
            themeSource = own[1];
        }
    }
    if (engine::AudioSource* intro = introSource.Get()) intro->SetEnabled(true);
    if (engine::AudioSource* theme = themeSource.Get()) theme->SetEnabled(false);
}

void SoundManager::Update() {
    if (!Fairy::protectPlayer) {
        engine::AudioSource* intro = introSource.Get();
        engine::AudioSource* theme = themeSource.Get();
        if (intro && intro->isPlaying()) {
            if (theme) theme->SetEnabled(false);
        } else {
            // Once the intro has ended it is switched off, so from then on the theme stays.
            if (intro) intro->SetEnabled(false);
            if (theme) theme->SetEnabled(true);
        }
    }
    if (PlayerController::isDead) scene().Destroy(gameObject());
}

void SoundManager::Register(engine::Registry& registry) {
    registry.Register<SoundManager>("SoundManager")
        .Field("introSource", &SoundManager::introSource,
               "the intro music, played once when the level starts (empty: the object's first source)")
        .Field(
            "themeSource", &SoundManager::themeSource,
            "the level theme that follows it, looping as the scene sets (empty: the object's second source)");
}

}  // namespace game
