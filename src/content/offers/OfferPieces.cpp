// The notice icon, the pop-up and the gift's confirmation card.
#include "content/offers/OfferPieces.h"

#include "content/offers/OfferContent.h"
#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/HoldsGameTime.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/offers/BuyOkCard.h"
#include "game/offers/Quen_PopUI.h"
#include "game/offers/Vel_IconNotice.h"

namespace prowl {
namespace {

using namespace OfferStyle;

// Drawn over the notices (the gift is taken on one) and under the disclaimer.
constexpr int BuyOkSortingOrder = 95;

// A disc with the notice's picture as its button and the time left under it. The names are
// the icon's own: Vel_IconNotice appends the type to them when it starts.
void BuildIcon(GameObject& root) {
    root.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {88, 88}; });
    UiPicture(root, "circle", Color{0.1f, 0.08f, 0.1f, 0.72f}).raycastTarget = false;
    UiPicture(UiStretched(root, "Ring"), "ring", Gold).raycastTarget = false;
    GameObject& button = UiElement(root, "btnShowNotice", {0.5f, 0.5f}, {0, 0}, {60, 60});
    UiPicture(button, "icon.gift", Gold);
    Button& tap = button.Add<Button>();
    GameObject& pill = UiElement(root, "Time", {0.5f, 0}, {0, -18}, {104, 30});
    UiPicture(pill, "rounded", Color{0.1f, 0.08f, 0.1f, 0.8f}).raycastTarget = false;
    Text& time = UiLabel(UiStretched(pill, "txtCountDown"), "00:00:00", 20, TextAlign::MiddleCenter, Light);
    root.Add<Vel_IconNotice>([&](Vel_IconNotice& icon) {
        icon.btnShowNotice = tap;
        icon.txtCountDown = time;
    });
}

void BuildPop(GameObject& root) {
    root.Add<RectTransform>().StretchToParent();
    root.Add<HoldsGameTime>();
    root.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0.35f}; });
    GameObject& card = UiElement(root, "PopUI_Card", {0.5f, 0.5f}, {0, 0}, {660, 240});
    UiPicture(card, "rounded", Dark);
    UiPicture(UiStretched(card, "PopUI_Trim"), "frame", Trim).raycastTarget = false;
    Text& text = OfferText(card, "text", "", {0, 36}, {600, 110}, 30, Light);
    Button& ok = OfferButton(card, "okBtn", {0, -70}, {220, 68}, "确定", Color::Rgb(236, 170, 60));
    root.Add<Quen_PopUI>([&](Quen_PopUI& p) {
        p.okBtn = ok;
        p.text = text;
    });
}

void BuildBuyOk(GameObject& root) {
    root.Add<Canvas>([](Canvas& c) { c.sortingOrder = BuyOkSortingOrder; });
    root.Add<RectTransform>().StretchToParent();
    GameObject& card = UiElement(root, "GiftBuyOkCard", {0.5f, 1}, {0, -110}, {340, 68});
    UiPicture(card, "rounded", Green).raycastTarget = false;
    UiIcon(card, "GiftBuyOkCheck", "icon.check", {-110, 0}, 40, Color::White());
    OfferText(card, "GiftBuyOkText", "领取成功！", {24, 0}, {220, 60}, 30);
    root.Add<BuyOkCard>();
}

}  // namespace

void RegisterOfferPieces() {
    Templates::Register({OfferTemplates::Icon, BuildIcon});
    Templates::Register({OfferTemplates::Pop, BuildPop});
    Templates::Register({OfferTemplates::BuyOk, BuildBuyOk});
}

}  // namespace prowl
