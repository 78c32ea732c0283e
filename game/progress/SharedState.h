#pragma once

namespace game {

/// Puts every process-wide game value back to its value at process start (all false, zero
/// or empty). The game never calls this: a process starts once. Tests do, between cases.
void ResetSharedState();

}  // namespace game
