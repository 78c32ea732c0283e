#pragma once
#include "engine/ui/PointerData.h"

namespace engine {

/// A component that can be dragged: the nearest object up from the widget hit that
/// carries one gets Begin once the pointer has moved a few pixels while down, then Drag
/// on each move, then End when the pointer lets go or is cancelled.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    /// False to start dragging with the first move (a slider's handle follows at once).
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace engine
