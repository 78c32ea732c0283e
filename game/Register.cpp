#include "game/Register.h"

#include "engine/runtime/Engine.h"
#include "game/ads/Register.h"
#include "game/controls/Register.h"
#include "game/enemies/Register.h"
#include "game/items/Register.h"
#include "game/level/Register.h"
#include "game/player/Register.h"
#include "game/progress/Register.h"
#include "game/records/Register.h"
#include "game/scenes/Register.h"

namespace game {

void RegisterGame(engine::Engine& engine) {
    RegisterProgress(engine);
    RegisterPlayer(engine);
    RegisterControls(engine);
    RegisterItems(engine);
    RegisterEnemies(engine);
    RegisterLevel(engine);
    RegisterScenes(engine);
    RegisterRecords(engine);
    RegisterAds(engine);
}

// Each folder resets the values its own classes declare, so a new shared value is reset
// where it is declared and no list here needs to know it.
void ResetSharedState() {
    ResetProgressShared();
    ResetPlayerShared();
    ResetControlsShared();
    ResetItemsShared();
    ResetEnemiesShared();
    ResetLevelShared();
    ResetScenesShared();
    ResetAdsShared();
}

}  // namespace game
