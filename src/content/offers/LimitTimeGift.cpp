// The limited-time gift: its button with the running clock, and the panel that lists the gift.
#include "content/offers/DailyOffers.h"
#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/Quen_LimitTime.h"

namespace prowl {

using namespace OfferStyle;

void BuildLimitTimeGift(GameObject& canvas, float position) {
    // The offer's root covers the screen without a picture of its own, so its panel can too;
    // removing the offer removes the button and the panel with it.
    GameObject& root = UiStretched(canvas, "Quen_LimitTime");
    GameObject& button = UiElement(root, "GiftBtn", {1, 1}, {position, -70}, {112, 104});
    UiPicture(button, "rounded", Color{0.32f, 0.06f, 0.08f, 0.85f});
    Button& gift = button.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    UiIcon(button, "GiftBtnIcon", "icon.gift", {0, 14}, 54, Gold);
    OfferText(button, "GiftBtnCaption", "限时礼包", {0, -32}, {108, 30}, 20, Light);
    GameObject& pill = UiElement(button, "GiftClock", {0.5f, 0}, {0, -16}, {112, 30});
    UiPicture(pill, "rounded", Color{0.1f, 0.08f, 0.1f, 0.85f}).raycastTarget = false;
    Text& clock = UiLabel(UiStretched(pill, "m_ClockText"), "", 20, TextAlign::MiddleCenter, Gold);

    GameObject& panel = UiStretched(root, "ShowGiftUI");
    panel.Add<Canvas>([](Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = DailyDialogSortingOrder;
    });
    GameObject& backdrop = UiBackdrop(panel, "WBtn", OfferStyle::Backdrop);
    Button& outside = backdrop.Add<Button>();
    GameObject& card = OfferCard(panel, "LimitTimeCard", {620, 440}, "限时礼包");
    GameObject& frame = UiElement(card, "LimitTimePicture", {0.5f, 0.5f}, {0, 60}, {300, 150});
    UiPicture(frame, "rounded", Inset).raycastTarget = false;
    UiIcon(frame, "LimitTimeGlow", "glow", {0, 0}, 220, Color{1, 0.85f, 0.4f, 0.35f});
    UiIcon(frame, "LimitTimeBox", "icon.gift", {0, 0}, 110, Gold);
    Text& list = OfferText(card, "GiftListText", "", {0, -56}, {560, 76}, 26, Light);
    Button& take = OfferButton(card, "BuyGiftBtn", {0, -164}, {300, 76}, "领取", Green);
    Button& close = OfferCloseButton(card, "XBtn");

    root.Add<Quen_LimitTime>([&](Quen_LimitTime& l) {
        l.m_ClockText = clock;
        l.GiftListText = list;
        l.GiftBtn = gift;
        l.BuyGiftBtn = take;
        l.XBtn = close;
        l.WBtn = outside;
        l.ShowGiftUI = &panel;
        // The gift is its words alone: it credits nothing, so it promises nothing to count.
        l.GiftListStr = "送你一份猎手的祝福：\n愿你百发百中，满载而归！";
        l.MinuteTimer = 30;
        l.isOpenWClick = false;
    });
}

}  // namespace prowl
