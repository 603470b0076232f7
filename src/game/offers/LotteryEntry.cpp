// LotteryEntry: opening the lottery dialog, or saying it is spent for today.
#include "game/offers/LotteryEntry.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/offers/LotteryPrize.h"
#include "game/offers/Vel_Manager.h"

namespace prowl {

// Keeps the button's note in step with today's spin and opens the dialog on a press; both ask
// LotteryPrize afresh, so no state of the day is kept here.
void LotteryEntry::Update() {
    if (note) note->text = LotteryPrize::OfferedToday() ? offeredNote : spentNote;
}

void LotteryEntry::OpenLottery() {
    // Tested before the day: a spin in the open dialog already marks today as spent, and a press
    // then would bring up the pop-up over it.
    if (open_) return;
    if (!LotteryPrize::OfferedToday()) {
        Vel_Manager::ShowPop(SpentLine);
        return;
    }
    if (!dialog) {
        Debug::Log("LotteryEntry no lottery dialog");
        return;
    }
    open_ = &Instantiate(*dialog, {});
}

void LotteryEntry::Bind(Binder& b) {
    b.Field("offeredNote", &LotteryEntry::offeredNote);
    b.Field("spentNote", &LotteryEntry::spentNote);
    b.Operation("OpenLottery", &LotteryEntry::OpenLottery);
}

}  // namespace prowl
