// Graphic: the base of drawn UI elements (images, texts, raw images): colour and hit-target flag.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// A drawn element. Pointers hit an element only through an enabled graphic with
/// `raycastTarget` set, on an object active in the hierarchy, with a non-zero size and scale.
/// One graphic per object; an element without one is never hit itself.
class Graphic : public Behaviour {
    PROWL_COMPONENT(Graphic, Behaviour)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Bind(Binder& b);
};

}  // namespace prowl
