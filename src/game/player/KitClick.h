// KitClick: a HUD button that a control-kit button (a key, a pad button) clicks as well.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace prowl {

/// On an object with a Button. In the frame the kit button `kitButton` goes down, it clicks
/// the button, but only while the button could be tapped (UISystem::IsHittable: shown, not
/// covered by a panel), so a key does no more than a finger could.
class KitClick : public Behaviour {
    PROWL_COMPONENT(KitClick, Behaviour)
public:
    std::string kitButton;

    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
