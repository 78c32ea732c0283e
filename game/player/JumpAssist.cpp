#include "game/player/JumpAssist.h"

#include "engine/platform/Settings.h"
#include "game/progress/SettingsKeys.h"

namespace game {

bool JumpAssist::Stored(const engine::Settings& settings) {
    return settings.GetInt(keys::forgivingJumps) == 1;
}

bool JumpAssist::Jump(bool pressed, bool below, bool rising, bool timeRuns) {
    if (!enabled) return pressed && below;
    if (!timeRuns) {
        // Held through a pause: the press waits with the rest of the game.
        if (pressed) buffered_ = kFrames + 1;
        return false;
    }
    if (below) {
        sinceGround_ = 0;
        jumped_ = false;
    } else if (sinceGround_ <= kFrames) {
        ++sinceGround_;
    }
    if (pressed) buffered_ = kFrames + 1;  // this frame and the six after it
    bool canLeave = below || (!jumped_ && !rising && sinceGround_ <= kFrames);
    if (buffered_ > 0 && canLeave) {
        buffered_ = 0;
        jumped_ = true;
        sinceGround_ = kFrames + 1;
        return true;
    }
    if (buffered_ > 0) --buffered_;
    return false;
}

}  // namespace game
