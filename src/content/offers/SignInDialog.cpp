// The seven-day sign-in dialog: the week's cards, their marks and the sign button.
#include <string>

#include "content/menu/MenuArt.h"
#include "content/offers/DailyOffers.h"
#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/Quen_LoginDayUI.h"

namespace prowl {
namespace {

using namespace OfferStyle;

constexpr Vec2 DayCard{128, 176};
constexpr float DayPitch = DayCard.x + 12;
// The skin of the seventh day, as the skin shop calls it.
constexpr const char* DaySevenSkin = "黑豹皮肤";

// Day k's card: its number, the reward's picture and amount, and the mark that lights once
// it is signed (hidden until then).
GameObject& DayCardOf(GameObject& card, int day) {
    const std::string name = "Day" + std::to_string(day);
    const float x = (static_cast<float>(day) - 4) * DayPitch;
    GameObject& o = UiElement(card, name, {0.5f, 0.5f}, {x, 0}, DayCard);
    UiPicture(o, "rounded", day == 7 ? Color::Rgb(92, 56, 150) : Inset).raycastTarget = false;
    OfferText(o, name + "Number", "第" + std::to_string(day) + "天", {0, 62}, {120, 34}, 24, Light);
    if (day < 7) {
        UiIcon(o, name + "Coin", "icon.gold", {0, 4}, 62, Gold);
        OfferText(o, name + "Reward", std::to_string(Quen_LoginDayUI::DayGold[day - 1]) + " 金币", {0, -58}, {120, 34}, 24, Gold);
    } else {
        GameObject& picture = UiElement(o, name + "Skin", {0.5f, 0.5f}, {0, 4}, {120, 80});
        picture.Add<Image>([](Image& im) {
            im.sprite = GetMenuArt().skinPortraits[4];
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
        OfferText(o, name + "Reward", DaySevenSkin, {0, -58}, {124, 34}, 22, Gold);
    }
    GameObject& mark = UiStretched(o, "signIma" + std::to_string(day));
    UiPicture(mark, "rounded", Color{0.12f, 0.42f, 0.16f, 0.96f}).raycastTarget = false;
    UiIcon(mark, name + "Check", "icon.check", {0, 14}, 64, Light);
    OfferText(mark, name + "Signed", "已签到", {0, -52}, {120, 34}, 24, Light);
    mark.SetActive(false);
    return mark;
}

}  // namespace

void BuildSignInDialog(Scene& s) {
    GameObject& root = UiCanvas(s.GetWorld(), "Quen_LoginDayUI", DailyDialogSortingOrder);
    UiBackdrop(root, "Quen_LoginDayUIBackdrop", OfferStyle::Backdrop);
    GameObject& card = OfferCard(root, "SignInCard", {1080, 520}, "七日签到");
    OfferText(card, "SignInAbout", "每天签到一次领取当天奖励，一周（周一到周日）签满七天送黑豹皮肤", {0, 142}, {960, 36}, 24,
              Color{1, 1, 1, 0.85f});
    std::vector<Ref<GameObject>> marks;
    for (int day = 1; day <= 7; ++day) marks.emplace_back(&DayCardOf(card, day));
    Button& sign = OfferButton(card, "SignBtn", {0, -184}, {300, 76}, "签到", Green);
    sign.spriteState.disabledSprite = GeneratedSprite("frame");
    Button& close = OfferCloseButton(card, "Quen_LoginDayUI_CloseBtn");
    root.Add<Quen_LoginDayUI>([&](Quen_LoginDayUI& d) {
        d.SignBtn = sign;
        d.CloseBtn = close;
        // The player's own week counts; the preset is for trying the dialog by hand.
        d.IsTest = false;
        d.WaitSeconds = 1.2f;
        d.signIma = marks;
    });
}

}  // namespace prowl
