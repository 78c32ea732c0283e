#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Text;
}  // namespace engine

namespace game {

/// The line that tells the player his progress is not reaching the disk. `banner` (the scene's
/// "PROGRESS CANNOT BE SAVED" line and its backing) shows exactly while the save file refuses
/// the game's record, and `reasonText` then says why. The scene supplies both; the level HUD
/// and every card between levels carry one.
class SaveNotice : public engine::Component {
public:
    engine::ObjectRef banner;
    /// Set to the reason while the banner shows.
    engine::Ref<engine::Text> reasonText;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    void Show(bool failing);
    bool shown_ = false;
};

}  // namespace game
