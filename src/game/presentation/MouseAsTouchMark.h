// MouseAsTouchMark: the settings row's on and off buttons show which one holds.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Image;

/// Beside the two buttons that switch the control kit's mouse as touch: every frame the one
/// that matches the setting takes `chosen` and the other `other`, so the row says where it
/// stands, whichever way the setting was last changed.
class MouseAsTouchMark : public Behaviour {
    PROWL_COMPONENT(MouseAsTouchMark, Behaviour)
public:
    Ref<Image> onButton, offButton;
    Color chosen = Color::White(), other = Color::White();

    void Update() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
