// UICompatibility: a button's switch of the control kit's mouse-as-touch setting.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// `SetCompatibility(value)` switches the control kit's mouse as touch on or off (see
/// ControlKit::MouseAsTouch): on, the mouse works the on-screen joystick and buttons; off,
/// it passes through them. Bound to buttons; nothing calls it otherwise.
class UICompatibility : public Behaviour {
    PROWL_COMPONENT(UICompatibility, Behaviour)
public:
    void SetCompatibility(bool value);
    static void Bind(Binder& b);
};

}  // namespace prowl
