// LevelStartHandler: puts both mission characters on the mission's start point.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// In a mission root. On its first frame both characters move to `playerposition`; the
/// one the mission hides simply waits there.
class LevelStartHandler : public Behaviour {
    PROWL_COMPONENT(LevelStartHandler, Behaviour)
public:
    Ref<GameObject> playerposition;
    Ref<GameObject> myplayer;
    Ref<GameObject> myplayer1;

    void Start() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
