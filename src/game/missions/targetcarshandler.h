// targetcarshandler: the car missions' objective: wreck so many cars, the live count on screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// On its first frame it makes `carstodestroy` the mission's target (StaticClass::targetcars)
/// and shows the counter panel, the parent of `targettoshow`. Every frame the label shows
/// StaticClass::carsdestroyed; in a car mission (4, 7, 8, 10), once the count reaches the
/// target or passes it (two cars may be counted in one frame), `gamewin` comes 5 s later.
/// The count goes on meanwhile; the win resets it to 0 and calls the mission win.
class targetcarshandler : public Behaviour {
    PROWL_COMPONENT(targetcarshandler, Behaviour)
public:
    static constexpr float WinDelay = 5;

    Ref<Text> targettoshow;  ///< the live count; its parent is the counter panel
    int carstodestroy = 0;   ///< the target
    bool once = true;        ///< the win has not been scheduled yet

    void Start() override;
    void Update() override;
    void gamewin();
    static void Bind(Binder& b);
};

}  // namespace prowl
