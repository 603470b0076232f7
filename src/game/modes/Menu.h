// Menu: the main menu: mode choice, level list, attribute upgrades, gold labels and the gold shop.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Button;
class GameObject;
class Image;
class Text;
struct Template;

/// Finds its panels, labels and buttons by name when it is created and on its first frame
/// (see the names below); the rest is set by the scene. Every frame it rewrites the price,
/// level and gold labels and keeps the skin strip in range. An attribute level costs
/// L × (L ÷ 3 + 5) + 10 gold at level L; gold that does not cover it opens the skin shop's
/// gold-shortage panel, unless a short notice sits under "lackPos".
class Menu : public Behaviour {
    PROWL_COMPONENT(Menu, Behaviour)
public:
    /// Strip positions the strip is held between; outside them it glides back.
    static constexpr float StripStart = 10;
    static constexpr float StripEnd = -2542;

    static constexpr std::array<std::string_view, 6> DefaultValues{"kpig", "kbear", "kdear", "kbull", "kgoat", "kwolf"};

    /// The level value each of "lv1" .. "lv6" stores under "LevelName".
    std::vector<std::string> Values{DefaultValues.begin(), DefaultValues.end()};
    int hpPropertyLv = 0, thirstyPropertyLv = 0, hugPropertyLv = 0, epPropertyLv = 0;
    Ref<Text> hpLvtext, thirstyLvtext, hugLvtext, epLvtext;    ///< "lvhp", "lvthir", "lvhug", "lvep"
    Ref<Text> hpt, tht, hugt, ept;                             ///< the price labels
    Ref<Text> lviupMoney, moneyShopGolds, skinShopGolds;       ///< the gold labels
    Ref<Image> selectLvBg;                                     ///< "selectLvBg", shown by scale
    Ref<Image> levelsSelectIma;                                ///< "LevelsBg", shown by activation
    Ref<Button> startFreeKillBt, StartLevelBt, CloseLvBgBt, closeModeSelectBt;
    Ref<GameObject> LvUp;                                      ///< "LvUpBG", shown by scale
    Ref<GameObject> shop;                                      ///< "shop", shown by scale
    Ref<GameObject> moneyShopUI;                               ///< the gold shop, shown by activation
    Ref<Button> OpenMoneyShop, CloseMoneyShop, LvupGotoShop;
    Ref<Image> skinViewBg;                                     ///< the dragged strip of skins
    Ref<GameObject> lackNoticePos;                             ///< "lackPos"
    /// The confirmation notice made for every pack granted; it goes after a moment.
    const Template* buyOk = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartGame();
    void StartGameFreeKill();
    void StartGameLevelMode();
    /// Level button i (1 to 6): stores Values[i − 1] under "LevelName", then loads "LoadLvMode".
    void ChooseLevel(int i);
    void ExitGame();
    void OnShop();
    void CloseShop();
    void PropertyRise();
    void CloseLvUop();
    void UpHp();
    void UpThirsty();
    void UpHug();
    void UpEp();
    void SixYuan();
    void TenYuan();
    void TwentyYuan();
    void FuHuoBi();
    int MyCredits() const;
    void RefeshText();
    void ShowGiftAndAD();

    /// The price of the next level of an attribute at `level`.
    static int UpgradePrice(int level);

    static void Bind(Binder& b);

private:
    void BuyLevel(int& level, std::string_view key);
    void GrantPack(std::string_view key, int amount);
    void KeepStripInRange();
};

}  // namespace prowl
