// MenuFixture: the menu's named panels, labels and buttons, the skin shop and its shortage panel.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/GoldNotices.h"
#include "game/modes/Menu.h"
#include "game/modes/SkinKeys.h"
#include "game/modes/SkinsManager.h"
#include "platform/Preferences.h"

namespace prowl::test {

inline constexpr float Frame = 1.0f / 60.0f;

/// What a scene gives the skin shop: ten buttons with price and owned tags, ten markers,
/// the balance label, the shortage panel and its close button (both hidden), the anchor
/// "lackPos", the short-notice template and the tip.
struct ShopWorld {
    struct FreshPrefs {
        FreshPrefs() { Prefs::Install(nullptr); }
    } prefs;
    World w;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    GameObject& lackPos = w.Spawn("lackPos");
    GameObject& msgPanel = Hidden(w.Spawn("MsgPanel"));
    GameObject& closeBtn = Hidden(w.Spawn("CloseBtn", &msgPanel));
    GameObject& tip = Hidden(w.Spawn("lowCashTip"));
    Text& balance = w.Spawn("skinShopShowMoney").Add<Text>();
    std::array<GameObject*, 10> buttons{};
    std::array<GameObject*, 10> markers{};
    SpriteHandle owned = Sprite::Generated("owned", "rounded", 8, 8), ownedPressed = Sprite::Generated("pressed", "frame", 8, 8);
    SkinsManager* shop = nullptr;

    ShopWorld() {
        Debug::AddSink(log);
        Templates::Register({"LackGoldsNotice", [](GameObject& root) { root.Add<LackGoldsNotice>(); }});
        tip.Add<LowCashHandler>();
        closeBtn.Add<Button>();
        for (int n = 1; n <= SkinKeys::Count; ++n) {
            GameObject& b = w.Spawn(SkinKeys::ButtonName(n));
            b.Add<Image>();
            b.Add<Button>();
            w.Spawn(b.Name() + "Price", &b);
            w.Spawn(b.Name() + "Owned", &b).SetLocalScale(0.0f);
            buttons[static_cast<size_t>(n - 1)] = &b;
            markers[static_cast<size_t>(n - 1)] = &w.Spawn("u" + std::to_string(n));
        }
    }
    ~ShopWorld() { Debug::RemoveSink(log); }

    /// The shop itself, made after everything it finds; its first frame runs.
    SkinsManager& OpenShop() {
        shop = &w.Spawn("SkinsManager").Add<SkinsManager>([&](SkinsManager& s) {
            for (int n = 1; n <= SkinKeys::Count; ++n) {
                s.ButtonField(n) = SkinButton(n);
                s.MarkerField(n) = *markers[static_cast<size_t>(n - 1)];
            }
            s.unusePic1 = owned;
            s.unusePic2 = ownedPressed;
            s.skinShopShowMoney = balance;
            s.MsgPanel = msgPanel;
            s.CloseBtn = closeBtn;
            s.lackGoldsNotice = Templates::Load("LackGoldsNotice");
            s.lowCashTip = tip;
        });
        closeBtn.Get<Button>()->BindOperation(*shop, "CloseButton");
        Frames(1);
        return *shop;
    }

    GameObject& SkinButton(int n) { return *buttons[static_cast<size_t>(n - 1)]; }
    void Press(int n) {
        SkinButton(n).Get<Button>()->Click();
        Frames(1);
    }
    /// The skins whose marker is active, as numbers.
    std::vector<int> Marked() const {
        std::vector<int> on;
        for (int n = 1; n <= SkinKeys::Count; ++n)
            if (markers[static_cast<size_t>(n - 1)]->ActiveSelf()) on.push_back(n);
        return on;
    }
    bool LooksOwned(int n) {
        GameObject& b = SkinButton(n);
        return b.Get<Image>()->sprite == owned && b.FindChild(b.Name() + "Owned")->LocalScale().x == 1;
    }

    void Frames(int n) { w.RunFrames(n, Frame); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    static GameObject& Hidden(GameObject& o) {
        o.SetActive(false);
        return o;
    }
};

/// The skin shop's world and the menu's own objects: the level buttons, the mode choice,
/// the level list, the upgrade and shop panels, the gold shop, the labels and the strip.
struct MenuWorld : ShopWorld {
    std::array<Button*, 6> levels{};
    Image& modeChoice = w.Spawn("selectLvBg").Add<Image>();
    Image& levelList = w.Spawn("LevelsBg").Add<Image>();
    Button& freeMode = NamedButton("freeModeBt");
    Button& levelMode = NamedButton("lvModeBt");
    Button& closeList = NamedButton("CloseLvBgBt");
    Button& closeChoice = NamedButton("closeModeSelectBt");
    GameObject& shopPanel = w.Spawn("shop");
    GameObject& upgrades = w.Spawn("LvUpBG");
    GameObject& goldShop = Hidden(w.Spawn("moneyShopUI"));
    Button& openGold = NamedButton("OpenMoneyShop");
    Button& closeGold = NamedButton("CloseMoneyShop");
    Button& upgradeToShop = NamedButton("LvupGotoShop");
    Image& strip = w.Spawn("skinViewBg").Add<Image>();
    std::array<Text*, 4> levelLabels{Label("lvhp"), Label("lvthir"), Label("lvhug"), Label("lvep")};
    std::array<Text*, 4> priceLabels{Label("hpt"), Label("tht"), Label("hugt"), Label("ept")};
    std::array<Text*, 3> goldLabels{Label("lviupMoney"), Label("moneyShopGolds"), Label("skinShopGolds")};
    Menu* menu = nullptr;

    MenuWorld() {
        for (int i = 1; i <= 6; ++i) levels[static_cast<size_t>(i - 1)] = &NamedButton("lv" + std::to_string(i));
        Templates::Register({"buyOk", [](GameObject&) {}});
    }

    /// The shop, then the menu, created after everything they look up; their first frame runs.
    Menu& OpenMenu() {
        OpenShop();
        menu = &w.Spawn("Menu").Add<Menu>([&](Menu& m) {
            m.hpt = *priceLabels[0];
            m.tht = *priceLabels[1];
            m.hugt = *priceLabels[2];
            m.ept = *priceLabels[3];
            m.lviupMoney = *goldLabels[0];
            m.moneyShopGolds = *goldLabels[1];
            m.skinShopGolds = *goldLabels[2];
            m.moneyShopUI = goldShop;
            m.OpenMoneyShop = openGold;
            m.CloseMoneyShop = closeGold;
            m.LvupGotoShop = upgradeToShop;
            m.skinViewBg = strip;
            m.buyOk = Templates::Load("buyOk");
        });
        Frames(1);
        return *menu;
    }

    Button& NamedButton(const std::string& name) { return w.Spawn(name).Add<Button>(); }
    Text* Label(const char* name) { return &w.Spawn(name).Add<Text>(); }
    static float Scale(const GameObject& o) { return o.LocalScale().x; }
    int BuyOkNotices() const {
        int n = 0;
        for (GameObject* o : w.AllObjects()) n += o->Name() == "buyOk" && !o->IsDestroying();
        return n;
    }
};

}  // namespace prowl::test
