/*
 * Connects the control classes to the engine: RegisterControls enters each one in the engine's
 * registry and installs BindingsSystem for scenes, while ResetControlsShared clears the static
 * values that outlive a scene.
 */
#include "game/controls/Register.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/controls/BindingSlot.h"
#include "game/controls/BindingsSystem.h"
#include "game/controls/ButtonPosition.h"
#include "game/controls/ControllerManager.h"
#include "game/controls/Controls.h"
#include "game/controls/ControlsPage.h"
#include "game/controls/GameOverCard.h"
#include "game/controls/HintZone.h"
#include "game/controls/InputHint.h"
#include "game/controls/PlayPause.h"
#include "game/controls/SoundButton.h"
#include "game/controls/VitalityBar.h"

namespace game {

void RegisterControls(engine::Engine& engine) {
    engine::Registry& registry = engine.registry();
    // The installer is handed a scene and builds a BindingsSystem on that very scene; the
    // unique_ptr passes ownership to it.
    engine.AddSystemInstaller(
        [](engine::Scene& scene) { scene.AddSystem(std::make_unique<BindingsSystem>(scene)); });
    Controls::Register(registry);
    ControlsPage::Register(registry);
    BindingSlot::Register(registry);
    InputHint::Register(registry);
    HintZone::Register(registry);
    ButtonPosition::Register(registry);
    ControllerManager::Register(registry);
    VitalityBar::Register(registry);
    PlayPause::Register(registry);
    SoundButton::Register(registry);
    GameOverCard::Register(registry);
}

// Calls a class's own ResetShared, so a class that gains static state needs such a method and a
// line here.
void ResetControlsShared() {
    Controls::ResetShared();
    PlayPause::ResetShared();
    ControllerManager::ResetShared();
}

}  // namespace game
