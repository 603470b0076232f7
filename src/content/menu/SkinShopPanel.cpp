// The shop: the dragged strip of the ten skins, the preview, the gold and the gold shop.
#include <array>
#include <string>

#include "content/menu/MenuArt.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragStrip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/Menu.h"
#include "game/modes/SkinKeys.h"

namespace prowl {
namespace {

using namespace MenuStyle;

// Lays out the whole skin shop under the menu's canvas: the header with the purse, the preview
// frame, the masked strip of skin buttons and, on top, the gold shop. BuildSkinShop is the entry;
// it calls SkinButton once per skin and GoldShop last. Only objects and their looks are made here,
// and no button is bound to an operation, so the object names are what tells the pieces apart and
// should not be changed lightly. Skins are numbered from 1, while the caption and portrait arrays
// are indexed from 0.
const Color SkinCard = Color::Rgb(96, 128, 108);

// The strip's view is as wide as its last stop leaves on screen: at the far stop the tenth
// button's right edge meets the view's right edge.
constexpr float ViewWidth = 1180;
// With the strip's left edge at StripEnd, its right edge is at StripEnd + StripWidth, which is
// exactly ViewWidth.
constexpr float StripWidth = ViewWidth - Menu::StripEnd;
constexpr float ButtonPitch = StripWidth / SkinKeys::Count;
// The 36 units taken off the pitch leave 18 free on each side of a button within its slot.
constexpr Vec2 ButtonSize{ButtonPitch - 36, 214};

// Entry n - 1 belongs to skin n, in the same order as the portraits. If Count grows without a new
// caption here, the array still compiles but ends in a null pointer, from which no string can be
// built.
const std::array<const char*, SkinKeys::Count> SkinCaptions{"金钱豹", "猎豹", "经典", "猛虎", "黑豹",
                                                            "雪豹",   "白虎", "美洲狮", "金色", "花斑"};

// Unowned skins are outlined cards with their price; owned ones are filled, with "已拥有".
void SkinButton(GameObject& strip, int n) {
    const MenuArt& art = GetMenuArt();
    const std::string name = SkinKeys::ButtonName(n);
    // Centre of the n-th slot, measured from the strip's left edge: half a pitch for skin 1, one
    // and a half for skin 2.
    const float x = (static_cast<float>(n) - 0.5f) * ButtonPitch;
    // An outline alone would show the strip's backing through it: a card lies under each button.
    UiPicture(UiElement(strip, name + "Card", {0, 0.5f}, {x, 0}, ButtonSize), "rounded", Inset).raycastTarget = false;
    // Made after the card at the same place and size, so it is drawn over it.
    GameObject& o = UiElement(strip, name, {0, 0.5f}, {x, 0}, ButtonSize);
    o.Add<Image>([](Image& im) {
        im.sprite = GeneratedSprite("frame");
        im.color = SkinCard;
    });
    o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("rounded"); });
    // Three bands of the card, top to bottom: the name, the picture, the price or "已拥有".
    GameObject& picture = UiElement(o, name + "Portrait", {0.5f, 0.5f}, {0, 3}, {240, 130});
    picture.Add<Image>([&](Image& im) {
        im.sprite = art.skinPortraits[static_cast<size_t>(n - 1)];
        im.preserveAspect = true;
        im.raycastTarget = false;
    });
    // The card reaches 107 units up and down from its centre. The name fills 70 to 106, the
    // portrait -62 to 68 and the price -104 to -64, so the bands do not touch; a taller picture
    // would run into the name. The name's box ends left of the middle, which keeps it clear of the
    // marker in the right corner.
    MenuText(o, name + "Name", SkinCaptions[static_cast<size_t>(n - 1)], {-80, 88}, {150, 36}, 26, Color::White(),
             TextAlign::MiddleLeft);
    GameObject& price = UiElement(o, name + "Price", {0.5f, 0.5f}, {0, -84}, {200, 40});
    MenuGoldCounter(price, name + "PriceLabel", {10, 0}, 26);
    GameObject& owned = UiElement(o, name + "Owned", {0.5f, 0.5f}, {0, -84}, {200, 40});
    // White: an owned card is filled with the green of its frame.
    UiLabel(owned, "已拥有", 26);
    // The price and this label share one place, so only one may be visible. The card starts out
    // showing the price, with this label scaled to nothing but still active.
    owned.SetLocalScale(0.0f);

    GameObject& marker = UiElement(o, "u" + std::to_string(n), {1, 1}, {-26, -26}, {44, 44});
    UiPicture(marker, "circle", Green).raycastTarget = false;
    UiIcon(marker, "u" + std::to_string(n) + "Check", "icon.check", {0, 0}, 28);
}

