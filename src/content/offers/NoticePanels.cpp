// The gift notices: the special offer and the all-skins panels, and the mystery box dialog.
#include <array>
#include <string>

#include "content/offers/OfferContent.h"
#include "content/offers/OfferPieces.h"
#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/HoldsGameTime.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/CountDownTime.h"
#include "game/offers/GiftTypeLog.h"
#include "game/offers/Quen_NoticeHUD.h"
#include "game/offers/Quen_NoticeUI.h"

namespace prowl {

namespace {

using namespace OfferStyle;
using Gift = GiftTypeLog::GiftType;

// A dismissed notice's icon counts down this long before the offer is gone.
constexpr float SpecialOfferSeconds = 30 * 60;
constexpr float AllSkinsSeconds = 60 * 60;
constexpr float MysterySeconds = 20 * 60;

const Color CheetahFur = Color::Rgb(220, 182, 104);
const Color TigerFur = Color::Rgb(222, 122, 40);
const Color SnowFur = Color::Rgb(236, 232, 222);

GameObject& PanelRoot(GameObject& root, const std::string& name) {
    root.Add<RectTransform>().StretchToParent();
    root.Add<HoldsGameTime>();   // the game holds still while a notice waits for its answer
    UiBackdrop(root, name + "Backdrop", OfferStyle::Backdrop);
    return root;
}

/// The gift content and the panel's buttons and icon on the notice's root.
Quen_NoticeHUD& Notice(GameObject& root, Gift gift, Button& buy, Button& close, float iconSeconds, const char* icon) {
    root.Add<GiftTypeLog>([&](GiftTypeLog& g) {
        g.gt = gift;
        g.buyok = Templates::Load(OfferTemplates::BuyOk);
    });
    return root.Add<Quen_NoticeHUD>([&](Quen_NoticeHUD& h) {
        h.btnBuy = buy;
        h.btnClose = close;
        h.countDownTime = CountDownTime(iconSeconds);
        h.spNoticeIcon = GeneratedSprite(icon);
    });
}

/// A panel with the gift's picture, its name and what it holds, a get and a close button.
struct GiftPanel {
    const char* name;
    const char* title;
    const char* contents;
    const char* note;   // a smaller line under the contents, or null
    Gift gift;
    float iconSeconds;
    const char* icon;
    void (*picture)(GameObject& frame, const std::string& name);
};

void BuildGiftPanel(GameObject& root, const GiftPanel& p) {
    const std::string name = p.name;
    PanelRoot(root, name);
    GameObject& card = OfferCard(root, name + "Card", {620, 460}, p.title);
    GameObject& frame = UiElement(card, name + "Picture", {0.5f, 0.5f}, {0, 40}, {320, 180});
    UiPicture(frame, "rounded", Inset).raycastTarget = false;
    UiIcon(frame, name + "Glow", "glow", {0, 0}, 240, Color{1, 0.85f, 0.4f, 0.35f});
    p.picture(frame, name);
    OfferText(card, name + "Contents", p.contents, {0, -82}, {560, 44}, 30, Light);
    if (p.note) OfferText(card, name + "Note", p.note, {0, -118}, {560, 30}, 22, Color{1, 1, 1, 0.7f});
    Button& buy = OfferButton(card, name + "_btnBuy", {0, -178}, {300, 76}, "免费领取", Green);
    Button& close = OfferCloseButton(card, name + "_btnClose");
    Notice(root, p.gift, buy, close, p.iconSeconds, p.icon);
}

void SpecialOfferPicture(GameObject& frame, const std::string& name) {
    UiIcon(frame, name + "Gold", "icon.gold", {-80, 0}, 120, Gold);
    UiIcon(frame, name + "Plus", "icon.plus", {0, 0}, 40, Light);
    UiIcon(frame, name + "Skin", "icon.skin", {80, 0}, 120, CheetahFur);
}

void AllSkinsPicture(GameObject& frame, const std::string& name) {
    UiIcon(frame, name + "SkinLeft", "icon.skin", {-92, -8}, 100, TigerFur);
    UiIcon(frame, name + "SkinRight", "icon.skin", {92, -8}, 100, SnowFur);
    UiIcon(frame, name + "SkinMiddle", "icon.skin", {0, 4}, 124, CheetahFur);
    UiIcon(frame, name + "Star", "icon.star", {112, 58}, 40, Gold);
}

const std::array<GiftPanel, 2> Panels{{
    {OfferTemplates::TeHui, "特惠礼包", "700 金币 + 猎豹皮肤", nullptr, Gift::TeHui, SpecialOfferSeconds, "icon.gold",
     SpecialOfferPicture},
    {OfferTemplates::Skin, "全皮肤礼包", "一次解锁全部十款皮肤", "已全部拥有时，补偿 700 金币", Gift::Skin, AllSkinsSeconds,
     "icon.skin", AllSkinsPicture},
}};

// The mystery box: two taps on the box through two teasers, then it opens on its gift.
void BuildMysteryBox(GameObject& root) {
    const std::string name = OfferTemplates::Mystery;
    PanelRoot(root, name);
    GameObject& card = OfferCard(root, name + "Card", {620, 520}, "神秘礼盒");

    Text& teaser = OfferText(card, "NoticeText", "", {0, 125}, {540, 90}, 30, Light);
    OfferText(teaser.Object(), "NoticeHint", "点一下礼盒，看看里面是什么", {0, -290}, {540, 34}, 24, Color{1, 1, 1, 0.7f});

    GameObject& box = UiElement(card, "ClickBtn", {0.5f, 0.5f}, {0, -55}, {170, 170});
    Image& boxPicture = UiPicture(box, "icon.gift", Gold);
    Button& click = box.Add<Button>();

    Image& gift = UiIcon(card, "GiftIma", "icon.heart", {0, 125}, 100, Revival);
    OfferText(gift.Object(), "GiftImaCaption", "20 复活币", {0, -75}, {300, 40}, 30, Light);
    Button& take = OfferButton(card, "Quen_NoticeUI_WBtn", {0, -195}, {300, 76}, "领取", Green);
    Button& close = OfferCloseButton(card, "Quen_NoticeUI_CloseBtn");

    Quen_NoticeHUD& hud = Notice(root, Gift::FuHuoBi, take, close, MysterySeconds, "icon.gift");
    Quen_NoticeUI& dialog = root.Add<Quen_NoticeUI>([&](Quen_NoticeUI& d) {
        d.NoticeText = teaser;
        d.ClickBtn = click;
        d.CloseBtn = close;
        d.WBtn = take;
        d.GiftIma = gift;
        d.NoticeStr = {"荒野深处，有一份礼物在等你……", "听说它能让倒下的猎手重新站起来。", "连熊都想把它抢走！",
                       "只有最勇敢的猎手才配打开它。"};
        d.ClickBtnIma = {boxPicture.sprite, GeneratedSprite("icon.giftopen")};
    });
    // The dialog runs no callbacks of its own; its third tap on the open box takes the gift
    // as its get button does. A panel takes its gift once, whichever button asks first.
    dialog.SetCallBack([notice = Ref<Quen_NoticeHUD>(hud)] {
        if (Quen_NoticeHUD* h = notice.Get()) h->OnBuyClick();
    });
}

}  // namespace

void RegisterOfferTemplates() {
    RegisterOfferPieces();
    for (const GiftPanel& panel : Panels)
        Templates::Register({panel.name, [&panel](GameObject& root) { BuildGiftPanel(root, panel); }});
    Templates::Register({OfferTemplates::Mystery, BuildMysteryBox});
}

}  // namespace prowl
