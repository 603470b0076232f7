// The daily offers' places in the menu: the lottery's button, the limited-time gift, the banner.
#include "content/offers/DailyOffers.h"

#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/LotteryEntry.h"
#include "game/offers/Quen_UrlRIma.h"

namespace prowl {
namespace {

using namespace OfferStyle;

// The two offer buttons stand left of the gold, from the top-right corner.
constexpr float LotteryX = -400, LimitTimeX = -532;

void LotteryButton(GameObject& canvas) {
    GameObject& button = UiElement(canvas, "OpenLottery", {1, 1}, {LotteryX, -70}, {112, 104});
    UiPicture(button, "rounded", Color{0.24f, 0.14f, 0.36f, 0.85f});
    button.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    UiIcon(button, "OpenLotteryIcon", "icon.star", {0, 14}, 54, Gold);
    OfferText(button, "OpenLotteryCaption", "幸运抽奖", {0, -32}, {108, 30}, 20, Light);
    GameObject& pill = UiElement(button, "OpenLotteryNote", {0.5f, 0}, {0, -16}, {112, 30});
    UiPicture(pill, "rounded", Color{0.1f, 0.08f, 0.1f, 0.85f}).raycastTarget = false;
    Text& note = UiLabel(UiStretched(pill, "OpenLotteryNoteText"), "", 20, TextAlign::MiddleCenter, Gold);
    LotteryEntry& entry = button.Add<LotteryEntry>([&](LotteryEntry& e) {
        e.dialog = Templates::Load(DailyTemplates::Lottery);
        e.note = note;
    });
    button.Get<Button>()->BindOperation(entry, "OpenLottery");
}

// A box at the foot of the menu until its first picture arrives; hidden while the host's
// switch is off or it has no address (Quen_UrlRIma).
void Banner(GameObject& canvas) {
    GameObject& banner = UiElement(canvas, "Quen_UrlRIma", {0.5f, 0}, {150, 92}, {560, 140});
    banner.Add<RawImage>([](RawImage& r) { r.color = Color{0, 0, 0, 0.35f}; });
    banner.Add<Button>();
    banner.Add<Quen_UrlRIma>();
}

}  // namespace

void PlaceDailyOffers(Scene& scene, GameObject& canvas) {
    LotteryButton(canvas);
    BuildLimitTimeGift(canvas, LimitTimeX);
    Banner(canvas);
    BuildSignInDialog(scene);
}

}  // namespace prowl
