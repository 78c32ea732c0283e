/*
 * Assigns start values to static members of the player, controls, item, boss and settings classes,
 * which outlive any single scene. No assignment reads another value, so their order does not
 * matter.
 */
#include "game/progress/SharedState.h"

#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"
#include "game/enemies/BossHead.h"
#include "game/items/Eggplant.h"
#include "game/items/Fairy.h"
#include "game/items/Flower.h"
#include "game/items/Key.h"
#include "game/items/Pot.h"
#include "game/items/Ring.h"
#include "game/player/PlayerController.h"
#include "game/scenes/DragButtonHover.h"
#include "game/scenes/SettingsManager.h"

namespace game {

// Only static members are touched; the fields of live objects keep their values. A member is reset
// only by an assignment of its own, so a new static value that should start afresh needs a line
// here.
void ResetSharedState() {
    PlayerController::input = {};
    PlayerController::velocity = {};
    PlayerController::skating = false;
    PlayerController::projectileNo = 0;
    PlayerController::isDead = false;
    PlayerController::levelCleared = false;
    PlayerController::vitalityCount = 0;
    PlayerController::decreaseVitality = false;
    PlayerController::eggplantActive = false;
    PlayerController::score = 0;
    PlayerController::lifeCount = 0;
    Controls::dirLeft = Controls::dirRight = Controls::canJump = Controls::jump = false;
    Controls::canShoot = Controls::shoot = Controls::sprinting = false;
    PlayPause::paused = false;
    SettingsManager::saved = false;
    DragButtonHover::position = {};
    Eggplant::lockPlayer = false;
    Fairy::protectPlayer = false;
    Flower::doublePoints = false;
    Key::enableBonusStage = false;
    Pot::potCollected = false;
    Ring::ringCount = 0;
    BossHead::isDead = false;
}

}  // namespace game
