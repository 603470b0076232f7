// Quen_NoticeUI: the dialog's steps, its pictures and its two endings.
#include "game/offers/Quen_NoticeUI.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/offers/OfferRandom.h"

namespace prowl {

namespace {
// Runs a dialog whose whole appearance follows from `flag`. A tap on the main button moves `flag`
// on, and UpdateHUD then redraws the text, the main picture and the gift parts from it, so a
// change of step has to set the flag before it draws. Both endings run their callback first and
// destroy the dialog's object afterwards. Parts that are not set are skipped, so a dialog without
// one of them still steps through.
void Show(Component* part, bool on) {
    if (part) part->Object().SetActive(on);
}
}  // namespace

void Quen_NoticeUI::Awake() {
    // The random source has to be in place before UpdateHUD at the end of Awake, which draws the
    // first teaser from it.
    rng_ = OfferRandom();
    Object().SetActive(true);
    if (Button* b = ClickBtn.Get()) b->AddListener([this] { OnClickBtn(); });
    if (Button* b = CloseBtn.Get()) b->AddListener([this] { OnCloseBtnClick(); });
    if (Button* b = WBtn.Get()) b->AddListener([this] { OnGetButtonClick(); });
    flag = NoticeState::NoticeInit;
    UpdateHUD();
}

void Quen_NoticeUI::UpdateHUD() {
    const int texts = static_cast<int>(NoticeStr.size());
    switch (flag) {
    case NoticeState::NoticeInit:
        if (texts > 0) iBeforNoticeText = rng_.Range(0, texts);
        ShowText(iBeforNoticeText);
        SetMainPicture(0);
        SetGift(false);
        break;
    case NoticeState::NoticeEnd:
        if (texts > 0) {
            // A draw equal to the first teaser is thrown away: if the first was 1, another 1 is
            // redrawn until a different index comes. With a single text no other index exists, so
            // the loop's `texts > 1` test keeps it from running forever.
            iNoticeText = rng_.Range(0, texts);
            while (texts > 1 && iNoticeText == iBeforNoticeText) iNoticeText = rng_.Range(0, texts);
        }
        ShowText(iNoticeText);
        SetMainPicture(0);
        SetGift(false);
        break;
    case NoticeState::Gift:
        SetMainPicture(1);
        SetGift(true);
        break;
    }
}

// With no texts the index stays 0, and 0 < 0 fails, so the label keeps the text it already has.
void Quen_NoticeUI::ShowText(int index) {
    Text* text = NoticeText.Get();
    if (text && index >= 0 && index < static_cast<int>(NoticeStr.size())) text->text = NoticeStr[static_cast<size_t>(index)];
}

// The picture sits on the button's own object. An index past the list leaves the current sprite:
// with one entry, the gift step keeps the teaser picture.
void Quen_NoticeUI::SetMainPicture(size_t index) {
    Button* button = ClickBtn.Get();
    Image* picture = button ? button->Object().Get<Image>() : nullptr;
    if (picture && index < ClickBtnIma.size()) picture->sprite = ClickBtnIma[index];
}

// The teaser text and the gift parts are opposites, so exactly one of the two groups is switched
// on. The main button is left alone and stays tappable at each step.
void Quen_NoticeUI::SetGift(bool show) {
    Show(NoticeText.Get(), !show);
    Show(CloseBtn.Get(), show);
    Show(WBtn.Get(), show);
    Show(GiftIma.Get(), show);
}

void Quen_NoticeUI::OnClickBtn() {
    switch (flag) {
    case NoticeState::NoticeInit: flag = NoticeState::NoticeEnd; break;
    case NoticeState::NoticeEnd: flag = NoticeState::Gift; break;
    case NoticeState::Gift: OnGetButtonClick(); break;
    }
    UpdateHUD();
}

void Quen_NoticeUI::OnGetButtonClick() {
    if (callSucceedBack) callSucceedBack();
    Close();
}

void Quen_NoticeUI::OnCloseBtnClick() {
    if (callFailBack) callFailBack();
    Close();
}

void Quen_NoticeUI::Close() { Destroy(Object()); }

// The two callbacks are treated differently: an empty `succeedBack` does replace the earlier one,
// and taking the gift then just closes the dialog.
void Quen_NoticeUI::SetCallBack(Callback succeedBack, Callback failBack) {
    callSucceedBack = std::move(succeedBack);
    if (failBack) callFailBack = std::move(failBack);
}

// Awake sets the flag back to NoticeInit, so this jump lasts only when it is called after Awake.
void Quen_NoticeUI::IsGift() {
    flag = NoticeState::Gift;
    UpdateHUD();
}

void Quen_NoticeUI::Bind(Binder& b) {
    b.Field("iBeforNoticeText", &Quen_NoticeUI::iBeforNoticeText);
    b.Field("iNoticeText", &Quen_NoticeUI::iNoticeText);
    b.Operation("OnClickBtn", &Quen_NoticeUI::OnClickBtn);
    b.Operation("OnGetButtonClick", &Quen_NoticeUI::OnGetButtonClick);
    b.Operation("OnCloseBtnClick", &Quen_NoticeUI::OnCloseBtnClick);
    b.Operation("IsGift", &Quen_NoticeUI::IsGift);
}

}  // namespace prowl
