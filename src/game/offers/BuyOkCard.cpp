// BuyOkCard: a card on real time.
#include "game/offers/BuyOkCard.h"

#include "engine/Routine.h"
#include "engine/World.h"

namespace prowl {

void BuyOkCard::Start() { StartRoutine(Expire()); }

Routine BuyOkCard::Expire() {
    co_await WaitUnscaledSeconds(seconds);
    Destroy(Object());
}

void BuyOkCard::Bind(Binder& b) { b.Field("seconds", &BuyOkCard::seconds); }

}  // namespace prowl
