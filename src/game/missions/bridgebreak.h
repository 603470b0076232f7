// bridgebreak: the bridge whose pieces fall when the bomb on it goes off, and mission 3's win.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On the object tagged "bridge"; its direct children are the pieces, each with a rigid body
/// that holds still (kinematic, no gravity) until the break. `destroy` lets every piece fall
/// and schedules `breaknow` 6 s later, which is the mission win unless the game-over panel
/// `levelfail` is showing by then (a player who fell into a failure zone does not win).
/// The break happens once: a second detonation finds the pieces loose already and schedules
/// no second win, which would pay the mission twice.
class bridgebreak : public Behaviour {
    PROWL_COMPONENT(bridgebreak, Behaviour)
public:
    static constexpr float WinDelay = 6;

    Ref<GameObject> levelfail;  ///< the game-over panel

    void destroy();
    void breaknow();
    bool Broken() const { return broken_; }
    static void Bind(Binder& b);

private:
    bool broken_ = false;
};

}  // namespace prowl
