// SkinsManager: buying and wearing skins, the owned look, the markers and the shortage panel.
#include "game/modes/SkinsManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/SkinKeys.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr std::array<Ref<GameObject> SkinsManager::*, SkinKeys::Count> Buttons{
    &SkinsManager::skin1bt, &SkinsManager::skin2bt, &SkinsManager::skin3bt, &SkinsManager::skin4bt,
    &SkinsManager::skin5bt, &SkinsManager::skin6bt, &SkinsManager::skin7bt, &SkinsManager::skin8bt,
    &SkinsManager::skin9bt, &SkinsManager::skin10bt};
constexpr std::array<Ref<GameObject> SkinsManager::*, SkinKeys::Count> Markers{
    &SkinsManager::u1, &SkinsManager::u2, &SkinsManager::u3, &SkinsManager::u4, &SkinsManager::u5,
    &SkinsManager::u6, &SkinsManager::u7, &SkinsManager::u8, &SkinsManager::u9, &SkinsManager::u10};
constexpr std::array<int SkinsManager::*, SkinKeys::Count> Prices{
    &SkinsManager::skin1Price, &SkinsManager::skin2Price, nullptr, &SkinsManager::skin4Price,
    &SkinsManager::skin5Price, &SkinsManager::skin6Price, &SkinsManager::skin7Price, &SkinsManager::skin8Price,
    &SkinsManager::skin9Price, &SkinsManager::skin10Price};

constexpr int VideoReward = 200;
constexpr float CloseButtonDelay = 2;

size_t Index(int n) { return static_cast<size_t>(n - 1); }

void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* target = o.Get()) target->SetActive(on);
}

}  // namespace

void SkinsManager::Start() {
    instacne = this;
    lackNoticePos = Find("lackPos");
    for (int n = 1; n <= SkinKeys::Count; ++n)
        if (GameObject* button = ButtonField(n).Get()) AddPressListener(*button, false);
    std::array<bool, 10> third{};
    third[Index(SkinKeys::FreeSkin)] = true;
    USetAct(third);

    btNames.clear();
    for (int n = 1; n <= SkinKeys::Count; ++n) btNames.push_back(SkinKeys::ButtonName(n));
    if (GameObject* free = skin3bt.Get())
        if (Button* b = free->Get<Button>()) b->AddListener([] { Debug::Log("111"); });
    for (const std::string& name : btNames) {
        Debug::Log("btName" + name);
        GameObject* found = Find(name);
        if (!found) {
            Debug::Log("btGo");
            continue;
        }
        Debug::Log("btGo" + found->Name());
        if (!found->Get<Button>()) continue;
        Debug::Log("bt" + found->Name());
        AddPressListener(*found, true);
    }
}

// A button found both in a field and by its name runs BuySkin twice per press; the second
// run finds the skin owned already (or the gold still short) and changes nothing more.
void SkinsManager::AddPressListener(GameObject& button, bool logPress) {
    Button* b = button.Get<Button>();
    if (!b) {
        Debug::Log("SkinsManager " + button.Name() + " is no button");
        return;
    }
    Ref<GameObject> sender(button);
    Ref<SkinsManager> self(this);
    b->AddListener([self, sender, logPress] {
        SkinsManager* shop = self.Get();
        GameObject* o = sender.Get();
        if (!shop || !o) return;
        shop->BuySkin(*o);
        if (logPress) Debug::Log("BuySkin");
    });
}

void SkinsManager::Update() {
    // The balance changes through packs, upgrades and videos too, not only through purchases.
    if (Text* label = skinShopShowMoney.Get()) label->text = std::to_string(Prefs::GetInt("GameCredits"));
    for (int n = 1; n <= SkinKeys::Count; ++n)
        if (GameObject* button = ButtonField(n).Get(); button && SkinKeys::IsOwned(n)) ShowOwned(*button);
    if (int worn = SkinKeys::WornSkin()) {
        std::array<bool, 10> flags{};
        flags[Index(worn)] = true;
        USetAct(flags);
    }
}

void SkinsManager::BuySkin(GameObject& sender) {
    const int n = SkinKeys::SkinOfButton(sender.Name());
    if (n == 0) {
        Debug::Log("none");
        return;
    }
    if (n == SkinKeys::FreeSkin) {
        ShowOwned(sender);
        Prefs::SetString("NowSkin", SkinKeys::WearValue(n));
        return;
    }
    if (n == 2 || n == 4 || n == 5 || n == 6) Debug::Log(sender.Name());
    const std::string key = SkinKeys::OwnershipKey(n);
    if (Prefs::GetString(key) != "true") {
        const int price = Price(n);
        if (Prefs::GetInt("GameCredits") >= price) {
            Charge(price, key);
        } else if (!NoticeUnderAnchor()) {
            GetMsgPanel();
        }
    }
    if (Prefs::GetString(key) == "true") {
        ShowOwned(sender);
        Prefs::SetString("NowSkin", SkinKeys::WearValue(n));
    }
}

