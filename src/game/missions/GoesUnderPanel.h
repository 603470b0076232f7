// GoesUnderPanel: a HUD piece that has nothing more to say once a panel has come over it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On a HUD element: every frame, once `panel` shows, the element hides for good (the car
/// counter, whose count the win resets to 0, under the win panel).
class GoesUnderPanel : public Behaviour {
    PROWL_COMPONENT(GoesUnderPanel, Behaviour)
public:
    Ref<GameObject> panel;

    void Update() override;
};

}  // namespace prowl
