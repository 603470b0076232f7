// The short gold notices' timers.
#include "game/modes/GoldNotices.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace prowl {

// The removal is scheduled on the first frame only: later frames would ask for the same end.
void LackGoldsNotice::Update() {
    if (scheduled_) return;
    scheduled_ = true;
    Destroy(Object(), Seconds);
}

void LowCashHandler::OnEnable() { Invoke("Disable", Seconds); }

// A hide still pending from an earlier showing would cut the next one short.
void LowCashHandler::OnDisable() { CancelInvoke("Disable"); }

void LowCashHandler::Disable() { Object().SetActive(false); }

void LowCashHandler::Bind(Binder& b) { b.Operation("Disable", &LowCashHandler::Disable); }

}  // namespace prowl
