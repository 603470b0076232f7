// DragStrip: a UI element that a held pointer slides along (a strip of pictures, a scroll list).
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/PointerEvent.h"

namespace prowl {

/// Follows the pointer's movement by moving its object's local position (its anchored
/// position) along the allowed axes, in its parent's units. A drag that starts on a button
/// of the strip moves the strip once past the drag threshold, and the button does not click.
/// Keeping the strip in range is up to its owner.
class DragStrip : public Behaviour, public PointerDragHandler {
    PROWL_COMPONENT(DragStrip, Behaviour)
public:
    bool horizontal = true;
    bool vertical = false;

    void OnDrag(const PointerEvent& e) override;

    static void Bind(Binder& b);
};

}  // namespace prowl
