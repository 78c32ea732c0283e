#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class Registry;
}  // namespace engine

namespace game {

/// A stretch of a level where a control is first needed: while the hero is inside its trigger
/// box the HUD's hint line (the canvas's "LevelHint", an InputHint, empty elsewhere) shows this
/// zone's words, naming the key, the pad's button or the touch button by the input used last.
class HintZone : public engine::Component {
public:
    std::string keysText;
    std::string padText;
    std::string touchText;
    /// The action ("jump") whose bound key and pad button "{key}" and "{pad}" stand for.
    std::string action;
    /// The hint line shown; empty: the scene object named "LevelHint".
    engine::ObjectRef hint;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Register(engine::Registry& registry);

private:
    void Show(bool shown);
};

}  // namespace game
