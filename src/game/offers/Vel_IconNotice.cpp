// Vel_IconNotice: the countdown, the reopening tap and the closing of an icon.
#include "game/offers/Vel_IconNotice.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/offers/Vel_NoticeManager.h"

namespace prowl {

namespace {
// Counts an icon's time down in a routine, and ends the icon through CloseIconNotice both when the
// time runs out and when a tap has reopened the notice. Init has to be called after creation: it
// sets the type, which the reopening and the flag in the notice manager depend on, and it starts
// the countdown.
void PrefixDescendants(GameObject& o, const std::string& prefix) {
    for (GameObject* child : o.Children()) {
        child->SetName(prefix + child->Name());
        PrefixDescendants(*child, prefix);
    }
}
}  // namespace

void Vel_IconNotice::Awake() {
    if (Button* button = btnShowNotice.Get()) button->AddListener([this] { ShowNotice(); });
}

void Vel_IconNotice::Init(int noticeType, SpriteHandle sprite, CountDownTime time) {
    type = noticeType;
    const std::string name = Object().Name() + std::to_string(type);
    Object().SetName(name);
    PrefixDescendants(Object(), name + "_");
    if (Button* button = btnShowNotice.Get())
        if (Image* picture = button->Object().Get<Image>(); picture && sprite) picture->sprite = std::move(sprite);
    // Stored before the routine starts, since CountDown reads it from its first pass on.
    countDownTime = time;
    StartRoutine(CountDown());
}

// From 2 seconds with a frame time of 0.02, the first pass stores 1.98 as 1 and shows it, the
// second stores 0.98 as 0 and shows that. The end is tested after the wait, which is why zero
// stays visible for a second.
Routine Vel_IconNotice::CountDown() {
    for (;;) {
        // Storing the difference drops the fraction, so each pass takes a whole second off.
        countDownTime.SetTimer(countDownTime.Timer() - Time::DeltaTime());
        SetTime(countDownTime.Timer());
        co_await WaitSeconds(1);
        if (countDownTime.Timer() <= 0) break;
    }
    CloseIconNotice();
}

void Vel_IconNotice::SetTime(float time) {
    // The time is stored first because the hours, minutes and seconds below are read back from it:
    // 3725 reads 01:02:05. The casts supply the integers that the `d` format requires.
    countDownTime.SetTimer(time);
    if (Text* text = txtCountDown.Get())
        text->text = fmt::format("{:02d}:{:02d}:{:02d}", static_cast<int>(countDownTime.HourTimer),
                                 static_cast<int>(countDownTime.MinuteTimer), static_cast<int>(countDownTime.SecondTimer));
}

void Vel_IconNotice::ShowNotice() {
    Vel_NoticeManager* notices = Vel_NoticeManager::Instance();
    // The icon goes only if a panel was really made; after a refusal it stays and can be tapped
    // again.
    if (notices && notices->ShowNotice(type, true)) CloseIconNotice();
}

// The flag has to be cleared along with the icon, because AddIconNotice refuses a type whose flag
// is set and the type could otherwise never leave an icon again. The range check covers a type
// that has no flag.
void Vel_IconNotice::CloseIconNotice() {
    if (Vel_NoticeManager* notices = Vel_NoticeManager::Instance();
        notices && type >= 0 && static_cast<size_t>(type) < notices->isShowIconNotice.size())
        notices->isShowIconNotice[static_cast<size_t>(type)] = false;
    Destroy(Object());
}

void Vel_IconNotice::Bind(Binder& b) {
    b.Field("type", &Vel_IconNotice::type);
    b.Operation("ShowNotice", &Vel_IconNotice::ShowNotice);
    b.Operation("CloseIconNotice", &Vel_IconNotice::CloseIconNotice);
}

}  // namespace prowl
