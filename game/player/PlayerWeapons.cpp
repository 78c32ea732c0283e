// The hero's throw: a request from a throw key (F, X, Shift) or the touch shoot button
// becomes a hammer or a fireball, at most two in flight, one throw per press.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/Controls.h"
#include "game/controls/PlayPause.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
/// A throw is taken while at most this many projectiles are out (last frame's count).
constexpr int32_t kMaxOutBeforeThrow = 1;
constexpr float kThrowHeight = 0.05f;
}  // namespace

void PlayerController::ShootSettings() {
    bool key = keys_ && !PlayPause::KeysForMenu(scene()) &&
               BindingsSystem::Of(scene()).Pressed(*keys_, Action::Throw);
    bool request = key || Controls::shoot;
    if (request) {
        if (projectileNo == 0) {
            Controls::shoot = false;  // nothing to throw: the request is dropped
        } else if (!isDead) {
            if (canShoot && projectileCount <= kMaxOutBeforeThrow) {
                StartRoutine("Shoot", Shoot());
                canShoot = false;
            }
            Controls::shoot = false;
        }
    } else if (projectileNo == 0) {
        Controls::shoot = false;
    }
    projectileCount = int32_t(scene().CountWithTag(projectiles_));
}

engine::Routine PlayerController::Shoot() {
    const engine::Template* weapon = projectileNo == 2   ? projectile2
                                     : projectileNo == 1 ? projectile1
                                                         : nullptr;
    if (weapon) {
        engine::Vector3 at = transform().position();
        scene().Instantiate(*weapon, {at.x, at.y + kThrowHeight, 0});
    }
    shooting = true;
    Play(shootclip);
    co_await engine::Wait(0.1f);
    shooting = false;
    co_await engine::Wait(0.02f);
    canShoot = true;
}

}  // namespace game
