#include "game/items/HiddenPot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/progress/SaveData.h"

namespace game {

void HiddenPot::Start() {
    if (!frog)
        if (engine::GameObject* p = pot.Get()) p->SetActive(false);
    // The saved record tells whether this level's pot was taken. The shared Pot.potCollected
    // would still hold the previous level's pot until a pot object of this level starts,
    // and a pot taken there would wrongly remove this level's hidden one.
    std::optional<GameData> record = SaveData::LoadGame(scene());
    if (record && record->potCollected != 0) scene().Destroy(gameObject());
}

void HiddenPot::Register(engine::Registry& registry) {
    registry.Register<HiddenPot>("HiddenPot")
        .Field("pot", &HiddenPot::pot, "the inactive pot object the obstacle reveals")
        .Field("frog", &HiddenPot::frog, "the marker sits on a frog enemy rather than on an obstacle")
        .Field("jumpCount", &HiddenPot::jumpCount, "the frog's landings counted so far; normally 0");
}

}  // namespace game
