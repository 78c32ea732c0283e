#include "game/controls/Register.h"

#include "engine/runtime/Engine.h"
#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"

namespace game {

void RegisterControls(engine::Engine& engine) {
    (void)engine;
}

void ResetControlsShared() {
    Controls::ResetShared();
    PlayPause::ResetShared();
}

}  // namespace game
