// pickupbomb: the button offered at the entry, and the pick-up with its win 2 s later.
#include "game/missions/pickupbomb.h"

#include "engine/World.h"

namespace prowl {

void pickupbomb::Entered() {
    ShowObject(pickupbtn, true);
    ShowObject(mobileControls, false);
}

void pickupbomb::pickup() {
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
    ShowObject(goatbumb, true);
    ShowObject(goatbumb, false);
    ShowObject(pickupbtn, false);
    Invoke("gamewin", WinDelay);
}

void pickupbomb::Bind(Binder& b) { b.Operation("pickup", &pickupbomb::pickup); }

}  // namespace prowl
