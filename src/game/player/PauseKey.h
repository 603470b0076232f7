// PauseKey: the keyboard's Escape pauses the run, and resumes it while the pause panel shows;
// it does nothing while the death panel (or the level's result panel) is up.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Move;

class PauseKey : public Behaviour {
    PROWL_COMPONENT(PauseKey, Behaviour)
public:
    Ref<Move> player;  ///< the controller whose Pause and Resume the key runs
    void Update() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