void SkinsManager::BuySkinNamed(std::string_view name) {
    GameObject* sender = Find(name);
    if (!sender) {
        Debug::Log("SkinsManager no button " + std::string(name));
        return;
    }
    BuySkin(*sender);
}

void SkinsManager::BuyCheck(int price) { Charge(price, {}); }

// The gold and the ownership are one step: both are kept, or neither.
void SkinsManager::Charge(int price, std::string_view ownershipKey) {
    const int gold = SaturatedSum(Prefs::GetInt("GameCredits"), -int64_t{price});
    if (ownershipKey.empty()) Prefs::SetInt("GameCredits", gold);
    else Prefs::Write({{"GameCredits", gold}, {ownershipKey, std::string_view("true")}});
    if (Text* label = skinShopShowMoney.Get()) label->text = std::to_string(gold);
}

void SkinsManager::GetMsgPanel() {
    GameObject* panel = MsgPanel.Get();
    if (!panel) {
        Debug::Log("SkinsManager has no MsgPanel");
        return;
    }
    // A shortage press while the panel is up already gets a short notice under the anchor;
    // the panel itself stays as it is. A press runs here twice in one frame (see
    // AddPressListener), which is one press, not two.
    if (panel->ActiveSelf() && panelOpenedFrame_ != Time::FrameCount()) {
        if (GameObject* anchor = lackNoticePos.Get(); anchor && lackGoldsNotice)
            Instantiate(*lackGoldsNotice, anchor->Position(), Quat::Identity(), anchor);
        return;
    }
    panelOpenedFrame_ = Time::FrameCount();
    panel->SetActive(true);
    Invoke("CloseSetTrue", CloseButtonDelay);
}

void SkinsManager::CloseSetTrue() { SetActive(CloseBtn, true); }

void SkinsManager::CloseButton() {
    SetActive(MsgPanel, false);
    SetActive(CloseBtn, false);
    SetActive(lowCashTip, true);
}

void SkinsManager::GetVideoSucces() {
    Prefs::SetInt("GameCredits", SaturatedSum(Prefs::GetInt("GameCredits"), VideoReward));
    SetActive(MsgPanel, false);
    SetActive(CloseBtn, false);
}

void SkinsManager::USetAct(const std::array<bool, 10>& flags) {
    for (int n = 1; n <= SkinKeys::Count; ++n) SetActive(MarkerField(n), flags[Index(n)]);
}

int SkinsManager::Price(int n) const {
    int SkinsManager::*field = Prices[Index(n)];
    return field ? this->*field : 0;
}

Ref<GameObject>& SkinsManager::ButtonField(int n) { return this->*Buttons[Index(n)]; }

Ref<GameObject>& SkinsManager::MarkerField(int n) { return this->*Markers[Index(n)]; }

// The owned look: the owned picture, pressed shows the second one. A button that carries a
// price tag and an owned tag (its children "<name>Price" and "<name>Owned") swaps the one
// for the other.
void SkinsManager::ShowOwned(GameObject& button) const {
    if (Image* image = button.Get<Image>()) image->sprite = unusePic1;
    if (Button* b = button.Get<Button>()) b->spriteState = SpriteState{unusePic2, nullptr};
    if (GameObject* price = button.FindChild(button.Name() + "Price")) price->SetLocalScale(0.0f);
    if (GameObject* owned = button.FindChild(button.Name() + "Owned")) owned->SetLocalScale(1.0f);
}

bool SkinsManager::NoticeUnderAnchor() const {
    GameObject* anchor = lackNoticePos.Get();
    return anchor && anchor->ChildCount() > 0;
}

void SkinsManager::Bind(Binder& b) {
    for (int n = 1; n <= SkinKeys::Count; ++n)
        if (Prices[Index(n)]) b.Field("skin" + std::to_string(n) + "Price", Prices[Index(n)]);
    b.Operation("BuySkin", &SkinsManager::BuySkinNamed);
    b.Operation("BuyCheck", &SkinsManager::BuyCheck);
    b.Operation("GetMsgPanel", &SkinsManager::GetMsgPanel);
    b.Operation("CloseSetTrue", &SkinsManager::CloseSetTrue);
    b.Operation("CloseButton", &SkinsManager::CloseButton);
    b.Operation("GetVideoSucces", &SkinsManager::GetVideoSucces);
}

}  // namespace prowl
