#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Registry;
}  // namespace engine

namespace game {

/// One segment of the vitality meter. The segment's object is named by its number ("1",
/// "2", ...); it is drawn exactly while the meter holds at least that many units.
class VitalityBar : public engine::Component {
public:
    /// The segment's picture, taken when it starts.
    engine::Ref<engine::Image> image;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    /// The number in the object's name, read once; a name that is no number never draws.
    int32_t number_ = INT32_MAX;
};

}  // namespace game
