// "Menu": the list of the menu's objects, the joins to its behaviours, its stand-in loaders.
#include "content/menu/MenuScene.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/flow/DisclaimerPanels.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuParts.h"
#include "content/offers/DailyOffers.h"
#include "content/offers/OfferContent.h"
#include "content/player/Predator.h"
#include "content/ui/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/host/ADManager.h"
#include "game/host/AdvertMoment.h"
#include "game/host/AdvertClient.h"
#include "game/modes/CoveringPanel.h"
#include "game/modes/Menu.h"
#include "game/modes/MissionModeEntry.h"
#include "game/modes/SkinKeys.h"
#include "game/modes/SkinsManager.h"

namespace prowl {
namespace {

void PrepareMenu(LoadProgress& p) {
    PreparePredator();
    MenuPredatorController();
    p.Set(0.5f);
    GetMenuArt();
    p.Set(1);
}

/// The built panels, searched by name (active or not: nothing is admitted yet).
struct Panels {
    std::vector<GameObject*> roots;

    GameObject* Object(const std::string& name) const {
        for (GameObject* root : roots)
            if (GameObject* o = root->FindInDescendants(name)) return o;
        Debug::Warn("Menu scene: no object " + name);
        return nullptr;
    }
    template <typename T>
    T* Get(const std::string& name) const {
        GameObject* o = Object(name);
        return o ? o->Get<T>() : nullptr;
    }
    /// Each button takes the operation of its own name on `target`.
    void BindButtons(Component& target, std::initializer_list<const char*> operations) const {
        for (const char* operation : operations)
            if (Button* b = Get<Button>(operation)) b->BindOperation(target, operation);
    }
};

void JoinMenu(Menu& m, const Panels& p) {
    m.hpt = p.Get<Text>("hpt");
    m.tht = p.Get<Text>("tht");
    m.hugt = p.Get<Text>("hugt");
    m.ept = p.Get<Text>("ept");
    m.lviupMoney = p.Get<Text>("lviupMoney");
    m.moneyShopGolds = p.Get<Text>("moneyShopGolds");
    m.skinShopGolds = p.Get<Text>("skinShopGolds");
    m.moneyShopUI = p.Object("moneyShopUI");
    m.OpenMoneyShop = p.Get<Button>("OpenMoneyShop");
    m.CloseMoneyShop = p.Get<Button>("CloseMoneyShop");
    m.LvupGotoShop = p.Get<Button>("LvupGotoShop");
    m.skinViewBg = p.Get<Image>("skinViewBg");
    m.buyOk = Templates::Load(MenuBuyOkTemplate);
    p.BindButtons(m, {"StartGame", "ExitGame", "OnShop", "CloseShop", "PropertyRise", "CloseLvUop", "UpHp", "UpThirsty",
                      "UpHug", "UpEp", "SixYuan", "TenYuan", "TwentyYuan", "FuHuoBi"});
}

void JoinSkinShop(SkinsManager& skins, const Panels& p) {
    for (int n = 1; n <= SkinKeys::Count; ++n) {
        const std::string button = SkinKeys::ButtonName(n);
        skins.ButtonField(n) = p.Object(button);
        skins.MarkerField(n) = p.Object("u" + std::to_string(n));
        if (Text* price = p.Get<Text>(button + "PriceLabel")) price->text = std::to_string(skins.Price(n));
    }
    skins.unusePic1 = GeneratedSprite("rounded");
    skins.unusePic2 = GeneratedSprite("frame");
    skins.skinShopShowMoney = p.Get<Text>("skinShopShowMoney");
    skins.MsgPanel = p.Object("MsgPanel");
    skins.CloseBtn = p.Object("CloseBtn");
    skins.lackGoldsNotice = Templates::Load(MenuLackGoldsTemplate);
    skins.lowCashTip = p.Object("lowCashTip");
    if (Button* close = p.Get<Button>("CloseBtn")) close->BindOperation(skins, "CloseButton");
    // The shortage panel's video asks the advertising layer for a rewarded video with the
    // reward code "0" and shows it; watched to the end it pays through GetVideoSucces.
    Button* video = p.Get<Button>("GetVideo");
    AdvertClient* adverts = FindOfType<AdvertClient>();
    if (!video || !adverts) return;
    video->AddListener([] { ADManager::VideoNum = 0; });
    video->BindOperation(*adverts, "LoadRewardVideo", "0");
    video->BindOperation(*adverts, "ShowRewardVideo");
}

}  // namespace

void BuildMenuScene(Scene& s) {
    const std::vector<GameObject*> set = BuildMenuTitleSet(s);
    World& w = s.GetWorld();
    Panels panels{{&UiCanvas(w, "MenuCanvas", 0), &UiCanvas(w, "PanelCanvas", 5), &UiCanvas(w, "NoticeCanvas", 30)}};
    BuildTitleScreen(*panels.roots[0]);
    PlaceGiftCorner(*panels.roots[0]);
    BuildModeChoice(*panels.roots[1]);
    BuildUpgradePanel(*panels.roots[1]);
    BuildSkinShop(*panels.roots[1]);
    BuildMenuNotices(*panels.roots[2]);

    GameObject* preview = nullptr;
    if (RawImage* screen = panels.Get<RawImage>("SkinPreview")) preview = &BuildSkinPreview(s, *screen);
    if (MissionModeEntry* missions = panels.Get<MissionModeEntry>("MissionMode")) panels.BindButtons(*missions, {"MissionMode"});
    // While the shop covers the screen the set and the title behind it are not drawn, and
    // the shop's preview is filmed only then.
    if (GameObject* shop = panels.Object("shop"))
        shop->Add<CoveringPanel>([&](CoveringPanel& c) {
            for (GameObject* o : set) c.covered.emplace_back(o);
            c.covered.emplace_back(panels.roots[0]);
            c.withPanel.emplace_back(preview);
        });
    // The menu looks its panels up by name when it is created, so it comes after them.
    JoinSkinShop(s.Spawn("SkinsManager").Add<SkinsManager>(), panels);
    GameObject& menu = s.Spawn("Menu");
    menu.Add<AdvertMoment>();   // a menu is a moment for the game's own adverts
    JoinMenu(menu.Add<Menu>(), panels);
    PlaceDailyOffers(s, *panels.roots[0]);
    // A first launch's disclaimer sits over everything of the menu until it is answered.
    BuildDisclaimer(s);
}

void RegisterMenuContent() {
    RegisterMenuTemplates();
    RegisterDailyOfferTemplates();
    SceneManager::Register({"Menu", BuildMenuScene, PrepareMenu});
}

}  // namespace prowl
