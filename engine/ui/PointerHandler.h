#pragma once
#include "engine/ui/PointerData.h"

namespace engine {

/// A component that wants pointer events: mix it into a component class
/// (`class Hint : public Component, public PointerHandler`). A pointer reaches the nearest
/// object up the hierarchy from the widget it hit that carries an active, enabled
/// PointerHandler; every such handler on that object is told.
///
/// Down goes to what was hit; Up goes to what took the Down, wherever the pointer is by
/// then; Click follows an Up over the same object; Enter and Exit track what is under the
/// pointer (a finger enters on Down and exits on Up).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnPointerEnter(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
};

}  // namespace engine
