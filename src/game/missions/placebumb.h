// placebumb: a bomb placed with one button and set off with another; in mission 3 it breaks the bridge.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

/// Its first child marks where the bomb goes. First frame: in missions 1 to 3 the throw
/// button hides. `throwthebumb` places the bomb (the template `throwingbumb`, unrotated, at
/// the marker), shows the detonator and hides the throw button. `explode` sets off the bomb
/// (Bomb.startblast on the object tagged "bomb"; nothing without one). In mission 3 it also
/// breaks the bridge (bridgebreak.destroy on the object tagged "bridge") and stops there:
/// the detonator stays and the throw button never comes back. Elsewhere the detonator hides
/// and the throw button returns 4 s later, so placing and blowing up repeat without end;
/// the detonation itself wins nothing.
class placebumb : public Behaviour {
    PROWL_COMPONENT(placebumb, Behaviour)
public:
    static constexpr int BridgeMission = 3;
    static constexpr float ReturnDelay = 4;

    Ref<GameObject> throwbtn;   ///< the throw button
    Ref<GameObject> detonator;  ///< the detonator button
    std::string throwingbumb;   ///< template of the placed bomb

    void Start() override;
    void throwthebumb();
    void explode();
    void reactivatebtn();
    static void Bind(Binder& b);
};

}  // namespace prowl
