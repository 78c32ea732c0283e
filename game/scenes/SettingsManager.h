#pragma once

#include "engine/core/Component.h"

namespace game {

/// The settings screen.
class SettingsManager : public engine::Component {
public:
    /// The screen holds no unsaved change.
    static inline bool saved = false;
    static void ResetShared() { saved = false; }
};

}  // namespace game
