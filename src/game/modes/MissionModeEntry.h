// MissionModeEntry: the main menu's way into the rampage mode's own menu.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// `MissionMode` loads the rampage mode's menu "MissionMenu"; while the game has no such
/// scene it shows the `comingSoon` notice for a moment instead.
class MissionModeEntry : public Behaviour {
    PROWL_COMPONENT(MissionModeEntry, Behaviour)
public:
    static constexpr const char* MissionMenu = "MissionMenu";
    static constexpr float NoticeSeconds = 2;

    Ref<GameObject> comingSoon;

    void MissionMode();
    void HideNotice();

    static void Bind(Binder& b);
};

}  // namespace prowl
