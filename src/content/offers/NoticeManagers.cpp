// The surviving notice and pop-up managers, the places scenes give the notice icons, and the ledger's label.
#include "content/offers/OfferContent.h"

#include "content/offers/NoticeIconPlace.h"
#include "content/offers/OfferStyle.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"
#include "game/offers/Quen_UpdateGold.h"
#include "game/offers/Vel_NoticeManager.h"
#include "game/offers/Vel_PopManager.h"

namespace prowl {
namespace {

using namespace OfferStyle;

// Over every canvas of the menu and the game, under the disclaimer (100), so a first launch
// answers the disclaimer before it meets a gift; pop-ups go on the topmost canvas of all.
constexpr int NoticeSortingOrder = 90;
// At most three notices a day, five minutes apart: enough to be offered the gifts, not so
// many that every pause and death brings one, nor so many that gifts outweigh the gold a
// run earns (a death at level 8 pays 22).
constexpr int NoticesPerDay = 3;
constexpr float NoticeCooldownSeconds = 300;

}  // namespace

void SpawnNoticeManagers(World& world) {
    if (!Templates::Has(OfferTemplates::Mystery)) RegisterOfferTemplates();
    GameObject& manager = world.Spawn("Vel_NoticeManager");
    GameObject& canvas = world.Spawn("pfNoticeCanvas", &manager);
    Canvas& noticeCanvas = canvas.Add<Canvas>([](Canvas& c) { c.sortingOrder = NoticeSortingOrder; });
    canvas.Add<RectTransform>().StretchToParent();
    GameObject& strip = UiElement(canvas, "iconNoticePlane", {0, 1}, {0, 0}, {400, 120});
    strip.Add<RowLayout>([](RowLayout& r) { r.spacing = 22; });
    strip.SetLocalScale(0.0f);   // shown where a scene places it (NoticeIconPlace)
    manager.Add<Vel_NoticeManager>([&](Vel_NoticeManager& m) {
        m.isDontDestroy = true;
        m.TodayCount = NoticesPerDay;
        m.ShowNoticeCD = NoticeCooldownSeconds;
        m.pfNoticeCanvas = noticeCanvas;
        m.iconNoticePlane = strip;
        m.pfIconNotice = Templates::Load(OfferTemplates::Icon);
        m.pfNotices = {Templates::Load(OfferTemplates::TeHui), Templates::Load(OfferTemplates::Skin),
                       Templates::Load(OfferTemplates::Mystery)};
    });
    world.Spawn("Vel_PopManager").Add<Vel_PopManager>([](Vel_PopManager& m) {
        m.isDontDestroy = true;
        m.pfPop = Templates::Load(OfferTemplates::Pop);
    });
}

void PlaceNoticeIconsInGame(Scene& s) {
    s.Spawn("NoticeIconPlace").Add<NoticeIconPlace>([](NoticeIconPlace& p) {
        p.anchor = {0, 1};
        p.position = {30, -280};
        p.edge = IconEdge::Left;
    });
}

void PlaceGiftCorner(GameObject& canvas) {
    GiftGoldLabel(canvas, {1, 1}, {-135, -128});
    // On the title screen, so the icons go while a panel covering it (the shop) is open.
    canvas.GetWorld().Spawn("NoticeIconPlace", &canvas).Add<NoticeIconPlace>([](NoticeIconPlace& p) {
        p.anchor = {1, 1};
        p.position = {-16, -172};
        p.edge = IconEdge::Right;
    });
}

Text& GiftGoldLabel(GameObject& parent, Vec2 anchor, Vec2 position) {
    GameObject& panel = UiElement(parent, "GiftGold", anchor, position, {190, 56});
    UiPicture(panel, "rounded", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    UiIcon(panel, "GiftGoldIcon", "icon.gift", {-68, 0}, 36, Gold);
    UiLabel(UiElement(panel, "GiftGoldCaption", {0.5f, 0.5f}, {-18, 0}, {60, 40}), "礼金", 24, TextAlign::MiddleCenter, Light);
    Text& label = UiLabel(UiElement(panel, "Quen_UpdateGold", {0.5f, 0.5f}, {58, 0}, {76, 40}), "0", 26,
                          TextAlign::MiddleLeft, Gold);
    label.Object().Add<Quen_UpdateGold>();
    return label;
}

}  // namespace prowl
