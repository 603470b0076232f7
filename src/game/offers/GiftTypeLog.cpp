// GiftTypeLog: what each gift writes into the store.
#include "game/offers/GiftTypeLog.h"

#include "engine/World.h"
#include "game/offers/Vel_Manager.h"
#include "platform/Preferences.h"

namespace prowl {

namespace {
// Pays the gift chosen by `gt` straight into the store, adding gold and coins to the stored
// balance with a sum that stops at the integer limits.
int GoldPlus(int amount) { return SaturatedSum(Prefs::GetInt("GameCredits"), amount); }
}  // namespace

void GiftTypeLog::SuccessCallBack() {
    if (buyok) Instantiate(*buyok, {});
    switch (gt) {
    case GiftType::TeHui:
        Prefs::Write({{"GameCredits", GoldPlus(GiftGold)}, {"hasBuySkin2", "true"}});
        break;
    case GiftType::Skin:
        // The bundle has a flag of its own, so a player who owns only some skins, such as skin 2
        // from `TeHui`, still gets the full set. The flag goes in the same write as the skins.
        if (Prefs::GetString("hasBuySkin") != "true") {
            // Skin 3 is everyone's and has no key.
            Prefs::Write({{"hasBuySkin1", "true"},
                          {"hasBuySkin2", "true"},
                          {"hasBuySkin4", "true"},
                          {"hasBuySkin5", "true"},
                          {"hasBuySkin6", "true"},
                          {"hasBuySkin7", "true"},
                          {"hasBuySkin8", "true"},
                          {"hasBuySkin9", "true"},
                          {"hasBuySkin10", "true"},
                          {"hasBuySkin", "true"}});
        } else {
            // The 700 in this text is typed by hand and has to follow `GiftGold`.
            Vel_Manager::ShowPop("您已经购买了此礼包，补偿您700金币！");
            Prefs::SetInt("GameCredits", GoldPlus(GiftGold));
        }
        break;
    case GiftType::FuHuoBi:
        Prefs::SetInt("FuHuoBi", SaturatedSum(Prefs::GetInt("FuHuoBi"), GiftRevivalCoins));
        break;
    }
}

}  // namespace prowl
