// MissionPauseKey: the keyboard's Escape pauses a mission and resumes it from the pause panel.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// Beside GameMenuHandler. Escape presses "Resume" while the pause panel shows, and "Pause"
/// while the mission is being played (no other panel of `panels` up).
class MissionPauseKey : public Behaviour {
    PROWL_COMPONENT(MissionPauseKey, Behaviour)
public:
    Ref<GameObject> pauseMenu;
    std::vector<Ref<GameObject>> panels;  ///< the objective, win and game-over panels

    void Update() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
