// SC_Billboard: an effect or sign that keeps its forward axis pointed at the camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On creation it takes its own object and the main camera's; after every frame it turns
/// so that its forward axis points at the camera. Without a camera it stays as it is.
class SC_Billboard : public Behaviour {
    PROWL_COMPONENT(SC_Billboard, Behaviour)
public:
    Ref<GameObject> myTransform;
    Ref<GameObject> target;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace prowl
