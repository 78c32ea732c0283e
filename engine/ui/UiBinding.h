#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// A widget event's handler written in a scene file: call the method named `method` on a
/// component of `target` ({"target": "Manager", "method": "NewGame"}). The method is one a
/// component class declared callable (ClassBuilder::Method).
struct UiBinding {
    ObjectRef target;
    std::string method;

    /// Calls the method on the first component of the target that has it. A target that is
    /// gone does nothing; one that no longer has the method is logged.
    void Invoke() const;
};

}  // namespace engine
