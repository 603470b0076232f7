// Quen_Lottery: the spin's phases and its result.
#include "game/offers/Quen_Lottery.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace prowl {

// Flickers item pictures for a spin, then draws an index and shows the result panel. The spin
// button starts the ShowItem routine, which picks up again after each wait. `isBegin` is raised
// before it starts and lowered at its end, and Close does nothing while it is raised.
void Quen_Lottery::Start() {
    if (LotteryBtn) LotteryBtn->AddListener([this] { BeginLotteryBtnClick(); });
    if (BackBtn) BackBtn->AddListener([this] { Close(); });
    if (HintBtn) HintBtn->AddListener([this] {
        GetItem();
        Close();
    });
    if (HintUI) HintUI->SetActive(false);
    if (ExplainText) ExplainText->text = ExplainStr;
}

void Quen_Lottery::BeginLotteryBtnClick() {
    isBegin = true;
    StartRoutine(ShowItem());
}

Routine Quen_Lottery::ShowItem() {
    Debug::Log(fmt::format("{} ShowItem Begin {}", TAG, ChangeAllTime));
    // The body runs before the clock is tested, so even a `ChangeAllTime` of 0 shows one picture
    // before the result.
    do {
        nowTime += Time::DeltaTime();
        if (ItemIma && !ItemSprite.empty())
            ItemIma->sprite = ItemSprite[static_cast<size_t>(Random::Range(0, static_cast<int>(ItemSprite.size())))];
        // The later phase is tested first, since a clock past three fifths is also past a third.
        // With `ChangeAllTime` 3 the wait is `showItem[0]` up to 1, `showItem[1]` up to 1.8 and
        // `showItem[2]` after that.
        const float wait = nowTime > ChangeAllTime / 5 * 3 ? showItem[2] : nowTime > ChangeAllTime / 3 ? showItem[1] : showItem[0];
        co_await WaitSeconds(wait);
    } while (nowTime < ChangeAllTime);

    // Must be lowered by the time the result can be taken, or the result button's Close would be
    // refused.
    isBegin = false;
    // A draw of its own: the picture left showing need not be the item drawn.
    GetItemId = ItemSprite.empty() ? 0 : Random::Range(0, static_cast<int>(ItemSprite.size()));
    if (HintUI) HintUI->SetActive(true);
    // Shows the bare index, counted from 0; a LotteryPrize beside the dialog adds the prize's name
    // to this line.
    if (HintText) HintText->text = HintStr + " " + std::to_string(GetItemId);
}

void Quen_Lottery::GetItem() { Debug::Log(TAG + " 获得物品ID：" + std::to_string(GetItemId)); }

void Quen_Lottery::Close() {
    if (isBegin) return;
    Debug::Log(TAG + " Close");
    Destroy(Object());
}

void Quen_Lottery::Bind(Binder& b) {
    b.Field("ExplainStr", &Quen_Lottery::ExplainStr);
    b.Field("HintStr", &Quen_Lottery::HintStr);
    b.Field("ChangeAllTime", &Quen_Lottery::ChangeAllTime);
    b.Field("isBegin", &Quen_Lottery::isBegin);
    b.Field("nowTime", &Quen_Lottery::nowTime);
    b.Field("TAG", &Quen_Lottery::TAG);
    b.Field("GetItemId", &Quen_Lottery::GetItemId);
    b.Operation("BeginLotteryBtnClick", &Quen_Lottery::BeginLotteryBtnClick);
    b.Operation("GetItem", &Quen_Lottery::GetItem);
    b.Operation("Close", &Quen_Lottery::Close);
}

}  // namespace prowl
