// BriefLine: shown, then hidden after its time.
#include "game/missions/BriefLine.h"

#include "engine/Routine.h"
#include "engine/World.h"

namespace prowl {

// Restarts a single hide timer at each showing, so an earlier wait cannot cut a later one short.
void BriefLine::OnEnable() {
    StopAllRoutines();
    StartRoutine(Expire());
}

void BriefLine::Show() {
    // Activating an already active object would not run OnEnable, so the timer is restarted
    // directly.
    if (Object().ActiveSelf()) OnEnable();
    else Object().SetActive(true);
}

Routine BriefLine::Expire() {
    co_await WaitUnscaledSeconds(seconds);
    Object().SetActive(false);
}

void BriefLine::Bind(Binder& b) {
    b.Field("seconds", &BriefLine::seconds);
    b.Operation("Show", &BriefLine::Show);
}

}  // namespace prowl
