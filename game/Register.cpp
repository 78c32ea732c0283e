#include "game/Register.h"

namespace game {

void RegisterGame(engine::Registry&) {}

}  // namespace game
