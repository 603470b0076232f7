// MissionModeEntry: the main menu's way into the rampage mode's own menu.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// `MissionMode` loads the rampage mode's menu "MissionMenu". The main menu itself has no
/// operation that leads there, so the way in is a behaviour of its own on its button.
class MissionModeEntry : public Behaviour {
    PROWL_COMPONENT(MissionModeEntry, Behaviour)
public:
    static constexpr const char* MissionMenu = "MissionMenu";

    void MissionMode();

    static void Bind(Binder& b);
};

}  // namespace prowl
