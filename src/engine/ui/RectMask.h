// RectMask: clips the children of a panel to its rectangle (scrolling strips and lists).
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// While enabled, the descendants of its object are drawn and hit only inside the object's
/// rectangle on the screen: a strip of skins dragged sideways shows through its window and
/// a button scrolled out of it cannot be pressed. The object's own graphic is not clipped.
/// Masks inside masks clip to the overlap of their rectangles. A rotated panel clips to the
/// screen box around it. An element wholly outside is left out of the draw list.
class RectMask : public Behaviour {
    PROWL_COMPONENT(RectMask, Behaviour)
public:
    static void Bind(Binder& b);
};

}  // namespace prowl