void GoldShop(GameObject& shop) {
    GameObject& panel = UiBackdrop(shop, "moneyShopUI", MenuStyle::Backdrop);
    GameObject& card = MenuCard(panel, "MoneyShopCard", {0, 0}, {960, 500});
    MenuHeading(card, "MoneyShopHeading", "金币商店");
    MenuGoldCounter(card, "moneyShopGolds", {-330, 196}, 28);
    struct Pack {
        const char* operation;
        const char* icon;
        const char* gives;
        Color color;
    };
    const std::array<Pack, 4> packs{{{"SixYuan", "icon.gold", "100 金币", Gold},
                                     {"TenYuan", "icon.gold", "200 金币", Gold},
                                     {"TwentyYuan", "icon.gold", "500 金币", Gold},
                                     {"FuHuoBi", "icon.heart", "2 复活币", Color::Rgb(240, 110, 110)}}};
    for (size_t i = 0; i < packs.size(); ++i) {
        const Pack& p = packs[i];
        // Centres fall at -330, -110, 110 and 330, so the 200 wide packs have gaps of 20 and the
        // row is centred on the card. A fifth pack would need a new offset and a wider card.
        GameObject& o = UiElement(card, p.operation, {0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * 220, -40}, {200, 280});
        UiPicture(o, "rounded", Inset);
        o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
        // The gold icons grow with the pack, 96, 108 and 120 units; the remainder brings the heart
        // in fourth place back to 96.
        UiIcon(o, std::string(p.operation) + "Icon", p.icon, {0, 50}, 96 + 12 * static_cast<float>(i % 3), p.color);
        MenuText(o, std::string(p.operation) + "Gives", p.gives, {0, -40}, {190, 44}, 28, p.color);
        GameObject& take = UiElement(o, std::string(p.operation) + "Take", {0.5f, 0.5f}, {0, -100}, {150, 50});
        // This only looks like a button. It lets presses through to the pack beneath, which
        // carries the Button, so the whole pack can be pressed.
        UiPicture(take, "rounded", Green).raycastTarget = false;
        MenuText(take, std::string(p.operation) + "TakeCaption", "领取", {0, 0}, {150, 50}, 26);
    }
    MenuCloseButton(card, "CloseMoneyShop");
    // Switched off once it is complete, so the shop opens without it.
    panel.SetActive(false);
}

}  // namespace

void BuildSkinShop(GameObject& canvas) {
    GameObject& shop = UiBackdrop(canvas, "shop", MenuStyle::Backdrop);
    // Replaces the translucent backdrop colour, so the title's set does not show through the shop.
    shop.Get<Image>()->color = Color::Rgb(18, 24, 24);
    UiLabel(UiElement(shop, "ShopHeading", {0, 1}, {320, -50}, {320, 60}), "皮肤商店", 42, TextAlign::MiddleCenter, Accent);
    GameObject& purse = UiElement(shop, "ShopPurse", {1, 1}, {-330, -50}, {260, 60});
    UiPicture(purse, "rounded", Color{0, 0, 0, 0.45f});
    MenuGoldCounter(purse, "skinShopGolds", {0, 0});
    GameObject& more = UiElement(purse, "OpenMoneyShop", {1, 0.5f}, {-26, 0}, {44, 44});
    UiPicture(more, "circle", Green);
    more.Add<Button>();
    UiIcon(more, "OpenMoneyShopIcon", "icon.plus", {0, 0}, 28);
    GameObject& close = UiElement(shop, "CloseShop", {1, 1}, {-60, -50}, {60, 60});
    UiPicture(close, "circle", Inset);
    close.Add<Button>();
    UiIcon(close, "CloseShopCross", "icon.close", {0, 0}, 34, Muted);

    GameObject& preview = MenuCard(shop, "SkinPreviewFrame", {0, 135}, {600, 280}, Color{1, 1, 1, 0.06f});
    // Fully transparent until BuildSkinPreview gives it the camera's picture and turns it white; a
    // RawImage without a texture would otherwise show as a plain block.
    UiStretched(preview, "SkinPreview").Add<RawImage>([](RawImage& r) {
        r.color = Color{0, 0, 0, 0};
        r.raycastTarget = false;
    });
    MenuText(preview, "SkinPreviewHint", "点击皮肤即可穿上；未拥有的皮肤，金币足够时买下并穿上", {0, -165}, {700, 30}, 22, Muted);
    GameObject& balance = UiElement(preview, "SkinShopBalance", {1, 0}, {-90, 30}, {170, 40});
    MenuText(balance, "SkinShopBalanceCaption", "余额", {-60, 0}, {60, 40}, 22, Muted);
    MenuGoldCounter(balance, "skinShopShowMoney", {30, 0}, 22);

    // Clear of the corner button that shows the disclaimer again.
    GameObject& view = UiElement(shop, "SkinStripView", {0.5f, 0}, {0, 188}, {ViewWidth, 240});
    UiPicture(view, "rounded", Color{1, 1, 1, 0.05f}).raycastTarget = false;
    // The strip is made to be dragged past the view's edges, and the mask cuts off what lies
    // outside.
    view.Add<RectMask>();
    GameObject& strip = UiElement(view, "skinViewBg", {0, 0.5f}, {0, 0}, {StripWidth, 240});
    // With the pivot on the left edge, position 0 puts the first skin at the view's left edge, and
    // the strip's x is directly the distance dragged.
    strip.Get<RectTransform>()->pivot = {0, 0.5f};
    // Almost invisible, but it gives the strip a surface of its own, so a drag that begins in the
    // gap between two buttons is still caught.
    strip.Add<Image>([](Image& im) { im.color = Color{1, 1, 1, 0.02f}; });
    strip.Add<DragStrip>();
    for (int n = 1; n <= SkinKeys::Count; ++n) SkinButton(strip, n);

    // Added last so that it is drawn over everything else in the shop.
    GoldShop(shop);
}

}  // namespace prowl
