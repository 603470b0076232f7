// PointerEvent: what a pointer-down, pointer-up or drag reports to a UI element's behaviours.
#pragma once

#include "engine/Math.h"

namespace prowl {

class GameObject;

/// Screen positions are in pixels with the origin at the bottom-left corner, x to the
/// right and y up. The object pointers are valid for the duration of the call only.
struct PointerEvent {
    int pointerId = 0;                 ///< the backend's id: the mouse or one finger
    Vec2 position;                     ///< where the pointer is now
    Vec2 pressPosition;                ///< where it went down
    Vec2 delta;                        ///< drags: movement since the previous drag call
    GameObject* hit = nullptr;         ///< topmost element under the pointer now, if any
    GameObject* pressTarget = nullptr; ///< the element that received the pointer-down, if any
    /// Pointer-up only: the pointer went down and up on the same element and did not turn
    /// into a drag of an enclosing element, so a button under it clicks.
    bool isClick = false;
};

/// Implemented by UI behaviours that follow a held pointer (joystick, slider, dragged strip).
/// A drag goes to the nearest such behaviour at or above the element pressed. When that is
/// the pressed element itself the drag follows every movement; when it is an ancestor the
/// drag begins once the pointer has moved UISystem::DragThreshold pixels, and the press no
/// longer counts as a click.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    /// The first call's delta is measured from the press position.
    virtual void OnDrag(const PointerEvent& e) = 0;
    /// The pointer went up after dragging (before the pointer-up hooks run).
    virtual void OnEndDrag(const PointerEvent& e) { (void)e; }
};

}  // namespace prowl
