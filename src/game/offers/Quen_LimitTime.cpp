// Quen_LimitTime: the countdown, its clock text and the gift panel's buttons.
#include "game/offers/Quen_LimitTime.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace prowl {

// Runs an offer's clock down and removes the whole object when time is up or the gift is taken.
// Start hooks the buttons and turns the three duration fields into seconds in `m_Timer`; after
// that Update works on `m_Timer` alone. Both endings go through DestroyThis.
void Quen_LimitTime::Start() {
    if (GiftBtn) GiftBtn->AddListener([this] { ShowGift(); });
    if (BuyGiftBtn) BuyGiftBtn->AddListener([this] { BuyGift(); });
    if (XBtn) XBtn->AddListener([this] { HideGift(); });
    if (WBtn) WBtn->AddListener([this] {
        // Read at each press, so changing the flag while the offer is up takes effect at once.
        if (isOpenWClick) BuyGift();
        else HideGift();
    });
    if (GiftListText) GiftListText->text = GiftListStr;
    HideGift();
    // 1 hour, 30 minutes and 15 seconds give 15 + 3600 + 1800 = 5415. Later changes to the three
    // fields do not move the clock.
    m_Timer = SecondTimer + HourTimer * 3600 + MinuteTimer * 60;
}

void Quen_LimitTime::Update() {
    // Tested before the subtraction, so the frame that reaches zero still draws its clock and the
    // removal comes with the next Update.
    if (m_Timer <= 0) DestroyThis();
    else TimeCountDown();
}

void Quen_LimitTime::TimeCountDown() {
    m_Timer -= Time::DeltaTime();
    // Whole parts toward zero; the hours are not wrapped at a day.
    const auto whole = static_cast<long long>(m_Timer);
    // For 5415 the minutes are 90 % 60 = 30, the seconds 15 and the hours 1, shown as "01:30:15".
    m_Minute = static_cast<int>(whole / 60 % 60);
    m_Second = static_cast<int>(whole % 60 % 60);
    m_Hour = static_cast<int>(whole / 3600);
    if (m_ClockText) m_ClockText->text = fmt::format("{:02}:{:02}:{:02}", m_Hour, m_Minute, m_Second);
}

void Quen_LimitTime::ShowGift() {
    if (ShowGiftUI) ShowGiftUI->SetActive(true);
}

void Quen_LimitTime::HideGift() {
    if (ShowGiftUI) ShowGiftUI->SetActive(false);
}

void Quen_LimitTime::BuyGift() { GetGift(); }

void Quen_LimitTime::GetGift() { DestroyThis(); }

void Quen_LimitTime::DestroyThis() { Destroy(Object()); }

void Quen_LimitTime::Bind(Binder& b) {
    b.Field("GiftListStr", &Quen_LimitTime::GiftListStr);
    b.Field("HourTimer", &Quen_LimitTime::HourTimer);
    b.Field("MinuteTimer", &Quen_LimitTime::MinuteTimer);
    b.Field("SecondTimer", &Quen_LimitTime::SecondTimer);
    b.Field("isOpenWClick", &Quen_LimitTime::isOpenWClick);
    b.Field("m_Hour", &Quen_LimitTime::m_Hour);
    b.Field("m_Minute", &Quen_LimitTime::m_Minute);
    b.Field("m_Second", &Quen_LimitTime::m_Second);
    b.Field("m_Timer", &Quen_LimitTime::m_Timer);
    b.Field("TAG", &Quen_LimitTime::TAG);
    // The list needs one pair type throughout, so an operation added here must also take nothing
    // and return void.
    for (auto [name, op] : {std::pair{"ShowGift", &Quen_LimitTime::ShowGift}, std::pair{"HideGift", &Quen_LimitTime::HideGift},
                            std::pair{"BuyGift", &Quen_LimitTime::BuyGift}, std::pair{"GetGift", &Quen_LimitTime::GetGift},
                            std::pair{"DestroyThis", &Quen_LimitTime::DestroyThis}})
        b.Operation(name, op);
}

}  // namespace prowl
