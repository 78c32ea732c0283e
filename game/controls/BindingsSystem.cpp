#include "game/controls/BindingsSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiSystem.h"

namespace game {

using engine::Key;

namespace {

void Add(std::vector<Key>& list, const Binding& b, const std::vector<Key>& except = {}) {
    auto add = [&](Key key) {
        if (key == Key::None || std::find(list.begin(), list.end(), key) != list.end()) return;
        if (std::find(except.begin(), except.end(), key) != except.end()) return;
        list.push_back(key);
    };
    for (Key key : b.keys) add(key);
    add(b.pad);
}

}  // namespace

BindingsSystem::BindingsSystem(engine::Scene& scene) : scene_(scene) {
    OnSceneLoad();
}

void BindingsSystem::OnSceneLoad() {
    bindings_ = ActionBindings::Read(scene_.settings(), &scene_.log());
    ApplyToMenus();
}

void BindingsSystem::Set(const ActionBindings& bindings) {
    bindings_ = bindings;
    bindings_.Write(scene_.settings());
    ApplyToMenus();
}

// The menus move with the arrows (the pad's stick and d-pad) and W/S, and left and right also
// with the run keys; they press with Return, the pad's A and the jump keys, and go back with
// the pad's B and the pause keys. A key that moves never also presses.
void BindingsSystem::ApplyToMenus() {
    auto* ui = scene_.System<engine::UiSystem>();
    if (!ui) return;
    engine::NavigationKeys keys;
    keys.left = {Key::Left};
    keys.right = {Key::Right};
    keys.up = {Key::Up, Key::W};
    keys.down = {Key::Down, Key::S};
    Add(keys.left, bindings_.of(Action::Left));
    Add(keys.right, bindings_.of(Action::Right));
    std::vector<Key> moving = keys.left;
    moving.insert(moving.end(), keys.right.begin(), keys.right.end());
    moving.insert(moving.end(), keys.up.begin(), keys.up.end());
    moving.insert(moving.end(), keys.down.begin(), keys.down.end());
    keys.submit = {Key::Return, Key::GamepadA};
    Add(keys.submit, bindings_.of(Action::Jump), moving);
    keys.cancel = {Key::GamepadB};
    Add(keys.cancel, bindings_.of(Action::Pause), moving);
    ui->navigator().keys = std::move(keys);
}

const ActionBindings& BindingsSystem::Of(const engine::Scene& scene) {
    static const ActionBindings defaults = ActionBindings::Defaults();
    const auto* system = scene.System<BindingsSystem>();
    return system ? system->bindings() : defaults;
}

}  // namespace game
