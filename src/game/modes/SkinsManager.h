// SkinsManager: the skin shop (buying, wearing, the worn marker) and the gold-shortage panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class GameObject;
class Text;
struct Template;

/// Skin N is bought for its price when "hasBuySkinN" does not hold "true" and the gold
/// covers it; an owned skin is worn ("NowSkin" = "sN") on a press; skin 3 is free. Buttons
/// and markers are re-derived from the store every frame, so skins granted elsewhere show
/// at once. A press the gold does not cover opens the gold-shortage panel, unless a short
/// notice sits under the anchor "lackPos".
class SkinsManager : public Behaviour {
    PROWL_COMPONENT(SkinsManager, Behaviour)
public:
    /// The live shop, set on its first frame; the menu's upgrades reach the shortage panel through it.
    static inline Ref<SkinsManager> instacne;

    int skin1Price = 150;
    int skin2Price = 180;
    int skin4Price = 300;
    int skin5Price = 160;
    int skin6Price = 170;
    int skin7Price = 180;
    int skin8Price = 190;
    int skin9Price = 200;
    int skin10Price = 200;
    Ref<GameObject> skin1bt, skin2bt, skin3bt, skin4bt, skin5bt, skin6bt, skin7bt, skin8bt, skin9bt, skin10bt;
    /// "buyskin1Button" .. "buyskin10Button", filled on the first frame.
    std::vector<std::string> btNames;
    /// The owned look of a skin button: its picture, and its only swap picture while pressed.
    SpriteHandle unusePic1, unusePic2;
    /// The worn markers; exactly the worn skin's is active.
    Ref<GameObject> u1, u2, u3, u4, u5, u6, u7, u8, u9, u10;
    Ref<Text> skinShopShowMoney;
    Ref<GameObject> lackNoticePos;
    Ref<GameObject> MsgPanel;
    Ref<GameObject> CloseBtn;
    /// The short notice put under "lackPos" by a shortage press while the panel is open
    /// already (it carries LackGoldsNotice, so it goes a second later); none when null.
    const Template* lackGoldsNotice = nullptr;
    /// A tip on where gold comes from, shown when the panel is closed without gold gained
    /// (it carries LowCashHandler, so it hides itself); none when empty.
    Ref<GameObject> lowCashTip;

    void Start() override;
    void Update() override;

    /// The press of a skin button, chosen by the sender's name; other names only log "none".
    void BuySkin(GameObject& sender);
    /// Takes `price` from the gold and shows the new gold on `skinShopShowMoney`.
    void BuyCheck(int price);
    /// Opens the gold-shortage panel; its close button comes 2 seconds later.
    void GetMsgPanel();
    void CloseSetTrue();
    void CloseButton();
    /// The reward of the panel's watched video: 200 gold, and the panel closes.
    void GetVideoSucces();
    /// Activates the markers u1 .. u10 whose flag is set and deactivates the others.
    void USetAct(const std::array<bool, 10>& flags);

    /// Skin n's price (0 for the free skin 3).
    int Price(int n) const;
    /// The button field of skin n (1 to 10).
    Ref<GameObject>& ButtonField(int n);
    /// The marker field of skin n (1 to 10).
    Ref<GameObject>& MarkerField(int n);

    static void Bind(Binder& b);

private:
    void BuySkinNamed(std::string_view name);
    /// Takes `price` from the gold, with the ownership key set in the same write when given.
    void Charge(int price, std::string_view ownershipKey);
    void ShowOwned(GameObject& button) const;
    bool NoticeUnderAnchor() const;
    void AddPressListener(GameObject& button, bool logPress);

    uint64_t panelOpenedFrame_ = 0;   // the frame the panel was last opened in
};

}  // namespace prowl
