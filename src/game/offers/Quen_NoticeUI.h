// Quen_NoticeUI: the three-step gift dialog: two teaser texts, then the gift.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class Button;
class Image;
class Text;

/// The steps of a Quen_NoticeUI.
enum class NoticeState { NoticeInit = 0, NoticeEnd = 1, Gift = 2 };

/// The main button walks NoticeInit → NoticeEnd → Gift through two different teaser texts
/// (one text: the same one twice); at Gift the gift picture, the close button and a second
/// get button show, and a third tap (or the second get button) takes the gift. Taking it
/// runs `callSucceedBack`, closing without it `callFailBack`; either way the dialog goes.
class Quen_NoticeUI : public Behaviour {
    PROWL_COMPONENT(Quen_NoticeUI, Behaviour)
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view TAG = "NoticeUI";

    Ref<Text> NoticeText;
    /// The main button; its picture changes with the step.
    Ref<Button> ClickBtn;
    Ref<Button> CloseBtn;
    /// The second get button.
    Ref<Button> WBtn;
    Ref<Image> GiftIma;
    std::vector<std::string> NoticeStr;
    /// 0: the main button during the teasers; 1: at the gift.
    std::vector<SpriteHandle> ClickBtnIma;
    Callback callSucceedBack;
    Callback callFailBack;
    NoticeState flag = NoticeState::NoticeInit;
    int iBeforNoticeText = 0;
    int iNoticeText = 0;

    void Awake() override;
    /// For whoever opens the dialog. An empty `failBack` keeps the one set before.
    void SetCallBack(Callback succeedBack, Callback failBack = {});
    /// Jumps straight to the gift.
    void IsGift();
    void UpdateHUD();
    void SetGift(bool show);
    void OnClickBtn();
    void OnGetButtonClick();
    void OnCloseBtnClick();
    void Close();

    static void Bind(Binder& b);

private:
    void ShowText(int index);
    void SetMainPicture(size_t index);

    RandomSource rng_;   // draws the teasers (see OfferRandom)
};

}  // namespace prowl
