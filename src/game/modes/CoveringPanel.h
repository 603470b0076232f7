// CoveringPanel: a full-screen panel switches off what it covers and on what only it shows.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On a panel that covers the whole screen and is shown by scale (the menu's shop). After
/// every frame's hooks, the objects in `covered` (the menu's 3D set and title screen) are
/// active exactly while the panel's scale is zero, and those in `withPanel` (the camera of
/// the panel's preview) exactly while it is not: nothing unseen is drawn.
class CoveringPanel : public Behaviour {
    PROWL_COMPONENT(CoveringPanel, Behaviour)
public:
    std::vector<Ref<GameObject>> covered;
    std::vector<Ref<GameObject>> withPanel;

    void LateUpdate() override;
};

}  // namespace prowl
