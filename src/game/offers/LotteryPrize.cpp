// LotteryPrize: the prize table, the day the lottery was spun, and paying the result.
#include "game/offers/LotteryPrize.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/offers/Quen_Lottery.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Turns the item index drawn by the Quen_Lottery on the same object into a stored reward. Start
// hooks the dialog's buttons: the spin button records the day, the result button pays. In between,
// LateUpdate completes the result line that the dialog wrote.
std::string Today() { return Clock::Now().Date().ToString(); }

std::string SkinKey(int skin) { return "hasBuySkin" + std::to_string(skin); }

}  // namespace

std::vector<LotteryPrize::Prize> LotteryPrize::DefaultPrizes() {
    // The draw ranges over the dialog's `ItemSprite`, not over this table, so the two need the
    // same length and order.
    return {{Kind::Gold, 20, "20 金币"},       {Kind::Gold, 50, "50 金币"},       {Kind::Gold, 100, "100 金币"},
            {Kind::Revival, 1, "1 复活币"}, {Kind::Revival, 2, "2 复活币"}, {Kind::Skin, 8, "美洲狮皮肤"}};
}

void LotteryPrize::Start() {
    lottery_ = Object().Get<Quen_Lottery>();
    if (!lottery_) {
        Debug::Log("LotteryPrize no Quen_Lottery beside it");
        return;
    }
    // The day is recorded on the press, not on the payout, so a spin whose result is not taken
    // still uses it up.
    if (lottery_->LotteryBtn) lottery_->LotteryBtn->AddListener([] { Prefs::SetString(DayKey, Today()); });
    if (lottery_->HintBtn) lottery_->HintBtn->AddListener([this] {
        // A second press pays nothing, even one that comes before the dialog is gone.
        if (granted_ || !lottery_) return;
        granted_ = true;
        Grant(lottery_->GetItemId);
    });
}

void LotteryPrize::LateUpdate() {
    if (!lottery_ || !lottery_->HintUI || !lottery_->HintUI->ActiveInHierarchy() || !lottery_->HintText) return;
    Text& line = *lottery_->HintText;
    // Without this test the caption would be appended again each frame. With `HintStr` "Won" and
    // item 0, the dialog writes "Won 0", which becomes "Won 0：20 金币" and is then left alone until
    // a new result overwrites it.
    if (line.text == shownLine_) return;
    const int item = lottery_->GetItemId;
    if (item < 0 || item >= static_cast<int>(prizes.size())) return;
    const Prize& prize = prizes[static_cast<size_t>(item)];
    shownLine_ = line.text + "：" + Caption(prize, Owned(prize));
    line.text = shownLine_;
    if (wonPicture && item < static_cast<int>(lottery_->ItemSprite.size()))
        wonPicture->sprite = lottery_->ItemSprite[static_cast<size_t>(item)];
}

void LotteryPrize::Grant(int item) {
    if (item < 0 || item >= static_cast<int>(prizes.size())) {
        Debug::Log("LotteryPrize no prize for item " + std::to_string(item));
        return;
    }
    const Prize& prize = prizes[static_cast<size_t>(item)];
    // Only a skin not yet owned ends here. An owned one falls through to the number branch, where
    // `OwnedSkinGold` replaces its amount, because that holds the skin's number: skin 8 pays 200
    // gold, not 8.
    if (prize.kind == Kind::Skin && !Owned(prize)) {
        Prefs::SetString(SkinKey(prize.amount), "true");
        return;
    }
    const bool revival = prize.kind == Kind::Revival;
    const std::string_view key = revival ? "FuHuoBi" : "GameCredits";
    const int amount = prize.kind == Kind::Skin ? OwnedSkinGold : prize.amount;
    Prefs::SetInt(key, SaturatedSum(Prefs::GetInt(key), amount));
}

std::string LotteryPrize::Caption(const Prize& prize, bool owned) {
    if (prize.kind == Kind::Skin && owned) return prize.caption + "（已拥有，换成 " + std::to_string(OwnedSkinGold) + " 金币）";
    return prize.caption;
}

bool LotteryPrize::OfferedToday() { return Prefs::GetString(DayKey) != Today(); }

// Callers check the kind first, as Grant and Caption do: for 2 revival coins this would look up
// "hasBuySkin2".
bool LotteryPrize::Owned(const Prize& prize) { return Prefs::GetString(SkinKey(prize.amount)) == "true"; }

}  // namespace prowl
