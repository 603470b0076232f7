// Menu: the panels and their buttons, the upgrades, the packs, the labels and the strip.
#include "game/modes/Menu.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/ADManager.h"
#include "game/host/OrvaPay.h"
#include "game/modes/SkinsManager.h"
#include "game/offers/Vel_Manager.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Runs the main menu on top of the preference store, which holds the gold, the four upgrade levels
// and the chosen level name. Awake finds the buttons and attaches their listeners, Start copies
// the upgrade levels into fields and hides the shop and upgrade panels, and Update rewrites the
// labels from those fields and the stored gold. Purchases change a field and the store together,
// so the two must be kept in step. Scene changes leave through StartGameFreeKill and ChooseLevel.
const std::string Tag = "Menu";
constexpr float BuyOkSeconds = 1.5f;

template <typename T>
T* FindNamed(std::string_view name) {
    GameObject* o = Find(name);
    T* c = o ? o->Get<T>() : nullptr;
    // A missing object and a missing component give the same log line and a null result, which the
    // callers accept: that button or label is then simply left out.
    if (!c) Debug::Log(Tag + " no " + std::string(name));
    return c;
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetLocalScale(shown ? 1.0f : 0.0f);
}

void SetLabel(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace

void Menu::Awake() {
    // The listeners hold a handle instead of a raw this, and resolve it at each click, so an empty
    // handle makes the click do nothing.
    Ref<Menu> self(this);
    auto listen = [&](Button* button, auto action) {
        if (button) button->AddListener([self, action] {
            if (Menu* m = self.Get()) action(*m);
        });
    };
    // The number is captured by value, so each button keeps its own: lv3 calls ChooseLevel(3).
    for (int i = 1; i <= 6; ++i) listen(FindNamed<Button>("lv" + std::to_string(i)), [i](Menu& m) { m.ChooseLevel(i); });

    selectLvBg = FindNamed<Image>("selectLvBg");
    levelsSelectIma = FindNamed<Image>("LevelsBg");
    startFreeKillBt = FindNamed<Button>("freeModeBt");
    StartLevelBt = FindNamed<Button>("lvModeBt");
    CloseLvBgBt = FindNamed<Button>("CloseLvBgBt");
    closeModeSelectBt = FindNamed<Button>("closeModeSelectBt");
    listen(startFreeKillBt.Get(), [](Menu& m) { m.StartGameFreeKill(); });
    listen(StartLevelBt.Get(), [](Menu& m) { m.StartGameLevelMode(); });
    listen(CloseLvBgBt.Get(), [](Menu& m) {
        if (Image* list = m.levelsSelectIma.Get()) list->Object().SetActive(false);
    });
    listen(closeModeSelectBt.Get(), [](Menu& m) {
        if (Image* choice = m.selectLvBg.Get()) Show(&choice->Object(), false);
    });
    // The level list is switched by its active flag while the mode choice is switched by scale;
    // whatever opens or closes either must use the same means, or the panel stays hidden.
    if (Image* list = levelsSelectIma.Get()) list->Object().SetActive(false);
    if (Image* choice = selectLvBg.Get()) Show(&choice->Object(), false);

    // The host decides whether gold is sold; without a bridge the shop is offered.
    const bool showShop = !OrvaPay::Instance || OrvaPay::Instance->isShowShop != "0";
    for (const Ref<Button>& opener : {OpenMoneyShop, LvupGotoShop})
        if (Button* b = opener.Get()) Show(&b->Object(), showShop);

    listen(OpenMoneyShop.Get(), [](Menu& m) {
        if (GameObject* gold = m.moneyShopUI.Get()) gold->SetActive(true);
    });
    listen(CloseMoneyShop.Get(), [](Menu& m) {
        if (GameObject* gold = m.moneyShopUI.Get()) gold->SetActive(false);
    });
    listen(LvupGotoShop.Get(), [](Menu& m) {
        // The upgrade panel gives way to the shop, and the gold panel opens as well, so the player
        // lands directly on the gold offers.
        Show(m.LvUp.Get(), false);
        Show(m.shop.Get(), true);
        if (GameObject* gold = m.moneyShopUI.Get()) gold->SetActive(true);
    });
}

void Menu::Start() {
    lackNoticePos = Find("lackPos");
    // These copies are what the labels and prices use from now on; a level changed only in the
    // store is not noticed until a Menu starts again.
    hpPropertyLv = Prefs::GetInt("PlayerHpLv");
    thirstyPropertyLv = Prefs::GetInt("PlayerThirstyLv");
    hugPropertyLv = Prefs::GetInt("PlayerHugLv");
    epPropertyLv = Prefs::GetInt("PlayerEpLv");
    shop = Find("shop");
    LvUp = Find("LvUpBG");
    Show(shop.Get(), false);
    Show(LvUp.Get(), false);
    hpLvtext = FindNamed<Text>("lvhp");
    thirstyLvtext = FindNamed<Text>("lvthir");
    hugLvtext = FindNamed<Text>("lvhug");
    epLvtext = FindNamed<Text>("lvep");
    RefeshText();
    ShowGiftAndAD();
}

void Menu::Update() {
    RefeshText();
    const std::string gold = std::to_string(MyCredits());
    for (const Ref<Text>& label : {lviupMoney, moneyShopGolds, skinShopGolds}) SetLabel(label, gold);
    KeepStripInRange();
}

// Past either end the strip glides back toward it; between them it stays where it was dragged.
void Menu::KeepStripInRange() {
    Image* strip = skinViewBg.Get();
    if (!strip) return;
    GameObject& o = strip->Object();
    // The factor follows frame time and is capped at 1: a 0.1 s frame moves the strip a fifth of
    // the way, and a frame of 0.5 s or more lands on the end without overshooting.
    const float k = std::min(1.0f, 2 * Time::DeltaTime());
    // The pull is on the whole position, so y and z are drawn to zero along with x.
    if (o.LocalPosition().x >= StripStart) o.SetLocalPosition(Lerp(o.LocalPosition(), Vec3{0, 0, 0}, k));
    if (o.LocalPosition().x <= StripEnd) o.SetLocalPosition(Lerp(o.LocalPosition(), Vec3{StripEnd, 0, 0}, k));
}

// The handle is tested before it is dereferenced, so a scene without the panel passes null to
// Show, which ignores it.
void Menu::StartGame() { Show(selectLvBg ? &selectLvBg->Object() : nullptr, true); }

void Menu::StartGameFreeKill() {
    World::Current().Scenes().LoadScene("Loading");
    if (ADManager* ads = ADManager::instacne.Get()) ads->ShowFullScreanVideo();
}

void Menu::StartGameLevelMode() {
    if (Image* list = levelsSelectIma.Get()) list->Object().SetActive(true);
}

void Menu::ChooseLevel(int i) {
    // ChooseLevel is also a bound operation, so the number may come from outside the six
    // listeners; it is checked before it becomes an index.
    if (i < 1 || i > static_cast<int>(Values.size())) {
        Debug::Log(Tag + " no level value for lv" + std::to_string(i));
        return;
    }
    ADManager::VideoNum = 1;
    // Stored before the scene is loaded, because LevelModeTarget reads "LevelName" on its first
    // frame.
    Prefs::SetString("LevelName", Values[static_cast<size_t>(i - 1)]);
    World::Current().Scenes().LoadScene("LoadLvMode");
}

void Menu::ExitGame() {
    if (OrvaPay* bridge = OrvaPay::Instance.Get()) bridge->qorToJava_exit();
    else Debug::Log(Tag + " no host bridge to ask to end the game");
}

void Menu::OnShop() { Show(shop.Get(), true); }
void Menu::CloseShop() { Show(shop.Get(), false); }
void Menu::PropertyRise() { Show(LvUp.Get(), true); }
void Menu::CloseLvUop() { Show(LvUp.Get(), false); }

// Each upgrade passes its field by reference together with the matching key; a mismatched pair
// would charge for one property and save another.
void Menu::UpHp() { BuyLevel(hpPropertyLv, "PlayerHpLv"); }
void Menu::UpThirsty() { BuyLevel(thirstyPropertyLv, "PlayerThirstyLv"); }
void Menu::UpHug() { BuyLevel(hugPropertyLv, "PlayerHugLv"); }
void Menu::UpEp() { BuyLevel(epPropertyLv, "PlayerEpLv"); }

void Menu::BuyLevel(int& level, std::string_view key) {
    const int gold = Prefs::GetInt("GameCredits");
    // The price is taken from the level before the raise: at level 3 it is 28, so 30 gold leaves 2
    // and the level becomes 4.
    const int price = UpgradePrice(level);
    if (gold >= price) {
        level = SaturatedSum(level, 1);
        // Gold and level go into one write, so the payment and what it bought are handed to the
        // store together.
        Prefs::Write({{"GameCredits", gold - price}, {key, level}});
        RefeshText();
        return;
    }
    GameObject* anchor = lackNoticePos.Get();
    // While a notice still hangs under the anchor, further presses do not open the shortage panel.
    if (anchor && anchor->ChildCount() > 0) return;
    if (SkinsManager* skins = SkinsManager::instacne.Get()) skins->GetMsgPanel();
    else Debug::Log(Tag + " no skin shop to show the gold shortage");
}

void Menu::SixYuan() { GrantPack("GameCredits", 100); }
void Menu::TenYuan() { GrantPack("GameCredits", 200); }
void Menu::TwentyYuan() { GrantPack("GameCredits", 500); }
void Menu::FuHuoBi() { GrantPack("FuHuoBi", 2); }

void Menu::GrantPack(std::string_view key, int amount) {
    // The confirmation is optional and removes itself after BuyOkSeconds; without a template the
    // amount is still added.
    if (buyOk) Destroy(Instantiate(*buyOk, {}), BuyOkSeconds);
    Prefs::SetInt(key, SaturatedSum(Prefs::GetInt(key), amount));
}

int Menu::MyCredits() const { return Prefs::GetInt("GameCredits"); }

void Menu::RefeshText() {
    // Prices come from the same function and fields that BuyLevel uses, so the label shows what
    // the next press will charge.
    SetLabel(hpt, std::to_string(UpgradePrice(hpPropertyLv)));
    SetLabel(tht, std::to_string(UpgradePrice(thirstyPropertyLv)));
    SetLabel(hugt, std::to_string(UpgradePrice(hugPropertyLv)));
    SetLabel(ept, std::to_string(UpgradePrice(epPropertyLv)));
    SetLabel(hpLvtext, "LV." + std::to_string(hpPropertyLv));
    SetLabel(thirstyLvtext, "LV." + std::to_string(thirstyPropertyLv));
    SetLabel(hugLvtext, "LV." + std::to_string(hugPropertyLv));
    SetLabel(epLvtext, "LV." + std::to_string(epPropertyLv));
}

void Menu::ShowGiftAndAD() {
    Vel_Manager::ShowNotice(-1);
    if (OrvaPay* bridge = OrvaPay::Instance.Get()) bridge->qorToJava_msg("100");
}

// Held to the 32-bit range, so a price never wraps negative however high the level.
int Menu::UpgradePrice(int level) {
    // Widened before multiplying: level 100000 gives 3333800000, which is beyond a 32-bit int.
    const int64_t l = level;
    // The division drops the remainder, so the rate steps up every third level: levels 0 to 3 cost
    // 10, 15, 20 and 28.
    return SaturatedSum(l * (l / 3 + 5), 10);
}

void Menu::Bind(Binder& b) {
    b.Field("hpPropertyLv", &Menu::hpPropertyLv);
    b.Field("thirstyPropertyLv", &Menu::thirstyPropertyLv);
    b.Field("hugPropertyLv", &Menu::hugPropertyLv);
    b.Field("epPropertyLv", &Menu::epPropertyLv);
    b.Operation("StartGame", &Menu::StartGame);
    // This operation, StartGameLevelMode and ChooseLevel are also called by listeners from Awake,
    // so a change to any of them affects both routes.
    b.Operation("StartGameFreeKill", &Menu::StartGameFreeKill);
    b.Operation("StartGameLevelMode", &Menu::StartGameLevelMode);
    b.Operation("ChooseLevel", &Menu::ChooseLevel);
    b.Operation("ExitGame", &Menu::ExitGame);
    b.Operation("OnShop", &Menu::OnShop);
    b.Operation("CloseShop", &Menu::CloseShop);
    b.Operation("PropertyRise", &Menu::PropertyRise);
    b.Operation("CloseLvUop", &Menu::CloseLvUop);
    b.Operation("UpHp", &Menu::UpHp);
    b.Operation("UpThirsty", &Menu::UpThirsty);
    b.Operation("UpHug", &Menu::UpHug);
    b.Operation("UpEp", &Menu::UpEp);
    b.Operation("SixYuan", &Menu::SixYuan);
    b.Operation("TenYuan", &Menu::TenYuan);
    b.Operation("TwentyYuan", &Menu::TwentyYuan);
    b.Operation("FuHuoBi", &Menu::FuHuoBi);
    b.Operation("RefeshText", &Menu::RefeshText);
    b.Operation("ShowGiftAndAD", &Menu::ShowGiftAndAD);
}

}  // namespace prowl
